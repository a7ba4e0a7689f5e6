// The castle sheet: stone floor and wall tiles on white. Both tiles repeat seamlessly,
// the floor on its fixed lattice and the walls cell by cell, and hold no white pixel.

#include "image.h"
#include "make_assets.h"
#include "noise.h"

#include <cstdio>

namespace {

const Rgb white = {255, 255, 255};

struct StoneColours {
    Rgb mortar, shade, base, light;
};

// Warm worn flagstones underfoot; paler cool blocks for the walls, so walls stand up.
const StoneColours floor_stone = {{54, 46, 46}, {82, 72, 68}, {104, 92, 84}, {128, 116, 104}};
const StoneColours wall_stone = {{70, 68, 84}, {114, 112, 128}, {150, 148, 162}, {186, 184, 196}};

// Stones in courses of course_height rows, stone_width wide, each course shifted by
// shift; the mortar runs along each stone's top and left edge so tiles join cleanly.
void draw_stones(Image& sheet, int left, int top, int stone_width, int course_height, int shift,
                 const StoneColours& c, std::uint64_t seed, float wear)
{
    Rng rng = {seed};
    float tint[8][4];
    for (auto& row : tint)
        for (float& t : row)
            t = next_range(rng, 0.9f, 1.08f);
    for (int y = 0; y < 24; ++y) {
        const int course = y / course_height;
        const int ly = y % course_height;
        for (int x = 0; x < 24; ++x) {
            const int sx = (x + 24 - (course % 2) * shift) % 24;
            const int stone = sx / stone_width;
            const int lx = sx % stone_width;
            Rgb colour;
            if (lx == 0 || ly == 0)
                colour = c.mortar;
            else if (lx == 1 || ly == 1)
                colour = c.light;
            else if (lx == stone_width - 1 || ly == course_height - 1)
                colour = c.shade;
            else
                colour = c.base;
            if (lx != 0 && ly != 0) {
                colour = scale(colour, tint[course % 8][stone % 4]);
                // Pits and wear: a speckle that is the same every build.
                const float grain = next_range(rng, -1, 1);
                if (grain > 1 - wear)
                    colour = mix(colour, c.shade, 0.7f);
                else
                    colour = scale(colour, 1 + grain * 0.05f);
            }
            put_pixel(sheet, left + x, top + y, colour);
        }
    }
}

void draw_floor(Image& sheet, int left, int top, std::uint64_t seed, float wear)
{
    draw_stones(sheet, left, top, 12, 12, 6, floor_stone, seed, wear);
}

void draw_wall(Image& sheet, int left, int top, std::uint64_t seed, float wear)
{
    draw_stones(sheet, left, top, 12, 6, 6, wall_stone, seed, wear);
}

} // namespace

bool make_castle_sheet(const std::string& game_dir)
{
    Image sheet = make_image(256, 256, white);
    // The two tiles the maze uses, where the asset table cuts them.
    draw_floor(sheet, 0, 128, 11, 0.08f);
    draw_wall(sheet, 12, 216, 23, 0.06f);
    // Worn and fresh variants beside them, for later rooms.
    draw_floor(sheet, 24, 128, 12, 0.2f);
    draw_floor(sheet, 48, 128, 13, 0.02f);
    draw_wall(sheet, 36, 216, 24, 0.18f);
    draw_wall(sheet, 60, 216, 25, 0.01f);
    if (contains_colour(sheet, 0, 128, 72, 24, white) ||
        contains_colour(sheet, 12, 216, 72, 24, white)) {
        std::fprintf(stderr, "make_assets: a castle tile holds the white key\n");
        return false;
    }
    return save_png(sheet, game_dir + "/graphics/icon/castle01_c.png");
}
