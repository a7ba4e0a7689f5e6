// The whole maze after a clear: opened from the clear screen, every wall, the cells the run
// walked, the ghost's way as far as it had walked, and the goal, filling the screen centred.
#include "core/assets.h"
#include "core/quit.h"
#include "fake_platform.h"
#include "maze/run_replay.h"
#include "maze_support.h"
#include "platform/input.h"
#include "screens/course_clear.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

using namespace maze_test;
using fake::Op;

namespace {

// Fixture for both tests. The fake platform and quit_requested are global, so SetUp puts them back
// before a test, and the tests also call it by hand at the start of each table row.
struct WholeMaze : ::testing::Test {
    void SetUp() override
    {
        fake::reset();
        quit_requested = 0;
        load_assets();
        set_random_source(nullptr, nullptr);
        // Cleared last, so that nothing recorded while the assets load is counted among the frames
        // the tests index from 0.
        fake::state().calls.clear();
    }
};

// The screen as the fills of a frame paint it, row by row; 1 where nothing was filled.
std::vector<std::uint32_t> painted(const std::vector<fake::Call>& frame)
{
    // Fills are applied in call order, so a later one covers an earlier one and the result is what
    // the player would see. For a fill, x2 and y2 are used as width and height.
    std::vector<std::uint32_t> screen(480 * 480, 1);
    for (const fake::Call& c : frame) {
        if (c.op != Op::fill)
            continue;
        EXPECT_TRUE(c.x >= 0 && c.y >= 0 && c.x2 > 0 && c.y2 > 0 && c.x + c.x2 <= 480 && c.y + c.y2 <= 480)
                << "a fill off the screen: " << c.x << "," << c.y << " " << c.x2 << "x" << c.y2;
        // The check above only records a failure and goes on, so the bounds are clamped here to
        // keep a bad fill from writing outside the vector.
        for (int y = std::max(c.y, 0); y < std::min(c.y + c.y2, 480); ++y)
            for (int x = std::max(c.x, 0); x < std::min(c.x + c.x2, 480); ++x)
                screen[y * 480 + x] = c.colour;
    }
    return screen;
}

// The cells a walk along directions from (1, 1) stands on, the start included.
std::set<std::pair<int, int>> cells_of(const std::vector<int>& directions)
{
    // A set, so a cell walked over twice counts once. n directions give at most n + 1 cells.
    std::set<std::pair<int, int>> cells{{1, 1}};
    int row = 1, col = 1;
    for (const int d : directions) {
        row += row_steps[d];
        col += col_steps[d];
        cells.insert({row, col});
    }
    return cells;
}

TEST_F(WholeMaze, ShowsEveryWallTheWalkedWayTheGhostsWayAndTheGoalFittingTheScreen)
{
    // cell is the largest whole number of pixels that fits and origin is half of what is left
    // over. For course 0 the side is 31: 480 / 31 gives 15, the maze takes 465, and 15 / 2 gives
    // 7.
    const struct {
        std::int32_t course;
        int cell;
        int origin;
        bool ghost;
    } cases[] = {{0, 15, 7, true}, {1, 7, 26, false}, {2, 5, 12, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.course);
        // Starts each course with an empty call list; otherwise the count of three presents and
        // the frame numbers below would take in the course before.
        SetUp();
        const std::int32_t side = 30 * c.course + 31;
        const std::uint32_t seed = 500 + c.course;
        std::string grid;
        {
            // The recording holds the course and seed but no grid, so the expected grid is built
            // here from the same pair.
            const OwnedMazeGrid owned = seeded_maze(c.course, seed);
            grid = block(owned.get(), side, side);
        }
        const std::vector<int> path = path_to_goal(grid, side);
        ClearNote note;
        note.run_ms = 60000;
        note.code = "439-RSB";
        note.run = RunRecording{c.course, seed, 60000, {}};
        for (std::size_t i = 0; i < path.size(); ++i)
            note.run.moves.push_back({static_cast<std::uint32_t>(4 * i), static_cast<std::uint8_t>(path[i])});
        // The ghost walks the same way at half the pace: by the run's goal frame it has made
        // the moves before it, about half of them.
        const std::uint32_t goal_frame = note.run.moves.back().frame + 1;
        std::size_t ghost_moves = 0;
        if (c.ghost) {
            note.ghost = RunRecording{c.course, seed, 120000, {}};
            for (std::size_t i = 0; i < path.size(); ++i)
                note.ghost.moves.push_back({static_cast<std::uint32_t>(8 * i), static_cast<std::uint8_t>(path[i])});
            // Counts the ghost's frames 0, 8, 16 and so on that lie before goal_frame, rounding
            // up. With 10 moves goal_frame is 37 and (37 + 7) / 8 gives 5: frames 0, 8, 16, 24 and
            // 32.
            ghost_moves = (goal_frame + 7) / 8;
        }
        // M opens the whole maze, the first Enter goes back to the clear screen, the second leaves
        // it: three frames, with the maze as frame 1.
        fake::state().inputs = {{key_m}, {key_enter}, {key_enter}};
        ASSERT_EQ(show_course_clear(c.course, true, &note), 0);
        ASSERT_EQ(fake::calls_of(Op::present).size(), 3u);
        EXPECT_EQ(fake::frame(0).size(), fake::frame(2).size()) << "the clear screen again after";
        const std::vector<fake::Call> frame = fake::frame(1);
        ASSERT_FALSE(frame.empty());
        // The frame has to begin by wiping the screen, since painted() starts from a blank one and
        // would not show remains of the clear screen.
        EXPECT_EQ(frame.front().op, Op::clear);
        const std::vector<std::uint32_t> screen = painted(frame);
        const auto pixel = [&](int row, int col, int dx, int dy) {
            return screen[(c.origin + row * c.cell + dy) * 480 + c.origin + col * c.cell + dx];
        };
        // Centred, the same margin each side, and a pixel clear all round it.
        const int far = c.origin + side * c.cell;
        // The right margin less the left one. An odd pixel goes to the right and bottom: for
        // course 0, 8 against 7, a difference of 1.
        EXPECT_EQ(480 - far - c.origin, (480 - side * c.cell) % 2);
        for (int i = 0; i < 480; ++i) {
            ASSERT_EQ(screen[i * 480 + c.origin - 1], 1u) << "left of the maze, row " << i;
            ASSERT_EQ(screen[i * 480 + far], 1u) << "right of the maze, row " << i;
            ASSERT_EQ(screen[(c.origin - 1) * 480 + i], 1u) << "above the maze, column " << i;
            ASSERT_EQ(screen[far * 480 + i], 1u) << "below the maze, column " << i;
        }
        // The colours, from cells whose kind is known; each its own.
        const std::set<std::pair<int, int>> walked = cells_of(path);
        const std::set<std::pair<int, int>> ghost_way =
                cells_of(std::vector<int>(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(ghost_moves)));
        const std::size_t goal_at = grid.find('G');
        // Each row of the text takes side + 1 characters, its line end included, so that is the
        // divisor for both row and column.
        const int goal_row = static_cast<int>(goal_at) / (side + 1), goal_col = static_cast<int>(goal_at) % (side + 1);
        int floor_row = -1, floor_col = -1;
        // The break leaves only the inner loop; the outer one stops on floor_row.
        for (int r = 0; r < side && floor_row < 0; ++r)
            for (int col = 0; col < side; ++col)
                if (at(grid, side, r, col) == '0' && !walked.count({r, col})) {
                    floor_row = r;
                    floor_col = col;
                    break;
                }
        ASSERT_GE(floor_row, 0);
        const std::uint32_t wall = pixel(0, 0, 0, 0);
        // Taken at the cell's corner, because the ghost's way covers the centre of the start cell
        // but leaves its corner in the walked colour.
        const std::uint32_t walked_colour = pixel(1, 1, 0, 0);
        const std::uint32_t floor = pixel(floor_row, floor_col, c.cell / 2, c.cell / 2);
        const std::uint32_t goal = pixel(goal_row, goal_col, c.cell / 2, c.cell / 2);
        const std::uint32_t ghost = pixel(1, 1, c.cell / 2, c.cell / 2);
        // The 1 stands for unfilled pixels, so five different values also prove that walls, way,
        // floor and goal were each really painted.
        std::set<std::uint32_t> colours{wall, walked_colour, floor, goal, 1u};
        EXPECT_EQ(colours.size(), 5u);
        // Beyond that pixel, in the margin, only the marks pointing at the goal's row and
        // column, on each side.
        const auto within = [&](int i, int cell) { return i >= c.origin + cell * c.cell && i < c.origin + (cell + 1) * c.cell; };
        // These edges lie one pixel outside the clear ring: for course 0, at 5 and 473.
        for (int i = 0; i < 480; ++i)
            for (const int edge : {c.origin - 2, far + 1}) {
                ASSERT_EQ(screen[i * 480 + edge], within(i, goal_row) ? goal : 1u) << "row " << i;
                ASSERT_EQ(screen[edge * 480 + i], within(i, goal_col) ? goal : 1u) << "column " << i;
            }
        if (c.ghost) {
            EXPECT_EQ(colours.count(ghost), 0u) << "the ghost's way in a colour of its own";
        } else {
            EXPECT_EQ(ghost, walked_colour) << "no ghost, no way of one";
        }
        for (int r = 0; r < side; ++r)
            for (int col = 0; col < side; ++col) {
                // The order of the branches matters: the goal is also a walked cell, and the
                // ghost's cells are all walked ones, so the more special kind is tested first.
                const char kind = at(grid, side, r, col);
                const std::uint32_t centre = pixel(r, col, c.cell / 2, c.cell / 2);
                if (kind == '1') {
                    // Every pixel of every wall.
                    for (int dy = 0; dy < c.cell; ++dy)
                        for (int dx = 0; dx < c.cell; ++dx)
                            ASSERT_EQ(pixel(r, col, dx, dy), wall) << r << "," << col;
                } else if (kind == 'G') {
                    ASSERT_EQ(centre, goal);
                } else if (c.ghost && ghost_way.count({r, col})) {
                    ASSERT_EQ(centre, ghost) << r << "," << col;
                    ASSERT_EQ(pixel(r, col, 0, 0), walked_colour) << r << "," << col;
                } else if (walked.count({r, col})) {
                    ASSERT_EQ(centre, walked_colour) << r << "," << col;
                    ASSERT_EQ(pixel(r, col, c.cell - 1, c.cell - 1), walked_colour) << r << "," << col;
                } else {
                    ASSERT_EQ(centre, floor) << r << "," << col;
                }
            }
    }
}

// M, joypad button 4 and the pause key (the page's Pause button) open it, with its hint
// beside the code; without a run nothing is offered and those keys only redraw.
TEST_F(WholeMaze, OpenedFromTheClearByItsKeysOnlyWithARun)
{
    const struct {
        const char* name;
        fake::Input key;
        bool with_run;
        bool opens;
    } cases[] = {
        {"M", {key_m}, true, true},
        {"button 4", {-1, pad_button_1 << 3}, true, true},
        {"the pause key", {key_p}, true, true},
        {"the pad's pause button", {-1, pad_start}, true, true},
        {"C copies, no more", {key_c}, true, false},
        {"M without a run", {key_m}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        ClearNote note;
        note.run_ms = 60000;
        note.code = "439-RSB";
        if (c.with_run)
            note.run = RunRecording{0, 7, 60000, {{0, 2}}};
        // If the key opens the maze, Escape closes it and Enter leaves the clear screen. If not,
        // the key and Escape each just redraw it before Enter leaves.
        fake::state().inputs = {c.key, {key_escape}, {key_enter}};
        ASSERT_EQ(show_course_clear(0, true, &note), 0);
        const std::vector<std::string> texts = fake::texts();
        // The hint is drawn with the clear screen only: twice when the maze takes the middle
        // frame, three times when it does not open.
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "Mかボタン4で迷路の全体"), c.with_run ? (c.opens ? 2 : 3) : 0);
        const std::vector<fake::Call> second = fake::frame(1);
        const bool filled = std::any_of(second.begin(), second.end(), [](const fake::Call& f) { return f.op == Op::fill; });
        // Fills tell the two screens apart: the maze is painted with them, while the clear screen
        // is expected to have none.
        EXPECT_EQ(filled, c.opens);
    }
}

}
