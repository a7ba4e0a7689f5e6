#include "app/menu_state.h"

std::int32_t title_cursor = 0;
std::int32_t selected_course = 0;
