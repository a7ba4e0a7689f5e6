#pragma once
#include <cstdint>

// The congratulation after a counted clear, with the gems the course awards: 0 when
// confirmed, 1 when the program is ending.
int show_course_clear(std::int32_t course);
