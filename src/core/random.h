#pragma once

// The program's one pseudo-random generator, shared by the maze and the record writer:
// the C runtime's rand and srand unless a test has put its own source in.
int random_draw();
void random_seed(unsigned seed);
// Tests script the draws; nullptr for either puts the C runtime's back.
void set_random_source(int (*draw)(), void (*seed)(unsigned));
