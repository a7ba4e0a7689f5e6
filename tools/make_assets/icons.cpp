// The icon sheet on white, on a grid of 24-pixel cells: the menu cursor, the kesbarite
// goal and a few companions in the same style.

#include "gem.h"
#include "image.h"
#include "make_assets.h"

#include <algorithm>
#include <cstdio>

namespace {

const Rgb white = {255, 255, 255};

struct MetalColours {
    Rgb outline, dark, base, light, shine;
};

const MetalColours gold = {{64, 32, 20}, {170, 104, 30}, {232, 174, 58}, {255, 226, 138}, {255, 248, 214}};

// A filled shape with a one-pixel outline, lit from the top left.
template <typename Inside>
void draw_bevelled(Image& image, int left, int top, const MetalColours& c, Inside inside)
{
    for (int y = -1; y <= 24; ++y)
        for (int x = -1; x <= 24; ++x) {
            if (!inside(x, y)) {
                if (inside(x - 1, y) || inside(x + 1, y) || inside(x, y - 1) || inside(x, y + 1))
                    put_pixel(image, left + x, top + y, c.outline);
                continue;
            }
            const bool lit_top = !inside(x, y - 1);
            const bool lit_left = !inside(x - 1, y);
            const bool dark = !inside(x, y + 1) || !inside(x + 1, y) || !inside(x + 1, y + 1);
            Rgb colour = c.base;
            if (lit_top && lit_left)
                colour = c.shine;
            else if (lit_top || lit_left)
                colour = c.light;
            else if (dark)
                colour = c.dark;
            put_pixel(image, left + x, top + y, colour);
        }
}

// An arrow pointing right: a shaft into a head whose tip is the middle two rows.
bool arrow_right(int x, int y)
{
    const bool shaft = y >= 9 && y <= 14 && x >= 3 && x <= 11;
    const bool head = y >= 4 && y <= 19 && x >= 11 && x <= 11 + std::min(y - 4, 19 - y);
    return shaft || head;
}

void draw_sparkle(Image& image, int x, int y, Rgb colour, Rgb glow)
{
    put_pixel(image, x, y, colour);
    put_pixel(image, x - 1, y, glow);
    put_pixel(image, x + 1, y, glow);
    put_pixel(image, x, y - 1, glow);
    put_pixel(image, x, y + 1, glow);
}

void draw_goal_gem(Image& image, int left, int top, const GemColours& colours)
{
    draw_pixel_gem(image, left + 2, top + 2, 20, colours);
    draw_sparkle(image, left + 7, top + 5, colours.sparkle, colours.facet[0]);
}

}  // namespace

bool make_icon_sheet(const std::string& game_dir)
{
    // Every colour drawn must differ from the key, or it would vanish in the game.
    const Rgb drawn[] = {gold.outline, gold.dark, gold.base, gold.light, gold.shine,
                         kesbarite.facet[0], kesbarite.outline, kesbarite.sparkle};
    for (Rgb c : drawn)
        if (c == white) {
            std::fprintf(stderr, "make_assets: an icon colour is the white key\n");
            return false;
        }
    Image sheet = make_image(384, 408, white);
    // The menu cursor, cut at (48, 312); arrows facing the other ways beside it.
    draw_bevelled(sheet, 48, 312, gold, arrow_right);
    draw_bevelled(sheet, 72, 312, gold, [](int x, int y) { return arrow_right(23 - x, y); });
    draw_bevelled(sheet, 96, 312, gold, [](int x, int y) { return arrow_right(y, x); });
    draw_bevelled(sheet, 120, 312, gold, [](int x, int y) { return arrow_right(23 - y, x); });
    // The goal, cut at (312, 360), and its cousins in other hues.
    draw_goal_gem(sheet, 312, 360, kesbarite);
    draw_goal_gem(sheet, 216, 360, shifted_gem(kesbarite, 1, 1));
    draw_goal_gem(sheet, 240, 360, shifted_gem(kesbarite, -1, 1));
    draw_goal_gem(sheet, 264, 360, shifted_gem(kesbarite, 0, 0.8f));
    draw_goal_gem(sheet, 288, 360, shifted_gem(kesbarite, 0.5f, 1.1f));
    return save_png(sheet, game_dir + "/graphics/icon/my0031.png");
}
