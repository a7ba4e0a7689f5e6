#pragma once
#include <cstdint>

// The title menu's last result; the menu opens there.
extern std::int32_t title_cursor;
// The course last confirmed or highlighted in course selection.
extern std::int32_t selected_course;
