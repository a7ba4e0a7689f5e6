#include "fake_platform.h"
#include "maze/maze_grid.h"
#include "maze_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <random>

using namespace maze_test;

namespace {

struct MazeGrid_ : ::testing::Test {
    void SetUp() override
    {
        fake::reset();
        maze_seeded = false;
        maze_grids_generated = 0;
        maze_grids_released = 0;
    }
    void TearDown() override { set_random_source(nullptr, nullptr); }
};

// Checks every invariant of a generated grid; the counts are those a perfect maze of
// this size must have.
void check_grid(const std::string& g, int w, int h)
{
    ASSERT_EQ(g.size(), static_cast<std::size_t>(w + 1) * h);
    for (int r = 0; r < h; ++r)
        ASSERT_EQ(g[static_cast<std::size_t>(r) * (w + 1) + w], r == h - 1 ? '\0' : '\n') << "row " << r;

    int walls = 0, floors = 0, goals = 0, fallen = 0, goal_row = -1, goal_col = -1;
    for (int r = 0; r < h; ++r) {
        for (int c = 0; c < w; ++c) {
            const char v = at(g, w, r, c);
            ASSERT_TRUE(v == '0' || v == '1' || v == 'G') << r << "," << c;
            walls += v == '1';
            floors += v != '1';
            if (v == 'G') {
                ++goals;
                goal_row = r;
                goal_col = c;
            }
            const bool border = r == 0 || r == h - 1 || c == 0 || c == w - 1;
            if (border || (r % 2 == 0 && c % 2 == 0)) {
                EXPECT_EQ(v, '1') << "border or pillar " << r << "," << c;
            }
            if (r % 2 == 1 && c % 2 == 1) {
                EXPECT_NE(v, '1') << "room " << r << "," << c;
            }
            if (!border && r % 2 != c % 2)
                fallen += v == '1';
        }
    }
    const int pillars = (w - 3) / 2 * ((h - 3) / 2);
    EXPECT_EQ(fallen, pillars) << "one fallen wall per pillar";
    EXPECT_EQ(walls, 2 * pillars + 2 * w + 2 * h - 4);
    EXPECT_EQ(floors, (w - 1) / 2 * ((h - 1) / 2) * 2 - 1);
    // The start is floor; only a grid 3 wide leaves the goal room to fall on it.
    EXPECT_NE(at(g, w, 1, 1), '1');
    if (w >= 5) {
        EXPECT_EQ(at(g, w, 1, 1), '0');
    }
    ASSERT_EQ(goals, 1);
    EXPECT_TRUE(goal_row >= (h - 1) / 2 || goal_col >= (w - 1) / 2) << goal_row << "," << goal_col;

    // Connected, and with one edge fewer than cells: a tree, so one path between any two.
    const std::vector<int> entered = search(g, w, h, 1, 1);
    int reached = 0, edges = 0;
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
            reached += entered[r * w + c] != -2;
            if (at(g, w, r, c) != '1') {
                edges += c + 1 < w && at(g, w, r, c + 1) != '1';
                edges += r + 1 < h && at(g, w, r + 1, c) != '1';
            }
        }
    EXPECT_EQ(reached, floors);
    EXPECT_EQ(edges, floors - 1);
}

TEST_F(MazeGrid_, CourseSizesHoldTheirCounts)
{
    struct Case {
        int side, bytes, pillars, walls, floors;
    };
    const Case cases[] = {{31, 992, 196, 512, 449}, {61, 3782, 841, 1922, 1799}, {91, 8372, 1936, 4232, 4049}};
    maze_seeded = true;
    std::srand(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        MazeGrid grid = generate_maze(c.side, c.side);
        ASSERT_NE(grid, nullptr);
        const std::string g = block(grid, c.side, c.side);
        release_maze(grid);
        EXPECT_EQ(static_cast<int>(g.size()), c.bytes);
        EXPECT_EQ(std::string(g.c_str()).size(), g.size() - 1) << "one NUL, at the end";
        int walls = 0;
        for (char v : g)
            walls += v == '1';
        EXPECT_EQ(walls, c.walls);
        EXPECT_EQ(c.walls, 2 * c.pillars + 4 * c.side - 4);
        EXPECT_EQ(c.side * c.side - walls, c.floors);
    }
}

TEST_F(MazeGrid_, EverySizeOverManySeedsIsAPerfectMaze)
{
    struct Size {
        int w, h;
    };
    // The course sizes, the smallest grids and grids that are not square.
    const Size sizes[] = {{31, 31}, {61, 61}, {91, 91}, {5, 5}, {3, 5}, {31, 61}, {61, 31}, {7, 5}};
    maze_seeded = true;
    for (const Size& s : sizes) {
        for (unsigned seed = 1; seed <= 150; ++seed) {
            SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h) + " seed " + std::to_string(seed));
            random_seed(seed);
            MazeGrid grid = generate_maze(s.w, s.h);
            ASSERT_NE(grid, nullptr);
            const std::string g = block(grid, s.w, s.h);
            release_maze(grid);
            check_grid(g, s.w, s.h);
            if (HasFailure())
                return;
        }
    }
    EXPECT_EQ(maze_grids_generated, maze_grids_released);
}

TEST_F(MazeGrid_, InvalidSizesGiveNothingAndTouchNothing)
{
    // Width 1 would have no goal column; widths below 3 are refused with the rest.
    const int sizes[][2] = {{31, 3}, {31, 4}, {30, 31}, {31, 30}, {31, 0}, {31, -5}, {1, 5}, {1, 31}, {-1, 5}, {0, 5}, {2, 5}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(std::to_string(s[0]) + "x" + std::to_string(s[1]));
        use_script({});
        EXPECT_EQ(generate_maze(s[0], s[1]), nullptr);
        EXPECT_EQ(script().next + script().overrun, 0u) << "no draw";
        EXPECT_TRUE(script().seeds.empty());
        EXPECT_FALSE(maze_seeded);
    }
    EXPECT_EQ(maze_grids_generated, 0);
    EXPECT_TRUE(fake::state().calls.empty()) << "nothing drawn";
}

TEST_F(MazeGrid_, SeedsOnceFromTheCalendarTimeBeforeTheFirstDraw)
{
    use_script({});
    const auto before = static_cast<unsigned>(std::time(nullptr));
    MazeGrid first = generate_maze(31, 31);
    const auto after = static_cast<unsigned>(std::time(nullptr));
    ASSERT_EQ(script().seeds.size(), 1u);
    EXPECT_EQ(script().seeded_after[0], 0u);
    EXPECT_GE(script().seeds[0], before);
    EXPECT_LE(script().seeds[0], after);
    EXPECT_TRUE(maze_seeded);
    const std::size_t draws = script().next + script().overrun;
    EXPECT_GT(draws, 0u);
    // A later grid continues the sequence.
    MazeGrid second = generate_maze(61, 61);
    EXPECT_EQ(script().seeds.size(), 1u);
    EXPECT_GT(script().next + script().overrun, draws);
    release_maze(first);
    release_maze(second);
}

// Pillars of a scripted small grid: each direction number falls exactly as numbered, and
// every draw taken is accounted for (one per toppling attempt, one flip, four per goal try).
TEST_F(MazeGrid_, ScriptedDrawsPinEveryDirectionAndTheRetry)
{
    maze_seeded = true;
    struct Case {
        const char* name;
        int w, h;
        std::vector<int> topple;  // toppling draws, then the flip draw
        std::vector<std::pair<int, int>> fallen;
    };
    // Row 2 takes draw mod 4, later rows draw mod 3: 40 + d and 30 + d tell the two apart.
    const Case cases[] = {
        {"row 2, 0 up", 5, 5, {40, 1}, {{1, 2}}},
        {"row 2, 1 right", 5, 5, {41, 1}, {{2, 3}}},
        {"row 2, 2 left", 5, 5, {42, 1}, {{2, 1}}},
        {"row 2, 3 down", 5, 5, {43, 1}, {{3, 2}}},
        {"an even flip draw turns it upside down", 5, 5, {40, 2}, {{3, 2}}},
        {"later row, 0 right", 5, 7, {43, 30, 1}, {{3, 2}, {4, 3}}},
        {"later row, 1 left", 5, 7, {43, 31, 1}, {{3, 2}, {4, 1}}},
        {"later row, 2 down", 5, 7, {43, 32, 1}, {{3, 2}, {5, 2}}},
        {"row 2 retries onto its left neighbour's wall", 7, 5, {41, 42, 42, 40, 1}, {{2, 3}, {1, 4}}},
        {"later row retries too", 7, 7, {40, 40, 30, 31, 32, 1}, {{1, 2}, {1, 4}, {4, 3}, {5, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> draws = c.topple;
        // Goal at (3, 3), a room in every one of these grids: column w/2 + d % (w/2) made
        // odd, an odd third draw, then row 3 % h.
        const std::vector<int> goal = {c.w == 5 ? 1 : 0, 0, 1, 3};
        draws.insert(draws.end(), goal.begin(), goal.end());
        use_script(draws);
        MazeGrid grid = generate_maze(c.w, c.h);
        ASSERT_NE(grid, nullptr);
        const std::string g = block(grid, c.w, c.h);
        release_maze(grid);
        EXPECT_EQ(script().next, draws.size());
        EXPECT_EQ(script().overrun, 0u);
        int fallen = 0;
        for (int r = 1; r < c.h - 1; ++r)
            for (int col = 1; col < c.w - 1; ++col)
                fallen += r % 2 != col % 2 && at(g, c.w, r, col) == '1';
        EXPECT_EQ(fallen, static_cast<int>(c.fallen.size()));
        for (const auto& cell : c.fallen)
            EXPECT_EQ(at(g, c.w, cell.first, cell.second), '1') << cell.first << "," << cell.second;
        EXPECT_EQ(at(g, c.w, 3, 3), 'G');
        check_grid(g, c.w, c.h);
    }
}

TEST_F(MazeGrid_, GoalTakesFourDrawsPerAttemptUntilItLandsOnFloor)
{
    maze_seeded = true;
    // 7 x 7 with walls fallen onto (1, 2), (1, 4), (4, 3), (4, 5) and no flip. Column
    // 3 + d % 3, row 3 + d % 3, then an even draw replaces the column by d % 7, an odd one
    // the row.
    const std::vector<int> topple = {40, 40, 30, 30, 1};
    struct Case {
        const char* name;
        std::vector<int> goal_draws;
        int row, col;
    };
    const Case cases[] = {
        {"odd: column from draw 1, row from draw 4", {2, 0, 3, 8}, 1, 5},
        {"even: row from draw 2, column from draw 4", {0, 2, 4, 8}, 5, 1},
        {"large draws are taken modulo", {32767, 1, 5, 5}, 5, 4},
        {"border is retried", {1, 1, 1, 7, 2, 0, 3, 8}, 1, 5},
        {"a fallen wall is retried", {0, 1, 2, 3, 0, 2, 4, 8}, 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> draws = topple;
        draws.insert(draws.end(), c.goal_draws.begin(), c.goal_draws.end());
        use_script(draws);
        MazeGrid grid = generate_maze(7, 7);
        ASSERT_NE(grid, nullptr);
        const std::string g = block(grid, 7, 7);
        release_maze(grid);
        EXPECT_EQ(script().next, draws.size());
        EXPECT_EQ(script().overrun, 0u);
        EXPECT_EQ(at(g, 7, c.row, c.col), 'G');
        EXPECT_EQ(g.find('G'), g.rfind('G'));
    }
}

// Toppling draws that never retry, so the flip draw's place in the sequence is known.
std::vector<int> draws_without_retries(std::mt19937& rng, int w, int h, int flip)
{
    std::vector<int> draws;
    const int first_row[3] = {0, 1, 3};
    for (int c = 2; c < w - 1; c += 2) {
        const int d = first_row[rng() % 3];
        draws.push_back(d + 4 * static_cast<int>(rng() % 100));
    }
    for (int r = 4; r < h - 1; r += 2)
        for (int c = 2; c < w - 1; c += 2) {
            // Left is safe for the first pillar of a row; right and down are always safe.
            const int d = c == 2 ? static_cast<int>(rng() % 3) : (rng() % 2 ? 2 : 0);
            const int lap = static_cast<int>(rng() % 100);
            draws.push_back(d + 3 * lap);
        }
    draws.push_back(flip);
    // An odd column of the right half, then an odd row: a room either way up.
    draws.push_back((w / 2) % 2 == 1 ? 0 : 1);
    draws.push_back(0);
    draws.push_back(1);
    draws.push_back(1 + 2 * static_cast<int>(rng() % ((h - 1) / 2)));
    return draws;
}

TEST_F(MazeGrid_, FlippedGridReadBottomUpIsTheUnflippedOne)
{
    maze_seeded = true;
    const int sizes[][2] = {{31, 31}, {61, 61}, {91, 91}, {31, 61}};
    std::mt19937 rng(11);
    for (const auto& s : sizes) {
        const int w = s[0], h = s[1];
        for (int trial = 0; trial < 20; ++trial) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " trial " + std::to_string(trial));
            const unsigned state = static_cast<unsigned>(rng());
            std::mt19937 a(state), b(state);
            const std::vector<int> kept = draws_without_retries(a, w, h, 1);
            const std::vector<int> flipped = draws_without_retries(b, w, h, 2);
            std::string grids[2];
            const std::vector<int>* scripts[2] = {&kept, &flipped};
            for (int i = 0; i < 2; ++i) {
                use_script(*scripts[i]);
                MazeGrid grid = generate_maze(w, h);
                ASSERT_NE(grid, nullptr);
                grids[i] = block(grid, w, h);
                release_maze(grid);
                EXPECT_EQ(script().next, scripts[i]->size());
                EXPECT_EQ(script().overrun, 0u);
                check_grid(grids[i], w, h);
            }
            // The goal is placed after the flip, at the same cell in both.
            EXPECT_EQ(grids[0].find('G'), grids[1].find('G'));
            for (std::string& g : grids)
                g[g.find('G')] = '0';
            for (int r = 0; r < h; ++r)
                EXPECT_EQ(grids[1].substr(static_cast<std::size_t>(r) * (w + 1), w),
                          grids[0].substr(static_cast<std::size_t>(h - 1 - r) * (w + 1), w));
            EXPECT_NE(grids[0], grids[1]);
            if (HasFailure())
                return;
        }
    }
}

}
