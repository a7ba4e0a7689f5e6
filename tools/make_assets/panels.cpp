// The message window behind the course-clear text, the window icon in its three sizes, and
// the same gem larger for the page's home-screen icons.

#include "gem.h"
#include "image.h"
#include "make_assets.h"
#include "noise.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

const Rgb white = {255, 255, 255};

// Whether the point lies outside a rectangle whose corners are rounded off.
bool outside_rounded(int x, int y, int width, int height, int radius)
{
    const int cx = x < radius ? radius : (x >= width - radius ? width - 1 - radius : x);
    const int cy = y < radius ? radius : (y >= height - radius ? height - 1 - radius : y);
    const int dx = x - cx;
    const int dy = y - cy;
    return dx * dx + dy * dy > radius * radius;
}

// How many pixels in from the rounded edge the point lies, counting no further than limit.
int depth_inside(int x, int y, int width, int height, int radius, int limit)
{
    int depth = 0;
    while (depth < limit) {
        const int d = depth + 1;
        if (x < d || y < d || x >= width - d || y >= height - d ||
            outside_rounded(x - d, y - d, width - 2 * d, height - 2 * d, radius))
            break;
        depth = d;
    }
    return depth;
}

}  // namespace

bool make_message_window(const std::string& game_dir)
{
    // Drawn at (20, 182); the text lines start at (50, 212) and (50, 236).
    const int width = 440;
    const int height = 100;
    const int radius = 7;
    const Rgb ink = {40, 26, 52};
    const Rgb gold_light = {246, 212, 118};
    const Rgb gold = {212, 160, 64};
    const Rgb gold_dark = {136, 84, 30};
    const Rgb paper_top = {248, 240, 220};
    const Rgb paper_bottom = {232, 218, 188};
    Image panel = make_image(width, height, white);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (outside_rounded(x, y, width, height, radius))
                continue;
            // Rings from the edge inwards: ink, three of gold, ink, then the paper.
            const int ring = depth_inside(x, y, width, height, radius, 5);
            Rgb colour;
            if (ring == 0 || ring == 4) {
                colour = ink;
            } else if (ring < 4) {
                // Lit on the top and left sides: raised on the outside, sunk on the inside.
                const int nearest_lit = std::min(y, x);
                const int nearest_dark = std::min(height - 1 - y, width - 1 - x);
                const bool lit = nearest_lit <= nearest_dark;
                if (ring == 1)
                    colour = lit ? gold_light : gold_dark;
                else if (ring == 2)
                    colour = gold;
                else
                    colour = lit ? gold_dark : gold_light;
            } else {
                const float t = static_cast<float>(y) / (height - 1);
                colour = mix(paper_top, paper_bottom, t);
                // Paper grain, and a soft shadow under the top of the frame.
                const float grain = fractal_noise(x / 3.0f, y / 3.0f, 3, 7) - 0.5f;
                colour = scale(colour, 1 + grain * 0.05f);
                if (y < 10)
                    colour = mix(colour, gold_dark, 0.03f * (10 - y));
            }
            put_pixel(panel, x, y, colour);
        }
    if (contains_colour(panel, 8, 8, width - 16, height - 16, white)) {
        std::fprintf(stderr, "make_assets: the message window's paper holds the white key\n");
        return false;
    }
    return save_png(panel, game_dir + "/graphics/system/window_ch.png");
}

namespace {

// The gem on a clear square, at any size.
Image draw_icon(int size)
{
    Image icon = make_image(size, size, {0, 0, 0});
    icon.alpha.assign(static_cast<std::size_t>(size) * size, 0);
    // The gem fills most of the square and sits a little low for its sparkle.
    paint_gem(icon, size * 0.5f, size * 0.54f, size * 0.9f, 0, kesbarite);
    const float s = size / 64.0f;
    const float sx = size * 0.3f;
    const float sy = size * 0.2f;
    // A four-pointed glint over the table.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = std::fabs(x + 0.5f - sx) / s;
            const float dy = std::fabs(y + 0.5f - sy) / s;
            const float star = std::fmax(0.f, 1 - dx / 9 - dy * 2.2f / 9) +
                               std::fmax(0.f, 1 - dy / 9 - dx * 2.2f / 9);
            const float amount = std::fmin(1.f, star * 1.5f);
            if (amount <= 0)
                continue;
            const std::size_t at = static_cast<std::size_t>(y) * size + x;
            const float old_alpha = icon.alpha[at] / 255.0f;
            const float new_alpha = amount + old_alpha * (1 - amount);
            icon.pixels[at] = mix(icon.pixels[at], kesbarite.sparkle, amount / new_alpha);
            icon.alpha[at] = static_cast<std::uint8_t>(std::lround(new_alpha * 255));
        }
    return icon;
}

}  // namespace

bool make_window_icons(const std::string& game_dir)
{
    std::vector<Image> icons;
    for (int size : {64, 48, 32}) {
        const Image icon = draw_icon(size);
        const std::string name = "/graphics/icon/orvandel_" + std::to_string(size) + ".png";
        if (!save_png(icon, game_dir + name))
            return false;
        icons.push_back(icon);
    }
    // The same three in one file, for the Windows build's resource 1001.
    return save_ico(icons, game_dir + "/graphics/icon/orvandel.ico");
}

bool make_page_icons(const std::string& game_dir)
{
    for (int size : {192, 512})
        if (!save_png(draw_icon(size), game_dir + "/page_icons/orvandel_" + std::to_string(size) + ".png"))
            return false;
    return true;
}
