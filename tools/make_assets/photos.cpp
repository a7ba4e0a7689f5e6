// The three pictures the menus show stretched to 320 x 240, painted from noise and
// silhouettes: a castle at dusk, a road into the hills, a heap of kesbarite.

#include "gem.h"
#include "image.h"
#include "make_assets.h"
#include "noise.h"
#include "paint.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const int width = 320;
const int height = 240;
const int jpeg_quality = 92;

// ---- Title: a castle on a far hill at dusk, a lake and firs in front ----

const float dusk_horizon = 150;
const float sun_x = 150;
const float sun_y = 128;

Rgb dusk_sky(float y)
{
    const Rgb stops[] = {{16, 14, 48}, {44, 30, 88}, {110, 56, 116}, {206, 96, 104}, {248, 150, 92}, {252, 196, 120}};
    return gradient(stops, 6, y / dusk_horizon);
}

float far_ridge(float x)
{
    // Ridged noise gives sharp peaks rather than soft bumps.
    const float n = 1 - std::fabs(fractal_noise(x / 60.0f, 3.5f, 4, 41) * 2 - 1);
    // A saddle where the sun goes down.
    const float saddle = 1 - 0.7f * std::exp(-std::pow((x - sun_x) / 30.0f, 2.0f));
    return 150 - (34 * n * n + 6 * value_noise(x / 14.0f, 1, 42)) * saddle;
}

float castle_hill(float x)
{
    return 160 - 26 * std::exp(-std::pow((x - 232) / 52.0f, 2.0f)) -
           4 * value_noise(x / 9.0f, 2, 43);
}

// Where the near banks begin; the lake shows between them.
float left_bank(float x) { return 176 + 70 * std::pow(std::max(0.0f, x) / 150.0f, 2.0f); }
float right_bank(float x) { return 176 + 70 * std::pow(std::max(0.0f, 330 - x) / 140.0f, 2.0f); }
float bank_top(float x)
{
    return std::min(left_bank(x), right_bank(x)) - 3 * value_noise(x / 5.0f, 3, 44);
}

void paint_castle(Image& img, Rgb stone, Rgb rim, Rgb window)
{
    struct Block {
        int left, top, right;
    };
    // Towers and walls standing on the hill, left to right.
    const int ground = 146;
    const Block blocks[] = {{206, 116, 214}, {214, 126, 223}, {223, 110, 243}, {243, 124, 249}, {249, 113, 257}, {229, 94, 237}};
    for (const Block& b : blocks) {
        fill_rect(img, b.left, b.top, b.right - b.left, ground - b.top, stone);
        // Battlements: two pixels up, one gap.
        for (int x = b.left; x < b.right; x += 3)
            fill_rect(img, x, b.top - 2, 2, 2, stone);
        // The sun is to the left: a thin warm edge on each left side.
        fill_rect(img, b.left, b.top - 2, 1, ground - b.top + 2, rim);
    }
    // Pointed roofs on the three towers, and a pennant on the keep.
    fill_triangle(img, 204.5f, 116, 210, 100, 215.5f, 116, stone);
    fill_triangle(img, 247.5f, 113, 253, 98, 258.5f, 113, stone);
    fill_triangle(img, 227.5f, 94, 233, 74, 238.5f, 94, stone);
    fill_rect(img, 233, 68, 1, 7, stone);
    fill_rect(img, 234, 68, 4, 2, {180, 40, 56});
    // Lit windows.
    const int windows[][2] = {{209, 122}, {232, 100}, {226, 118}, {238, 118}, {252, 119}, {232, 128}, {218, 132}, {252, 130}, {209, 134}};
    for (const auto& w : windows)
        fill_rect(img, w[0], w[1], 1, 2, window);
}

void paint_title(Image& img)
{
    // Sky, stars, the setting sun and the clouds it lights from below.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            put_pixel(img, x, y, dusk_sky(y + 4 * value_noise(x / 40.0f, y / 40.0f, 1)));
    Rng rng = {2024};
    for (int i = 0; i < 110; ++i) {
        const int x = next_int(rng, 0, width);
        const int y = next_int(rng, 0, 80);
        const float brightness = next_range(rng, 0.3f, 1.0f) * (1 - y / 90.0f);
        blend_pixel(img, x, y, {255, 246, 230}, brightness);
        if (brightness > 0.8f)
            add_glint(img, x + 0.5f, y + 0.5f, 3, {200, 200, 255}, 0.5f);
    }
    add_glow(img, sun_x, sun_y, 22, {255, 170, 100}, 0.45f);
    fill_disc(img, sun_x, sun_y, 9, {255, 236, 184}, {255, 250, 226}, 0.6f);
    for (int y = 20; y < 140; ++y)
        for (int x = 0; x < width; ++x) {
            const float band = smoothstep(20, 50, y) * (1 - smoothstep(100, 138, y));
            const float d = fractal_noise(x / 64.0f, y / 13.0f, 5, 7);
            const float cover = smoothstep(0.5f, 0.68f, d) * band;
            if (cover <= 0)
                continue;
            // Undersides catch the sun: brighter where the cloud thins just below.
            const float below = fractal_noise(x / 64.0f, (y + 3) / 13.0f, 5, 7);
            const float lit = std::clamp((d - below) * 8 + 0.2f, 0.0f, 1.0f);
            const float near_sun = 1 - std::fabs(x - sun_x) / 240.0f;
            const float warmth = std::clamp((y - 20) / 110.0f + near_sun * 0.3f, 0.0f, 1.0f);
            const Rgb shade = mix({70, 48, 100}, {170, 80, 110}, warmth);
            const Rgb light = mix({200, 110, 150}, {255, 190, 130}, warmth);
            blend_pixel(img, x, y, mix(shade, light, lit), cover * 0.9f);
        }
    // Far mountains, hazy with the evening, their peaks caught by the last light.
    for (int x = 0; x < width; ++x) {
        const float ridge = far_ridge(x + 0.5f);
        for (int y = static_cast<int>(ridge); y < height; ++y) {
            const float depth = (y - ridge) / 40.0f;
            Rgb c = mix({120, 74, 126}, {74, 46, 96}, std::min(1.0f, depth));
            c = mix(c, dusk_sky(dusk_horizon), 0.25f);
            if (y - ridge < 1.5f && far_ridge(x - 1.5f) > ridge - 0.2f)
                c = mix(c, {240, 150, 120}, 0.4f);
            put_pixel(img, x, y, c);
        }
    }
    // The castle's hill, then the castle itself.
    for (int x = 0; x < width; ++x)
        for (int y = static_cast<int>(castle_hill(x + 0.5f)); y < height; ++y) {
            const float n = fractal_noise(x / 8.0f, y / 8.0f, 3, 9);
            put_pixel(img, x, y, scale({56, 38, 78}, 0.85f + 0.3f * n));
        }
    paint_castle(img, {40, 28, 60}, {150, 84, 96}, {255, 206, 120});
    // The lake: the sky again, upside down, broken by ripples and a path of sunlight.
    const int shore = 166;
    for (int y = shore; y < height; ++y) {
        const float ripple_depth = (y - shore) / 74.0f;
        for (int x = 0; x < width; ++x) {
            const float wobble =
                (value_noise(x / 30.0f, y / 1.5f, 11) - 0.5f) * 6 * (0.3f + ripple_depth);
            const int mirror_y = std::clamp(2 * shore - y + static_cast<int>(wobble), 0, shore - 1);
            Rgb c = scale(get_pixel(img, x, mirror_y), 0.62f);
            c = mix(c, {30, 24, 60}, ripple_depth * 0.5f);
            const float streak = std::exp(-std::pow((x - sun_x) / (6 + 26 * ripple_depth), 2.0f));
            const float sparkle = value_noise(x / 2.0f, y / 1.0f, 12);
            if (sparkle > 0.6f)
                c = mix(c, {255, 200, 140}, streak * (sparkle - 0.6f) * 2.2f);
            if (value_noise(x / 7.0f, y / 0.8f, 13) > 0.82f)
                c = mix(c, {200, 120, 140}, 0.25f);
            put_pixel(img, x, y, c);
        }
    }
    // A pale line where the water meets the far shore.
    for (int x = 0; x < width; ++x)
        blend_pixel(img, x, shore, {230, 150, 130}, 0.35f);
    // Near banks and firs in silhouette frame the view.
    const Rgb night = {20, 16, 34};
    for (int x = 0; x < width; ++x)
        for (int y = static_cast<int>(bank_top(x + 0.5f)); y < height; ++y) {
            const float n = fractal_noise(x / 6.0f, y / 6.0f, 3, 14);
            put_pixel(img, x, y, scale(night, 0.8f + 0.5f * n));
        }
    const float firs[][2] = {{8, 96}, {26, 74}, {44, 58}, {60, 40}, {316, 104}, {296, 84}, {280, 62}, {266, 44}};
    for (int i = 0; i < 8; ++i) {
        const float x = firs[i][0];
        draw_fir(img, x, bank_top(x) + 4, firs[i][1], scale(night, 0.9f), 20 + i);
    }
}

// ---- Course selection: a country road winding away over green hills ----

const float day_horizon = 92;

// The crest lines of the three hill ranges, far to near.
float hill_crest(int range, float x)
{
    switch (range) {
    case 0:
        return 90 - 10 * fractal_noise(x / 50.0f, 0.5f, 3, 51);
    case 1:
        return 112 - 16 * std::sin(x / 53.0f + 0.8f) - 8 * fractal_noise(x / 30.0f, 1.5f, 3, 52);
    default:
        return 138 - 14 * std::sin(x / 70.0f + 2.4f) - 6 * fractal_noise(x / 25.0f, 2.5f, 3, 53);
    }
}

// The road as spans: (centre, half width) at a row, from its near end up to a crest.
struct RoadSpan {
    float centre, half_width;
};

RoadSpan near_road(float y)
{
    // s runs from 0 at the crest of the near hill to 1 at the bottom of the picture.
    const float s = std::clamp((y - 118) / (height - 118.0f), 0.0f, 1.0f);
    return {178 - 34 * s + 30 * std::sin(s * 4.2f) * s, 2 + 74 * std::pow(s, 1.6f)};
}

RoadSpan far_road(float y)
{
    // The road shows again, small, climbing the middle hill to its crest.
    const float s = std::clamp((y - 98) / 40.0f, 0.0f, 1.0f);
    return {196 - 14 * s + 6 * std::sin(s * 5), 0.8f + 5 * s};
}

void paint_road(Image& img, float top, float bottom, RoadSpan (*road)(float), unsigned seed)
{
    for (int y = static_cast<int>(top); y < static_cast<int>(bottom); ++y) {
        const RoadSpan span = road(y + 0.5f);
        for (int x = static_cast<int>(span.centre - span.half_width - 2);
             x <= static_cast<int>(span.centre + span.half_width + 2); ++x) {
            const float across = (x + 0.5f - span.centre) / span.half_width;
            // Grass nibbles at the verges.
            const float edge = 1 - 0.12f * value_noise(x / 2.0f, y / 2.0f, seed);
            if (std::fabs(across) > edge)
                continue;
            const float n = value_noise(x / 1.5f, y / 1.5f, seed + 1);
            Rgb c = scale({198, 172, 124}, 0.88f + 0.2f * n);
            // Two wheel ruts and a strip of grass between them.
            const float rut = std::fabs(std::fabs(across) - 0.5f);
            if (rut < 0.1f)
                c = scale(c, 0.82f);
            if (std::fabs(across) < 0.12f && span.half_width > 8)
                c = mix(c, {104, 150, 64}, 0.7f);
            put_pixel(img, x, y, c);
        }
    }
}

void draw_tree(Image& img, float x, float base, float size, unsigned seed)
{
    fill_rect(img, static_cast<int>(x - size * 0.08f), static_cast<int>(base - size * 0.5f),
              std::max(1, static_cast<int>(size * 0.16f)), static_cast<int>(size * 0.5f),
              {86, 62, 44});
    Rng rng = {seed};
    for (int i = 0; i < 5; ++i) {
        const float dx = next_range(rng, -0.3f, 0.3f) * size;
        const float dy = next_range(rng, -0.25f, 0.15f) * size;
        fill_disc(img, x + dx, base - size * 0.75f + dy, size * next_range(rng, 0.28f, 0.38f),
                  {46, 96, 44}, {120, 176, 72}, 0.8f);
    }
}

void paint_course(Image& img)
{
    // A clear sky with fair-weather clouds.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Rgb stops[] = {{70, 128, 208}, {124, 174, 230}, {206, 228, 244}};
            put_pixel(img, x, y, gradient(stops, 3, y / day_horizon));
        }
    for (int y = 4; y < 80; ++y)
        for (int x = 0; x < width; ++x) {
            const float band = smoothstep(4, 20, y) * (1 - smoothstep(50, 80, y));
            const float d = fractal_noise(x / 46.0f, y / 20.0f, 5, 61);
            const float cover = smoothstep(0.52f, 0.62f, d) * band;
            if (cover <= 0)
                continue;
            const float below = fractal_noise(x / 46.0f, (y + 4) / 20.0f, 5, 61);
            const float shade = std::clamp((below - d) * 6 + 0.2f, 0.0f, 1.0f);
            blend_pixel(img, x, y, mix({252, 252, 250}, {178, 190, 214}, shade), cover);
        }
    // Blue mountains far off, then three ranges of hills, each nearer one greener.
    for (int x = 0; x < width; ++x) {
        const float peaks = 1 - std::fabs(fractal_noise(x / 70.0f, 9, 4, 62) * 2 - 1);
        const float ridge = 86 - 22 * peaks * peaks;
        for (int y = static_cast<int>(ridge); y < height; ++y)
            put_pixel(img, x, y, mix({148, 168, 206}, {170, 190, 220}, (y - ridge) / 20.0f));
    }
    const Rgb hill_colours[3][2] = {{{136, 172, 136}, {120, 160, 116}},
                                    {{104, 160, 80}, {80, 136, 62}},
                                    {{112, 172, 70}, {70, 130, 46}}};
    for (int range = 0; range < 3; ++range) {
        for (int x = 0; x < width; ++x) {
            const float crest = hill_crest(range, x + 0.5f);
            for (int y = static_cast<int>(crest); y < height; ++y) {
                const float depth = std::min(1.0f, (y - crest) / 40.0f);
                Rgb c = mix(hill_colours[range][0], hill_colours[range][1], depth);
                // Meadows of lighter and darker green, wider than tall as they recede.
                const float cells = 12.0f + 16 * range;
                const float patch = value_noise(x / cells, y / (cells * 0.35f), 70 + range);
                c = scale(c, 0.92f + 0.16f * patch);
                const float grain = fractal_noise(x / 3.0f, y / 2.0f, 2, 80 + range);
                c = scale(c, 0.94f + 0.12f * grain);
                // Sunlit crests.
                if (y - crest < 2)
                    c = mix(c, {200, 220, 140}, 0.35f);
                put_pixel(img, x, y, c);
            }
        }
        if (range == 1) {
            paint_road(img, 98, 140, far_road, 90);
            for (int i = 0; i < 9; ++i) {
                const float x = 24 + i * 34 + 10 * value_noise(i, 0, 91);
                if (std::fabs(x - 190) > 14)
                    draw_tree(img, x, hill_crest(1, x) + 6 + 10 * value_noise(i, 1, 92), 9, 93 + i);
            }
        }
    }
    paint_road(img, 118, height, near_road, 94);
    // Trees along the near hill, larger the nearer they stand, and two framing the view.
    const float trees[][3] = {{60, 150, 16}, {92, 146, 13}, {250, 150, 18}, {286, 160, 22}, {120, 140, 10}};
    for (int i = 0; i < 5; ++i)
        draw_tree(img, trees[i][0], trees[i][1], trees[i][2], 100 + i);
    draw_tree(img, 14, 250, 90, 110);
    draw_tree(img, 318, 256, 76, 111);
    // Wild flowers in the near grass.
    Rng rng = {120};
    for (int i = 0; i < 140; ++i) {
        const int x = next_int(rng, 0, width);
        const int y = next_int(rng, 170, height);
        const RoadSpan span = near_road(y);
        if (std::fabs(x - span.centre) < span.half_width + 3)
            continue;
        const Rgb petals[] = {{250, 240, 120}, {246, 246, 236}, {236, 140, 170}};
        put_pixel(img, x, y, petals[i % 3]);
    }
}

// ---- Records: a glittering heap of kesbarite on dark velvet ----

float heap_top(float x)
{
    return 250 - 158 * std::exp(-std::pow((x - 160) / 92.0f, 2.0f)) -
           8 * value_noise(x / 20.0f, 0, 130);
}

struct PlacedGem {
    float x, y, size, angle, lean;
};

void paint_records(Image& img)
{
    // Velvet: deep violet, darker to the edges, with soft folds.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float d = std::hypot((x - 160) / 200.0f, (y - 130) / 160.0f);
            const float sway = 2 * value_noise(x / 40.0f, y / 60.0f, 131);
            const float fold = 0.85f + 0.15f * std::sin(x / 17.0f + sway);
            put_pixel(img, x, y, scale(mix({58, 30, 84}, {12, 8, 26}, std::min(1.0f, d)), fold));
        }
    add_glow(img, 160, 140, 60, {170, 90, 220}, 0.35f);
    // Gems from the back of the heap to the front, larger and brighter near by.
    Rng rng = {140};
    std::vector<PlacedGem> gems;
    for (int i = 0; i < 900; ++i) {
        const float x = next_range(rng, -10, width + 10);
        const float top = heap_top(x);
        if (top > height + 4)
            continue;
        const float y = next_range(rng, top + 4, height + 10);
        const float size = 10 + 14 * (y - 90) / 160.0f + next_range(rng, -3, 5);
        gems.push_back({x, y, size, next_range(rng, -3.14f, 3.14f), next_range(rng, -0.7f, 0.9f)});
    }
    std::sort(gems.begin(), gems.end(), [](const PlacedGem& a, const PlacedGem& b) {
        return a.y < b.y || (a.y == b.y && a.x < b.x);
    });
    for (const PlacedGem& g : gems) {
        // Lit from the upper left; gems deep in the heap sit in its shadow.
        const float towards_light = 1 - std::hypot(g.x - 110, g.y - 60) / 320.0f;
        const float depth = std::clamp((g.y - heap_top(g.x)) / 120.0f, 0.0f, 1.0f);
        const float brightness = 0.7f + 0.5f * towards_light - 0.15f * depth;
        paint_gem(img, g.x, g.y, g.size, g.angle, shifted_gem(kesbarite, g.lean, brightness));
    }
    // Glints on the brightest faces.
    Rng glints = {150};
    for (int i = 0; i < 56; ++i) {
        const PlacedGem& g = gems[next_int(glints, gems.size() / 4, gems.size())];
        const float reach = next_range(glints, 4, 11);
        add_glint(img, g.x - g.size * 0.15f, g.y - g.size * 0.2f, reach, {255, 236, 255}, 0.95f);
    }
}

}  // namespace

bool make_photos(const std::string& game_dir)
{
    Image title = make_image(width, height, {0, 0, 0});
    paint_title(title);
    Image course = make_image(width, height, {0, 0, 0});
    paint_course(course);
    Image records = make_image(width, height, {0, 0, 0});
    paint_records(records);
    const std::string folder = game_dir + "/graphics/system/";
    return save_jpg(title, folder + "4446909.jpg", jpeg_quality) &&
           save_jpg(course, folder + "4030539.jpg", jpeg_quality) &&
           save_jpg(records, folder + "2894123.jpg", jpeg_quality);
}
