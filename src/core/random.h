#pragma once

// The program's one pseudo-random generator, shared by the maze and the record writer. Its
// own, so that a seed gives the same maze on every port: the additive-feedback generator of
// the GNU C library's random(), whose draws the game on Linux has always made.
int random_draw();
void random_seed(unsigned seed);
// Tests script the draws; nullptr for either puts the game's own generator back.
void set_random_source(int (*draw)(), void (*seed)(unsigned));
