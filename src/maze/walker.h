#pragma once
#include "maze/maze_grid.h"

#include <cstdint>

// The walker's direction, also the row of its two frames in the walker sheet.
enum Facing { facing_up = 0,
              facing_right = 1,
              facing_down = 2,
              facing_left = 3 };

// Where a walker stands and faces, and how many steps it has taken (its picture's parity):
// the player's, or a recorded run's.
struct Walker {
    std::int32_t row = 1;
    std::int32_t col = 1;
    Facing facing = facing_down;
    std::uint8_t step_count = 0;
};

// One accepted move in direction (a Facing): against a wall the walker turns and steps on
// the spot.
void step_walker(Walker& walker, MazeGrid grid, std::int32_t side, int direction);
