#pragma once
#include <cstdint>

// The congratulation after a clear, with the gems the course awards, and a line telling
// the player when it could not be recorded: 0 when confirmed, 1 when the program is ending.
int show_course_clear(std::int32_t course, bool recorded);
