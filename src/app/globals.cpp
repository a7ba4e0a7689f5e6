#include "app/globals.h"

std::uint8_t quit_requested = 0;
std::int32_t title_cursor = 0;
std::int32_t selected_course = 0;
