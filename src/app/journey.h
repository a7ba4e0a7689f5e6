#pragma once
#include "core/maze_choice.h"

// Course selection, the maze run between two pauses with the music, and the counted clear.
// The first run plays the maze waiting in asked (taken from it), and a maze the player asks
// for along the way (in the options, from course selection or the pause) is played next.
void run_journey(MazeChoice& asked);
