#pragma once
// The kesbarite gem: one faceted design drawn crisp for the goal tile, smooth for the
// window icon and many times over for the heap of the records picture.

#include "image.h"

// Facet shades from light to dark, then the outline and the sparkle.
struct GemColours {
    Rgb facet[5];
    Rgb outline;
    Rgb sparkle;
};

extern const GemColours kesbarite;
// The same gem turned towards another hue: 0 keeps it, positive leans pink, negative blue.
GemColours shifted_gem(const GemColours& base, float lean, float brightness);

// Pixel art: the gem fitted in a width x width box, hard edges and a one-pixel outline.
void draw_pixel_gem(Image& image, int left, int top, int width, const GemColours& colours);

// Smooth painting centred at (cx, cy), size in pixels, turned by angle radians; it mixes
// over the picture (and raises alpha when the picture has one).
void paint_gem(Image& image, float cx, float cy, float size, float angle,
               const GemColours& colours);
