/*
 * Builds and edits pictures held as a flat row-by-row array of RGB pixels, then encodes them as
 * PNG, JPEG, BMP or ICO files. Shapes and character maps reach the picture through put_pixel,
 * which does the clipping, while mix supplies the rounded blending. The PNG, JPEG and BMP savers
 * copy the picture into a temporary SDL surface, write it and release it. The icon saver uses no
 * SDL: it assembles the bytes in strings and writes them with stdio.
 */
#include "image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

Image make_image(int width, int height, Rgb fill)
{
    Image image;
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<std::size_t>(width) * height, fill);
    return image;
}

// Coordinates outside the picture read the nearest edge pixel. The picture must have at least one
// pixel, since clamp needs its upper bound not to lie below its lower.
Rgb get_pixel(const Image& image, int x, int y)
{
    x = std::clamp(x, 0, image.width - 1);
    y = std::clamp(y, 0, image.height - 1);
    return image.pixels[static_cast<std::size_t>(y) * image.width + x];
}

void put_pixel(Image& image, int x, int y, Rgb colour)
{
    if (x < 0 || y < 0 || x >= image.width || y >= image.height)
        return;
    image.pixels[static_cast<std::size_t>(y) * image.width + x] = colour;
}

// Changes colour only; an alpha plane, if there is one, keeps its value.
void blend_pixel(Image& image, int x, int y, Rgb colour, float amount)
{
    if (x < 0 || y < 0 || x >= image.width || y >= image.height)
        return;
    Rgb& p = image.pixels[static_cast<std::size_t>(y) * image.width + x];
    p = mix(p, colour, amount);
}

void fill_rect(Image& image, int x, int y, int width, int height, Rgb colour)
{
    for (int j = y; j < y + height; ++j)
        for (int i = x; i < x + width; ++i)
            put_pixel(image, i, j, colour);
}

// The first entry wins when a symbol appears twice. The result points into the caller's palette,
// so it lasts only as long as that does.
static const Rgb* find_colour(char symbol, const PaletteEntry* palette, int palette_size)
{
    for (int i = 0; i < palette_size; ++i)
        if (palette[i].symbol == symbol)
            return &palette[i].colour;
    return nullptr;
}

// Mirroring turns each row about its own length: in a row of 8, character 0 lands at x + 7. Rows
// of unequal length would therefore shift against each other when mirrored, so pad them with a
// symbol the palette lacks.
static void draw_map(Image& image, int x, int y, const char* const* rows, int row_count,
                     const PaletteEntry* palette, int palette_size, bool mirrored)
{
    for (int j = 0; j < row_count; ++j) {
        const int length = static_cast<int>(std::strlen(rows[j]));
        for (int i = 0; i < length; ++i) {
            const Rgb* colour = find_colour(rows[j][i], palette, palette_size);
            if (colour)
                put_pixel(image, x + (mirrored ? length - 1 - i : i), y + j, *colour);
        }
    }
}

void draw_char_map(Image& image, int x, int y, const char* const* rows, int row_count,
                   const PaletteEntry* palette, int palette_size)
{
    draw_map(image, x, y, rows, row_count, palette, palette_size, false);
}

void draw_char_map_mirrored(Image& image, int x, int y, const char* const* rows, int row_count,
                            const PaletteEntry* palette, int palette_size)
{
    draw_map(image, x, y, rows, row_count, palette, palette_size, true);
}

// Rounds before clamping, so 254.6 becomes 255 and overshoot saturates instead of wrapping. The
// long literals match lround's result, as clamp takes a single type.
static std::uint8_t to_byte(float v)
{
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

Rgb mix(Rgb a, Rgb b, float t)
{
    return {to_byte(a.r + (b.r - a.r) * t), to_byte(a.g + (b.g - a.g) * t),
            to_byte(a.b + (b.b - a.b) * t)};
}

// Channels saturate separately, so a large factor can change the hue: {200, 100, 50} doubled
// becomes {255, 200, 100}.
Rgb scale(Rgb c, float factor)
{
    return {to_byte(c.r * factor), to_byte(c.g * factor), to_byte(c.b * factor)};
}

// Any part of the rectangle beyond the picture tests the nearest edge pixel, because get_pixel
// clamps. An empty rectangle gives false.
bool contains_colour(const Image& image, int x, int y, int width, int height, Rgb colour)
{
    for (int j = y; j < y + height; ++j)
        for (int i = x; i < x + width; ++i)
            if (get_pixel(image, i, j) == colour)
                return true;
    return false;
}

// A surface over a copy of the pixels in the byte order SDL_image expects.
static SDL_Surface* to_surface(const Image& image)
{
    // A non-empty alpha plane must hold one byte per pixel, as it is indexed like the colours.
    const bool with_alpha = !image.alpha.empty();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
        0, image.width, image.height, with_alpha ? 32 : 24,
        with_alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24);
    if (!surface)
        return nullptr;
    for (int y = 0; y < image.height; ++y) {
        // Step by pitch, not by width times pixel size, because SDL may pad the rows.
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < image.width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * image.width + x;
            const Rgb p = image.pixels[at];
            std::uint8_t* out = row + x * (with_alpha ? 4 : 3);
            out[0] = p.r;
            out[1] = p.g;
            out[2] = p.b;
            if (with_alpha)
                out[3] = image.alpha[at];
        }
    }
    return surface;
}

// Passes the outcome through so that savers can return it directly.
static bool report(bool ok, const std::string& path)
{
    if (!ok)
        std::fprintf(stderr, "make_assets: cannot write %s: %s\n", path.c_str(), SDL_GetError());
    return ok;
}

bool save_png(const Image& image, const std::string& path)
{
    SDL_Surface* surface = to_surface(image);
    // A null surface skips the write and counts as failure; SDL_FreeSurface accepts null.
    const bool ok = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return report(ok, path);
}

bool save_jpg(const Image& image, const std::string& path, int quality)
{
    SDL_Surface* surface = to_surface(image);
    const bool ok = surface && IMG_SaveJPG(surface, path.c_str(), quality) == 0;
    SDL_FreeSurface(surface);
    return report(ok, path);
}

bool save_bmp(const Image& image, const std::string& path)
{
    SDL_Surface* surface = to_surface(image);
    const bool ok = surface && SDL_SaveBMP(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return report(ok, path);
}

namespace {

// Lowest byte first, whatever the host's byte order: 0x1234 in 2 bytes gives 34 12. Bits above the
// requested bytes are dropped.
void put_le(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// One icon image: a bitmap header with twice the height (colour rows, then the mask rows),
// BGRA rows bottom up, and an all-clear 1-bit mask, since the alpha already says it all.
std::string icon_bitmap(const Image& image)
{
    // Mask rows take one bit per pixel, padded to 4 bytes: width 16 gives 4, width 48 gives 8.
    const int mask_stride = (image.width + 31) / 32 * 4;
    std::string out;
    put_le(out, 40, 4);
    put_le(out, image.width, 4);
    put_le(out, image.height * 2, 4);
    put_le(out, 1, 2);   // planes
    put_le(out, 32, 2);  // bits per pixel
    put_le(out, 0, 4);   // uncompressed
    // Counts colour and mask rows but not the header: 16 x 16 gives 1024 + 64 = 1088.
    put_le(out, image.width * image.height * 4 + mask_stride * image.height, 4);
    put_le(out, 0, 4);
    put_le(out, 0, 4);
    put_le(out, 0, 4);
    put_le(out, 0, 4);
    for (int y = image.height - 1; y >= 0; --y)
        for (int x = 0; x < image.width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * image.width + x;
            const Rgb p = image.pixels[at];
            out += static_cast<char>(p.b);
            out += static_cast<char>(p.g);
            out += static_cast<char>(p.r);
            out += static_cast<char>(image.alpha.empty() ? 255 : image.alpha[at]);
        }
    out.append(static_cast<std::size_t>(mask_stride) * image.height, '\0');
    return out;
}

}

bool save_ico(const std::vector<Image>& images, const std::string& path)
{
    std::string header;
    std::string data;
    put_le(header, 0, 2);
    put_le(header, 1, 2);  // an icon, not a cursor
    put_le(header, static_cast<std::uint32_t>(images.size()), 2);
    // Bitmaps follow a 6-byte header and one 16-byte entry per image, so two images start at 38.
    const std::size_t first_offset = 6 + 16 * images.size();
    for (const Image& image : images) {
        const std::string bitmap = icon_bitmap(image);
        header += static_cast<char>(image.width & 0xFF);  // 0 means 256
        header += static_cast<char>(image.height & 0xFF);
        header += '\0';  // no palette
        header += '\0';
        put_le(header, 1, 2);
        put_le(header, 32, 2);
        put_le(header, static_cast<std::uint32_t>(bitmap.size()), 4);
        // Must run before the bitmap is appended, while data.size() is still this image's own
        // start. With two 16 x 16 images of 1128 bytes, the offsets are 38 and 1166.
        put_le(header, static_cast<std::uint32_t>(first_offset + data.size()), 4);
        data += bitmap;
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    bool ok = file && std::fwrite(header.data(), 1, header.size(), file) == header.size() &&
              std::fwrite(data.data(), 1, data.size(), file) == data.size();
    // Closes even after a failed write, and counts a failed close as an error because buffered
    // bytes may only reach the disk then.
    if (file)
        ok = std::fclose(file) == 0 && ok;
    if (!ok)
        std::fprintf(stderr, "make_assets: cannot write %s\n", path.c_str());
    return ok;
}
