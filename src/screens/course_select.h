#pragma once
#include "core/maze_choice.h"

#include <cstdint>

// The three courses, opening on course opening: the confirmed course 0 to 2, -1 - highlight
// when cancelled, or the highlight when the window was closed. A maze waiting in asked with
// its course (or asked for in the options opened here) gives that course at once.
int choose_course(std::int32_t opening, MazeChoice& asked);
