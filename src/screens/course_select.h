#pragma once
#include <cstdint>

// The three courses, opening on course opening: the confirmed course 0 to 2, -1 - highlight
// when cancelled, or the highlight when the window was closed.
int choose_course(std::int32_t opening);
