#pragma once
#include "maze/maze_grid.h"
#include "maze/walker.h"

#include <cstdint>

// One frame of the maze seen from above with the walker at the window's centre: the floor,
// the walls and goal of the 21 x 21 cells around the walker, then the walker, whose
// frame alternates with the parity of step_count. Neither clears nor presents.
// Gives 1 when the walker stands on the goal, else 0.
int draw_maze_view(MazeGrid grid, std::int32_t side, std::int32_t walker_col, std::int32_t walker_row,
                   Facing facing, std::uint8_t step_count);

// The same frame with a recorded run's walker (a ghost, nullptr for none) drawn see-through
// where it stands, over the maze and under the player's walker.
int draw_maze_view(MazeGrid grid, std::int32_t side, std::int32_t walker_col, std::int32_t walker_row,
                   Facing facing, std::uint8_t step_count, const Walker* ghost);
// How much of a ghost shows, of 255.
constexpr int ghost_alpha = 128;
