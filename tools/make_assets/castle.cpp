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

// Warm worn flagstones underfoot, quiet so the walls stand out; paler cool blocks for
// the walls, with crisp joints.
const StoneColours floor_stone = {{74, 64, 60}, {88, 78, 72}, {100, 89, 81}, {114, 103, 93}};
const StoneColours wall_stone = {{70, 68, 84}, {114, 112, 128}, {150, 148, 162}, {186, 184, 196}};

// Courses of stones: each course's height and the columns where its stones start. A
// stone may run past the right edge; it carries on at the left, so tiles join cleanly.
struct Course {
    int height;
    int starts[3];
    int count;
};

// Mortar runs along each stone's top and left edge; the stone is lit on its top and left
// and shaded on its bottom and right, and flecked with the same pits every build.
void draw_stones(Image& sheet, int left, int top, const Course* courses, int course_count,
                 const StoneColours& c, std::uint64_t seed, float wear)
{
    Rng rng = {seed};
    float tint[4][3];  // by course and stone
    for (auto& row : tint)
        for (float& t : row)
            t = next_range(rng, 0.93f, 1.07f);
    int course_top = 0;
    for (int k = 0; k < course_count; ++k) {
        const Course& course = courses[k];
        for (int ly = 0; ly < course.height; ++ly)
            for (int x = 0; x < 24; ++x) {
                // Which stone: the last start at or before x, wrapping round the tile.
                int stone = course.count - 1;
                for (int i = 0; i < course.count; ++i)
                    if (course.starts[i] <= x)
                        stone = i;
                const int start = course.starts[stone];
                const int end = stone + 1 < course.count ? course.starts[stone + 1]
                                                         : course.starts[0] + 24;
                const int lx = (x - start + 24) % 24;
                const int stone_width = end - start;
                Rgb colour;
                if (lx == 0 || ly == 0)
                    colour = c.mortar;
                else if (lx == 1 || ly == 1)
                    colour = c.light;
                else if (lx == stone_width - 1 || ly == course.height - 1)
                    colour = c.shade;
                else
                    colour = c.base;
                if (lx != 0 && ly != 0) {
                    colour = scale(colour, tint[k % 4][stone % 3]);
                    const float grain = next_range(rng, -1, 1);
                    if (grain > 1 - wear)
                        colour = mix(colour, c.mortar, 0.6f);
                    else
                        colour = scale(colour, 1 + grain * 0.04f);
                }
                put_pixel(sheet, left + x, top + course_top + ly, colour);
            }
        course_top += course.height;
    }
}

void draw_floor(Image& sheet, int left, int top, std::uint64_t seed, float wear)
{
    // Flagstones of uneven sizes in uneven courses, so the lattice does not show.
    const Course courses[] = {{7, {0, 9, 17}, 3}, {9, {4, 15, 0}, 2}, {8, {2, 11, 20}, 3}};
    draw_stones(sheet, left, top, courses, 3, floor_stone, seed, wear);
}

void draw_wall(Image& sheet, int left, int top, std::uint64_t seed, float wear)
{
    // Four courses of blocks, every other one shifted by half a block.
    const Course courses[] = {{6, {0, 12, 0}, 2}, {6, {6, 18, 0}, 2}, {6, {0, 12, 0}, 2}, {6, {6, 18, 0}, 2}};
    draw_stones(sheet, left, top, courses, 4, wall_stone, seed, wear);
}

}  // namespace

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
