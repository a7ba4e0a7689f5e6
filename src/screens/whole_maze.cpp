#include "screens/whole_maze.h"

#include "core/courses.h"
#include "core/quit.h"
#include "maze/run_replay.h"
#include "maze/walker.h"
#include "platform/pictures.h"
#include "platform/text.h"
#include "platform/window.h"
#include "screens/screen_input.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <vector>

namespace {

constexpr int screen_side = 480;

Colour floor_colour() { return make_colour(40, 36, 48); }
Colour wall_colour() { return make_colour(150, 140, 120); }
Colour walked_colour() { return make_colour(220, 160, 40); }
Colour ghost_colour() { return make_colour(130, 190, 255); }
Colour goal_colour() { return make_colour(60, 230, 90); }

struct Layout {
    std::int32_t side;
    int cell;
    int origin;  // the maze's top-left corner, the same across and down
};

// Fills the cells from (row, col) to (row2, col2), a line of them, inset on every side.
void fill_cells(const Layout& at, int row, int col, int row2, int col2, int inset, Colour colour)
{
    const int top = std::min(row, row2);
    const int left = std::min(col, col2);
    fill_rectangle(at.origin + left * at.cell + inset, at.origin + top * at.cell + inset,
                   (std::abs(col2 - col) + 1) * at.cell - 2 * inset, (std::abs(row2 - row) + 1) * at.cell - 2 * inset,
                   colour);
}

// Each row's runs of cells that have what: one fill a run keeps the draws few (a 91 maze
// has some 4,000 walls).
template <typename Has>
void fill_runs(const Layout& at, Has has, Colour colour)
{
    for (int row = 0; row < at.side; ++row)
        for (int col = 0; col < at.side;) {
            if (!has(row, col)) {
                ++col;
                continue;
            }
            int end = col;
            while (end + 1 < at.side && has(row, end + 1))
                ++end;
            fill_cells(at, row, col, row, end, 0, colour);
            col = end + 1;
        }
}

// The frame a run's walker stands on the goal: the one after its last move.
std::uint32_t goal_frame_of(const RunRecording& run)
{
    return run.moves.empty() ? std::numeric_limits<std::uint32_t>::max() : run.moves.back().frame + 1;
}

// The cells the run's walker stood on, row by row, taking its moves made before frame.
std::vector<bool> walked_cells(MazeGrid grid, std::int32_t side, const RunRecording& run, std::uint32_t frame)
{
    std::vector<bool> walked(static_cast<std::size_t>(side) * side, false);
    Walker walker;
    walked[static_cast<std::size_t>(walker.row) * side + walker.col] = true;
    for (const RecordedMove& move : run.moves) {
        if (move.frame >= frame || maze_cell(grid, side, walker.row, walker.col) == goal_cell)
            break;
        step_walker(walker, grid, side, move.direction);
        walked[static_cast<std::size_t>(walker.row) * side + walker.col] = true;
    }
    return walked;
}

// The ghost's way as a thin line through its cells, one fill for each straight stretch.
void draw_ghost_way(MazeGrid grid, const Layout& at, const RunRecording& ghost, std::uint32_t frame)
{
    const int inset = at.cell / 3;
    Walker walker;
    Walker from = walker;
    for (const RecordedMove& move : ghost.moves) {
        if (move.frame >= frame || maze_cell(grid, at.side, walker.row, walker.col) == goal_cell)
            break;
        const Walker before = walker;
        step_walker(walker, grid, at.side, move.direction);
        // A turn ends the stretch at the cell the turn was made on.
        if (walker.facing != before.facing && (before.row != from.row || before.col != from.col)) {
            fill_cells(at, from.row, from.col, before.row, before.col, inset, ghost_colour());
            from = before;
        }
    }
    fill_cells(at, from.row, from.col, walker.row, walker.col, inset, ghost_colour());
}

// A cell of 5 pixels is easily missed: marks in the margin on each side point at the
// goal's row and column, a pixel clear of the maze.
void mark_goal(MazeGrid grid, const Layout& at)
{
    const int length = std::min(at.origin - 2, 10);
    const int near = at.origin - 1 - length;
    const int far = at.origin + at.side * at.cell + 1;
    for (int row = 0; row < at.side; ++row)
        for (int col = 0; col < at.side; ++col) {
            if (maze_cell(grid, at.side, row, col) != goal_cell)
                continue;
            const int x = at.origin + col * at.cell;
            const int y = at.origin + row * at.cell;
            fill_rectangle(near, y, length, at.cell, goal_colour());
            fill_rectangle(far, y, length, at.cell, goal_colour());
            fill_rectangle(x, near, at.cell, length, goal_colour());
            fill_rectangle(x, far, at.cell, length, goal_colour());
        }
}

}

void draw_whole_maze(MazeGrid grid, std::int32_t course, const RunRecording& run, const RunRecording* ghost)
{
    const std::int32_t side = course_side(course);
    const int cell = whole_maze_cell(course);
    const Layout at{side, cell, (screen_side - side * cell) / 2};
    fill_rectangle(at.origin, at.origin, side * cell, side * cell, floor_colour());
    fill_runs(at, [&](int row, int col) { return maze_cell(grid, side, row, col) == wall_cell; }, wall_colour());
    const std::uint32_t goal_frame = goal_frame_of(run);
    const std::vector<bool> walked = walked_cells(grid, side, run, goal_frame);
    fill_runs(at, [&](int row, int col) { return walked[static_cast<std::size_t>(row) * side + col]; },
              walked_colour());
    if (ghost)
        draw_ghost_way(grid, at, *ghost, goal_frame);
    fill_runs(at, [&](int row, int col) { return maze_cell(grid, side, row, col) == goal_cell; }, goal_colour());
    mark_goal(grid, at);
}

int show_whole_maze(const RunRecording& run, const RunRecording* ghost)
{
    if (quit_requested)
        return 1;
    const OwnedMazeGrid owned = seeded_maze(run.course, run.seed);
    if (!owned)
        return 0;
    clear_screen();
    draw_whole_maze(owned.get(), run.course, run, ghost);
    present_frame();
    next_input();
    return quit_requested ? 1 : 0;
}
