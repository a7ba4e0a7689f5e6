#pragma once
#include <cstdint>

// The title screen and its four entries, opening on entry opening: the confirmed entry 0
// to 3, or the highlighted one when the window was closed.
int run_title_menu(std::int32_t opening);
