#pragma once
// A plain RGB(A) pixel buffer, the drawing helpers every picture shares, and the savers.

#include <cstdint>
#include <string>
#include <vector>

struct Rgb {
    std::uint8_t r, g, b;
};

inline bool operator==(Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
inline bool operator!=(Rgb a, Rgb b) { return !(a == b); }

// Alpha is only kept for the window icon; every other file is saved opaque.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;
    std::vector<std::uint8_t> alpha;
};

Image make_image(int width, int height, Rgb fill);
Rgb get_pixel(const Image& image, int x, int y);
// Ignores points outside the image, so shapes may run over the edges.
void put_pixel(Image& image, int x, int y, Rgb colour);
// Mixes colour over the pixel by amount 0..1.
void blend_pixel(Image& image, int x, int y, Rgb colour, float amount);
void fill_rect(Image& image, int x, int y, int width, int height, Rgb colour);

// One character per pixel; palette maps characters to colours. A character missing from
// the palette is left undrawn, so a map can be laid over a prepared ground.
struct PaletteEntry {
    char symbol;
    Rgb colour;
};
void draw_char_map(Image& image, int x, int y, const char* const* rows, int row_count,
                   const PaletteEntry* palette, int palette_size);
// The same map mirrored left to right (a walker facing the other way).
void draw_char_map_mirrored(Image& image, int x, int y, const char* const* rows, int row_count,
                            const PaletteEntry* palette, int palette_size);

Rgb mix(Rgb a, Rgb b, float t);
Rgb scale(Rgb c, float factor);
bool contains_colour(const Image& image, int x, int y, int width, int height, Rgb colour);

// Each writes the file and gives false when it cannot.
bool save_png(const Image& image, const std::string& path);
bool save_jpg(const Image& image, const std::string& path, int quality);
bool save_bmp(const Image& image, const std::string& path);
// A Windows icon holding every image given (each at most 256 pixels square, with alpha),
// as uncompressed 32-bit bitmaps, which every Windows and Wine reads.
bool save_ico(const std::vector<Image>& images, const std::string& path);
