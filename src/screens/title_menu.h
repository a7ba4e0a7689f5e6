#pragma once
#include "core/maze_choice.h"

#include <cstdint>

// The title screen and its four entries, opening on entry opening: the confirmed entry 0
// to 3, or the highlighted one when the window was closed. A maze waiting in asked with
// its course (from the command line, or asked for in the options opened here) is played at
// once: the journey's entry.
int run_title_menu(std::int32_t opening, MazeChoice& asked);
