#pragma once
#include "core/maze_choice.h"
// The options: language, display, volumes, controls and their help. Every change is
// applied and saved at once. Arrows, Enter and Escape always work here, whatever keys the
// player has bound, so no binding can lock anyone out.

// Runs until the player leaves with cancel (Escape, button 2, F1, Start or Back), or asks
// for a maze to play (by its code, or the day's of a course): that maze, else kind fresh.
MazeChoice run_options_screen();
// The options, from a screen's own entry: a maze the player asked for there is left in asked.
void open_options(MazeChoice& asked);
// F1, or the joypad's Start or Back: the options are asked for.
bool options_asked(int key);
// After a screen's own tests: opens the options when key asks for them, true when it did;
// a maze the player asked for there is left in asked.
bool open_options_if_asked(int key, MazeChoice& asked);
