#pragma once
#include <cstdint>

// Plays one maze of the course's size from the top-left floor cell: 0 when the walker
// reached the goal, -1 when the player cancelled, the window was closed (quit_requested
// tells which) or no grid could be made.
int run_maze(std::int32_t course);
