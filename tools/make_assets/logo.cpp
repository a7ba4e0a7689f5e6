// The title logo: "ORVANDEL" in our own serif capitals, gold with a bevel, on pure black
// (the logo's key). Nothing but the ground is pure black; the brightest glints are pure
// white and stay visible.

#include "gem.h"
#include "image.h"
#include "make_assets.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

const int glyph_width = 8;
const int glyph_height = 10;

struct Glyph {
    char letter;
    const char* rows[glyph_height];
};

const Glyph glyphs[] = {
    {'O', {"..####..", ".##..##.", "##....##", "##....##", "##....##", "##....##", "##....##", "##....##", ".##..##.", "..####.."}},
    {'R', {"######..", ".##..##.", ".##...##", ".##..##.", ".#####..", ".##.##..", ".##..##.", ".##..##.", ".##...##", "####..##"}},
    {'V', {"###..###", ".##...#.", ".##...#.", ".##...#.", "..##.#..", "..##.#..", "..##.#..", "...###..", "...##...", "...##..."}},
    {'A', {"...##...", "...##...", "..####..", "..#.##..", ".#...##.", ".######.", ".#...##.", ".#...##.", "#....##.", "##..####"}},
    {'N', {"##...###", ".##...#.", ".###..#.", ".#.##.#.", ".#.##.#.", ".#..###.", ".#...##.", ".#...##.", ".#....#.", "###...#."}},
    {'D', {"######..", ".##..##.", ".##...##", ".##...##", ".##...##", ".##...##", ".##...##", ".##...##", ".##..##.", "######.."}},
    {'E', {"########", ".##...##", ".##....#", ".##..#..", ".#####..", ".##..#..", ".##.....", ".##....#", ".##...##", "########"}},
    {'L', {"####....", ".##.....", ".##.....", ".##.....", ".##.....", ".##.....", ".##.....", ".##....#", ".##...##", "########"}},
};

const Glyph* find_glyph(char letter)
{
    for (const Glyph& g : glyphs)
        if (g.letter == letter)
            return &g;
    return nullptr;
}

const int logo_width = 420;
const int logo_height = 64;
const int cell = 5;  // screen pixels per glyph pixel
const int spacing = 5;
const int bevel = 2;

// Glyph pixels smoothed into shapes: sample the grid bilinearly and keep what is over
// half covered, which rounds the corners and turns stairs into slopes.
std::vector<bool> letter_mask(const char* word, int& left, int& top)
{
    const int count = static_cast<int>(std::strlen(word));
    const int text_width = count * glyph_width * cell + (count - 1) * spacing;
    left = (logo_width - text_width) / 2;
    top = 4;
    std::vector<bool> mask(static_cast<std::size_t>(logo_width) * logo_height, false);
    for (int i = 0; i < count; ++i) {
        const Glyph* g = find_glyph(word[i]);
        const int gx = left + i * (glyph_width * cell + spacing);
        auto at = [g](int col, int row) {
            if (col < 0 || row < 0 || col >= glyph_width || row >= glyph_height)
                return 0.0f;
            return g->rows[row][col] == '#' ? 1.0f : 0.0f;
        };
        for (int y = 0; y < glyph_height * cell; ++y)
            for (int x = 0; x < glyph_width * cell; ++x) {
                const float fx = (x + 0.5f) / cell - 0.5f;
                const float fy = (y + 0.5f) / cell - 0.5f;
                const int cx = static_cast<int>(std::floor(fx));
                const int cy = static_cast<int>(std::floor(fy));
                const float tx = fx - cx;
                const float ty = fy - cy;
                const float top_row = at(cx, cy) * (1 - tx) + at(cx + 1, cy) * tx;
                const float bottom_row = at(cx, cy + 1) * (1 - tx) + at(cx + 1, cy + 1) * tx;
                if (top_row * (1 - ty) + bottom_row * ty > 0.5f)
                    mask[static_cast<std::size_t>(top + y) * logo_width + gx + x] = true;
            }
    }
    return mask;
}

}  // namespace

bool make_title_logo(const std::string& game_dir)
{
    const char* word = "ORVANDEL";
    for (const char* c = word; *c; ++c)
        if (!find_glyph(*c)) {
            std::fprintf(stderr, "make_assets: no glyph for %c\n", *c);
            return false;
        }
    int left = 0;
    int top = 0;
    const std::vector<bool> mask = letter_mask(word, left, top);
    auto in = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < logo_width && y < logo_height &&
               mask[static_cast<std::size_t>(y) * logo_width + x];
    };
    auto near_letter = [&](int x, int y, int reach) {
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                if (dx * dx + dy * dy <= reach * reach + 1 && in(x + dx, y + dy))
                    return true;
        return false;
    };

    const Rgb black = {0, 0, 0};
    const Rgb shadow = {36, 14, 58};
    const Rgb outline = {70, 26, 20};
    const Rgb deep = {128, 60, 18};
    const Rgb glint = {255, 255, 255};
    const int letters_top = top;
    const int letters_bottom = top + glyph_height * cell;
    Image logo = make_image(logo_width, logo_height, black);
    for (int y = 0; y < logo_height; ++y)
        for (int x = 0; x < logo_width; ++x) {
            if (!in(x, y)) {
                // Two pixels of outline, then a drop shadow down and to the right.
                if (near_letter(x, y, 2))
                    put_pixel(logo, x, y, outline);
                else if (near_letter(x - 3, y - 3, 2))
                    put_pixel(logo, x, y, shadow);
                continue;
            }
            // Gold that runs from pale at the top to burnt orange at the foot, with a
            // brighter band across the middle like light on metal.
            const float t = static_cast<float>(y - letters_top) / (letters_bottom - letters_top);
            Rgb colour = t < 0.45f ? mix({255, 236, 150}, {238, 178, 60}, t / 0.45f)
                                   : mix({250, 196, 84}, {178, 92, 28}, (t - 0.45f) / 0.55f);
            bool lit = false;
            bool dark = false;
            for (int k = 1; k <= bevel; ++k) {
                lit = lit || !in(x - k, y - k) || !in(x, y - k);
                dark = dark || !in(x + k, y + k) || !in(x, y + k);
            }
            if (lit && !dark)
                colour = mix(colour, {255, 250, 214}, 0.75f);
            else if (dark && !lit)
                colour = mix(colour, deep, 0.7f);
            // Pure white glints where a lit top edge meets a lit left edge.
            if (!in(x - 1, y) && !in(x, y - 1))
                colour = glint;
            put_pixel(logo, x, y, colour);
        }
    // A small kesbarite at either end of the word.
    const int gem_size = 14;
    const int gem_top = (letters_top + letters_bottom) / 2 - 7;
    draw_pixel_gem(logo, left - 9 - gem_size, gem_top, gem_size, kesbarite);
    draw_pixel_gem(logo, logo_width - left + 9, gem_top, gem_size, kesbarite);
    return save_bmp(logo, game_dir + "/graphics/system/title.bmp");
}
