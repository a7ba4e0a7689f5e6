/*
 * Turns the walker, then moves it one cell unless a wall is there; direction indexes both tables,
 * so it must be 0 to 3.
 */
#include "maze/walker.h"

void step_walker(Walker& walker, MazeGrid grid, std::int32_t side, int direction)
{
    constexpr std::int32_t row_steps[4] = {-1, 0, 1, 0};
    constexpr std::int32_t col_steps[4] = {0, 1, 0, -1};
    walker.facing = static_cast<Facing>(direction);
    // Wrapping from 255 to 0 keeps the parity alternating.
    ++walker.step_count;
    const std::int32_t row = walker.row + row_steps[direction];
    const std::int32_t col = walker.col + col_steps[direction];
    if (maze_cell(grid, side, row, col) != wall_cell) {
        walker.row = row;
        walker.col = col;
    }
}
