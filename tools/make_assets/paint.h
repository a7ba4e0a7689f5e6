#pragma once
// Brushes for the painted pictures: glows, glints, triangles, discs, trees.

#include "image.h"

float smoothstep(float edge0, float edge1, float x);
// Colour stops from top (t = 0) to bottom (t = 1), evenly spaced.
Rgb gradient(const Rgb* stops, int count, float t);
// Adds light falling off with distance: strength at the centre, half at radius.
void add_glow(Image& image, float cx, float cy, float radius, Rgb colour, float strength);
// A four-pointed glint, its arms reach pixels long.
void add_glint(Image& image, float cx, float cy, float reach, Rgb colour, float strength);
void fill_triangle(Image& image, float x0, float y0, float x1, float y1, float x2, float y2,
                   Rgb colour);
// Soft-edged disc; lit from the top left when light is non-zero.
void fill_disc(Image& image, float cx, float cy, float radius, Rgb colour, Rgb lit, float light);
// A fir of the given height standing on (x, base), in tiers with ragged edges.
void draw_fir(Image& image, float x, float base, float height, Rgb colour, unsigned seed);
