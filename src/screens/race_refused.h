#pragma once
#include "core/run_text.h"
// Why a shared run cannot be raced, on a page of its own before the title: nothing of it is
// kept, and confirm or cancel goes on to the title. Nothing is shown for a fine run.

void show_race_refused(RunProblem problem);
// What the player reads about a problem, in the game's language.
const char* run_problem_text(RunProblem problem);
