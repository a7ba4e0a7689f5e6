/*
 * Checks the maze view by replaying it against a fake platform and comparing the recorded draws,
 * in order, with a list built by hand. The fixture loads the pictures and keeps the record of how
 * the sheet was cut; each test then draws a grid and gets back position and picture handle for
 * every draw. Expected lists follow the order of painting: 400 floor tiles, then walls and goal
 * column by column, then the walker. The walker stays at (228, 228), so a cell lands at 228 + 24 *
 * (cell - walker) on each axis.
 */
#include "core/assets.h"
#include "fake_platform.h"
#include "maze/maze_view.h"
#include "maze_support.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace maze_test;
using fake::Op;

namespace {

// Equality over all three fields lets whole vectors of draws be compared at once, order included.
struct Draw {
    int x, y, handle;
    bool operator==(const Draw& o) const { return std::tie(x, y, handle) == std::tie(o.x, o.y, o.handle); }
};

// GoogleTest picks this up to print a draw in readable form when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Draw& d)
{
    return out << "(" << d.x << ", " << d.y << ", #" << d.handle << ")";
}

struct MazeView : ::testing::Test {
    // The cuts are made while the assets load, so they are collected after load_assets and before
    // any view clears the call log.
    void SetUp() override
    {
        fake::reset();
        load_assets();
        cuts = fake::calls_of(Op::cut_picture);
    }

    // Kept apart from the fake's own log, because view() empties that log before drawing.
    std::vector<fake::Call> cuts;

    // The walker frame cut from the sheet at (left, top).
    int walker_cut(int left, int top)
    {
        // A frame is known by where it was cut, not by a fixed handle, so the tests don't depend
        // on the order in which pictures are loaded.
        for (const fake::Call& c : cuts)
            if (c.value == walker_sheet && c.x == left && c.y == top)
                return c.handle;
        ADD_FAILURE() << "no cut at " << left << "," << top;
        return -2;
    }

    // Draws the view and gives its draws; every one must be made with transparency on.
    std::vector<Draw> view(std::string& grid, int side, int col, int row, Facing facing, int steps,
                           int expected_result = 0)
    {
        // Without this, calls from loading or from an earlier view in the same test would be
        // counted as draws.
        fake::state().calls.clear();
        EXPECT_EQ(draw_maze_view(&grid[0], side, col, row, facing, static_cast<std::uint8_t>(steps)),
                  expected_result);
        std::vector<Draw> out;
        for (const fake::Call& c : fake::state().calls) {
            // These expectations don't stop the test, so the full list is still returned after a
            // wrong call.
            EXPECT_EQ(c.op, Op::draw) << "the view only draws pictures";
            EXPECT_EQ(c.flag, 1);
            out.push_back({c.x, c.y, c.handle});
        }
        return out;
    }
};

// The fixed floor lattice, column by column.
std::vector<Draw> floor_layer()
{
    // Twenty columns of twenty tiles give 400 draws, which is why the first cell is looked for at
    // index 400.
    std::vector<Draw> out;
    for (int x = 0; x < 480; x += 24)
        for (int y = 0; y < 480; y += 24)
            out.push_back({x, y, floor_tile});
    return out;
}

// A 7 x 7 maze with its goal at (goal_row, goal_col).
std::string small_maze(int goal_row, int goal_col)
{
    std::vector<std::string> rows = {"1111111", "1000001", "1110101", "1000101",
                                     "1011101", "1000001", "1111111"};
    // The goal overwrites whatever the cell held; the callers pick open cells, so the walls stay
    // as listed.
    rows[goal_row][goal_col] = 'G';
    return from_rows(rows);
}

// Walls and goal of the whole small maze with cell (0, 0) at (left, top), column by column.
std::vector<Draw> small_maze_cells(const std::string& grid, int left, int top)
{
    std::vector<Draw> out;
    for (int c = 0; c < 7; ++c)
        for (int r = 0; r < 7; ++r) {
            // Open cells add no draw, since the floor already shows there; anything else that is
            // not a wall counts as the goal.
            const char v = at(grid, 7, r, c);
            if (v != '0')
                out.push_back({left + 24 * c, top + 24 * r, v == '1' ? wall_tile : goal_tile});
        }
    return out;
}

TEST_F(MazeView, StartOfARunDrawsFloorThenCellsThenWalker)
{
    std::string grid = small_maze(5, 4);
    const std::vector<Draw> drawn = view(grid, 7, 1, 1, facing_down, 0);
    std::vector<Draw> expected = floor_layer();
    // Cell (0, 0) lands at (204, 204); left of it and above it only the floor shows.
    const std::vector<Draw> cells = small_maze_cells(grid, 204, 204);
    expected.insert(expected.end(), cells.begin(), cells.end());
    expected.push_back({228, 228, walker_cut(72, 198)});
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(drawn[400], (Draw{204, 204, wall_tile}));
}

// With the walker at (5, 5), cell (0, 0) lands at 228 - 5 * 24 = 108 and the last cell, (6, 6), at
// 108 + 6 * 24 = 252.
TEST_F(MazeView, BottomRightCornerEndsAt252)
{
    std::string grid = small_maze(3, 1);
    const std::vector<Draw> drawn = view(grid, 7, 5, 5, facing_right, 1);
    std::vector<Draw> expected = floor_layer();
    const std::vector<Draw> cells = small_maze_cells(grid, 108, 108);
    expected.insert(expected.end(), cells.begin(), cells.end());
    expected.push_back({228, 228, walker_cut(120, 166)});
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(cells.back(), (Draw{252, 252, wall_tile}));
}

TEST_F(MazeView, StartOfAGeneratedCourseShowsOnlyItsTopLeftCorner)
{
    maze_seeded = true;
    use_engine(3);
    MazeGrid made = generate_maze(31, 31);
    // The grid is copied into a string before the block is released, so the view and the checks
    // below use the copy.
    std::string grid = block(made, 31, 31);
    release_maze(made);
    set_random_source(nullptr, nullptr);
    const std::vector<Draw> drawn = view(grid, 31, 1, 1, facing_down, 0);
    // Rows and columns 0 to 11 lie in reach of the walker at (1, 1).
    int shown = 0;
    for (int r = 0; r <= 11; ++r)
        for (int c = 0; c <= 11; ++c)
            shown += at(grid, 31, r, c) != '0';
    // Floor, visible walls or goal, and one walker: a cell drawn from beyond reach would raise the
    // total.
    ASSERT_EQ(drawn.size(), 400u + shown + 1);
    for (std::size_t i = 400; i < drawn.size() - 1; ++i) {
        const Draw& d = drawn[i];
        EXPECT_GE(d.x, 204);
        EXPECT_GE(d.y, 204);
        // Turns a position back into a cell: a draw at (228, 252) is column 1, row 2.
        EXPECT_EQ(at(grid, 31, (d.y - 204) / 24, (d.x - 204) / 24), d.handle == wall_tile ? '1' : 'G');
    }
}

TEST_F(MazeView, GoalIsDrawnOnlyWithinTenCells)
{
    struct Case {
        int walker_row, walker_col, goal_row, goal_col;
        bool drawn;
        int x, y;
    };
    // Each limit is tried at ten cells and then at eleven on one axis at a time: 228 + 10 * 24 =
    // 468 still shows, while 228 + 11 * 24 = 492 is past the 480 window.
    const Case cases[] = {
        {1, 1, 11, 11, true, 468, 468},  // ten down and ten right: the last position
        {1, 1, 12, 11, false, 0, 0},
        {1, 1, 11, 12, false, 0, 0},
        {15, 15, 5, 5, true, -12, -12},  // ten up and ten left: half outside the window
        {15, 15, 4, 5, false, 0, 0},
        {15, 15, 5, 4, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.goal_row) + "," + std::to_string(c.goal_col));
        // An open field: border walls only.
        std::vector<std::string> rows(31, std::string(31, '0'));
        for (int i = 0; i < 31; ++i)
            rows[0][i] = rows[30][i] = rows[i][0] = rows[i][30] = '1';
        rows[c.goal_row][c.goal_col] = 'G';
        std::string grid = from_rows(rows);
        std::vector<Draw> goals;
        for (const Draw& d : view(grid, 31, c.walker_col, c.walker_row, facing_down, 0))
            if (d.handle == goal_tile)
                goals.push_back(d);
        if (c.drawn)
            EXPECT_EQ(goals, (std::vector<Draw>{{c.x, c.y, goal_tile}}));
        else
            EXPECT_TRUE(goals.empty());
    }
}

TEST_F(MazeView, WalkerOnTheGoalStandsOverItAndGivesOne)
{
    std::string grid = small_maze(5, 4);
    const std::vector<Draw> drawn = view(grid, 7, 4, 5, facing_up, 2, 1);
    // The goal at the walker's own position, drawn before (beneath) the walker.
    std::vector<Draw> goals;
    // The last draw is left out, so a goal painted over the walker would not be found here.
    for (std::size_t i = 0; i + 1 < drawn.size(); ++i)
        if (drawn[i].handle == goal_tile)
            goals.push_back(drawn[i]);
    EXPECT_EQ(goals, (std::vector<Draw>{{228, 228, goal_tile}}));
    EXPECT_EQ(drawn.back(), (Draw{228, 228, walker_cut(72, 134)}));
    // One cell off the goal gives 0.
    view(grid, 7, 3, 5, facing_up, 2, 0);
}

TEST_F(MazeView, FrameFollowsFacingAndTheParityOfTheStepCount)
{
    // Top edges of the sheet's rows, indexed by facing: up, right, down, left.
    const int tops[4] = {134, 166, 198, 230};
    std::string grid = small_maze(5, 4);
    for (int facing = 0; facing < 4; ++facing) {
        // 254 and 255 are the top of the eight-bit step count; even counts use the frame at 72,
        // odd ones the frame at 120.
        for (int steps : {0, 1, 2, 3, 254, 255}) {
            SCOPED_TRACE("facing " + std::to_string(facing) + " steps " + std::to_string(steps));
            const std::vector<Draw> drawn = view(grid, 7, 1, 1, static_cast<Facing>(facing), steps);
            EXPECT_EQ(drawn.back(), (Draw{228, 228, walker_cut(steps % 2 ? 120 : 72, tops[facing])}));
        }
    }
}

}
