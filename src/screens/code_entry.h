#pragma once
// The page where a maze's code is typed: with the keys, or letter by letter with the arrows
// or a joypad. A code that is no maze's says so and changes nothing.

// True when a code was taken: its maze is asked for (core/maze_choice.h).
bool run_code_entry();
