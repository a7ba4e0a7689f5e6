#pragma once
#include "core/maze_choice.h"

#include <cstdio>
// The command line: a small table of options, each with its one line of help.

// What handle_options gives when the game should start.
constexpr int options_start_game = -1;

// Acts on the options in order: the usage or the version on out (exit 0), or the usage on
// err for an option it does not know (exit 2). Gives the exit code, or options_start_game.
int handle_options(int argc, char** argv, std::FILE* out, std::FILE* err);
// The code given with --language, or nullptr when none (or none known) was given.
const char* language_option();
// The maze asked for by --maze, --daily or --race, kind fresh when none was.
MazeChoice maze_option();
// Why the run of --race cannot be raced; fine when it can or none was given.
RunProblem race_refusal();
