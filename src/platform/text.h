#pragma once
#include <cstdint>
#include <string>
// Text in the one Japanese fixed-pitch gothic face, unsmoothed, UTF-8 strings.

using Colour = std::uint32_t;

// Colour value for red, green and blue, 0 to 255 each.
Colour make_colour(int red, int green, int blue);
// Size of every text drawn from now on; setting the current size again costs nothing.
void set_font_size(int size);
// One line with the top-left of its first character at (x, y); the face has no outline.
void draw_text(int x, int y, const char* text, Colour colour, Colour edge = 0);
// Width in pixels of one line at the current size, as draw_text draws it; 0 without a face.
int text_width(const char* text);
// format holds one "%d" or "%ld" (and any "%%"); it is filled with value and drawn.
void draw_formatted_text(int x, int y, Colour colour, const char* format, long long value);
// The text draw_formatted_text draws. It and make_colour are shared by both platforms.
std::string format_value(const char* format, long long value);
