#pragma once
#include "core/maze_choice.h"
// The day's maze, chosen by its course straight from the title (F2 or button 4, or
// --daily without a course): today's date, each course's best of the day.

// The day's maze of the course confirmed, or kind fresh when the player left without one.
MazeChoice run_daily_choice();
// F2, or the joypad's button 4: the day's maze is asked for.
bool daily_choice_asked(int key);
