#pragma once
// The message window's parchment at any size, for the screens the game adds: its rounded
// top and bottom edges kept, the body stretched between them.

// Fills (x1, y1) to (x2, y2), the second corner exclusive.
void draw_parchment(int x1, int y1, int x2, int y2);
// The start of a frame of the pages the game adds: black, the parchment over most of the
// screen, and the page's heading at its top left, at the text size of every screen.
void begin_parchment_page(const char* heading);
