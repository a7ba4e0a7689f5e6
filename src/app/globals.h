#pragma once
#include <cstdint>

// The program is ending: the last message pump result cut to a byte, or 1 after the quit entry.
extern std::uint8_t quit_requested;
// The title menu's last result; the menu opens there.
extern std::int32_t title_cursor;
// The course last confirmed or highlighted in course selection.
extern std::int32_t selected_course;
