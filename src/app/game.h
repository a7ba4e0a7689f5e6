#pragma once
#include "core/maze_choice.h"

// Start-up, the top-level loop over the title menu, and shutdown; gives the exit code:
// 0 after a normal end, -1 when the platform cannot be initialised. A language code from
// the command line ("ja", "en", "auto") goes before the settings file's; a maze asked for
// there (--maze, --daily, --race) is played first, at once when it has its course; a run
// refused there is said before the title.
int run_game(const char* language_option = nullptr, MazeChoice asked = MazeChoice{},
             RunProblem race_refused = RunProblem::fine);
