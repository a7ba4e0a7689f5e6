#pragma once
#include "platform/text.h"
// Pictures are 32-bit handles; -1 is a failed load and every call accepts it.

// Key colour given to pictures loaded from now on; loaded pictures keep theirs.
void set_colour_key(int red, int green, int blue);
// BMP, JPEG or PNG from a path written with backslashes; -1 when it cannot be read.
int load_picture(const char* path);
// A rectangle of a sheet sharing its pixels and key; -1 for a bad sheet, a negative
// corner or a corner at or past the right/bottom edge. Clipped at those edges.
int cut_picture(int left, int top, int width, int height, int sheet);
// Whole picture with its top-left at (x, y); transparent 1 leaves the key colour undrawn.
void draw_picture(int x, int y, int picture, int transparent);
// Whole picture as draw_picture with the key colour undrawn, at alpha of 255: 255 as
// draw_picture, less lets what lies beneath show through, 0 draws nothing.
void draw_picture_faded(int x, int y, int picture, int alpha);
// Scaled to fill (x1, y1) to (x2, y2), the second corner exclusive.
void draw_picture_stretched(int x1, int y1, int x2, int y2, int picture, int transparent);
// The rectangle with its top-left at (x, y) filled with one colour; nothing when empty.
void fill_rectangle(int x, int y, int width, int height, Colour colour);
