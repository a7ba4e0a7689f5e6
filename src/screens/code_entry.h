#pragma once
#include "core/maze_choice.h"
// The page where a maze's code is typed: with the keys, or letter by letter with the arrows
// or a joypad. A code that is no maze's says so and changes nothing.

// The maze of the code taken, or kind fresh when the player left without one.
MazeChoice run_code_entry();
