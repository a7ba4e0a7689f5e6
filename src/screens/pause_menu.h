#pragma once
#include "core/maze_choice.h"

#include <functional>
// The pause: a small window over the frame the game stood at, offering Resume, Options and
// Give up.

// Runs until the player resumes (confirm on Resume, cancel, or the pause key or button
// again: false) or gives up (true; also when the window was closed meanwhile).
// draw_behind draws the frame the window stands over. A maze the player asks for in the
// options opened here is left in asked, and ends the run as giving up does.
bool run_pause_menu(const std::function<void()>& draw_behind, MazeChoice& asked);
