#pragma once
#include <cstdint>

// The three courses, opening on course opening: the confirmed course 0 to 2, -1 - highlight
// when cancelled, or the highlight when the window was closed. A maze asked for with its
// course (core/maze_choice.h) gives that course at once.
int choose_course(std::int32_t opening);
