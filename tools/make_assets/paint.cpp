/*
 * Paints shapes straight into an Image by walking the pixels around each one and, for all but the
 * firs, testing pixel centres, hence the + 0.5 offsets. Glows and glints go through add_light,
 * which clips to the image and only brightens; triangles and firs overwrite, and discs blend by
 * coverage. Those three hand put_pixel and blend_pixel coordinates that may lie off the image.
 * Later strokes cover or light earlier ones, so callers paint from back to front.
 */
#include "paint.h"

#include "noise.h"

#include <algorithm>
#include <cmath>

float smoothstep(float edge0, float edge1, float x)
{
    // The edges must differ. With 20 and 50, x = 30 gives t = 1/3 and a result of about 0.26.
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

Rgb gradient(const Rgb* stops, int count, float t)
{
    t = std::clamp(t, 0.0f, 1.0f) * (count - 1);
    // Needs two stops or more. At t = 1 with six stops, t becomes 5 and i is held at 4, so stops[i
    // + 1] stays in the array and the mix lands fully on the last stop.
    const int i = std::min(static_cast<int>(t), count - 2);
    return mix(stops[i], stops[i + 1], t - i);
}

static void add_light(Image& image, int x, int y, Rgb colour, float amount)
{
    if (x < 0 || y < 0 || x >= image.width || y >= image.height || amount <= 0)
        return;
    Rgb& p = image.pixels[static_cast<std::size_t>(y) * image.width + x];
    // Screen blend: light adds up but never burns past white.
    auto screen = [amount](std::uint8_t a, std::uint8_t b) {
        // For example a = 100, b = 200 and amount 0.5 give 255 * (1 - (155/255)^2), which rounds
        // to 161.
        const float fa = a / 255.0f;
        const float fb = b / 255.0f * std::min(amount, 1.0f);
        return static_cast<std::uint8_t>(std::lround(255 * (1 - (1 - fa) * (1 - fb))));
    };
    p = {screen(p.r, colour.r), screen(p.g, colour.g), screen(p.b, colour.b)};
}

void add_glow(Image& image, float cx, float cy, float radius, Rgb colour, float strength)
{
    // The square ends four radii out, where 1 / (1 + 16) leaves about 6% of the strength.
    const int reach = static_cast<int>(radius * 4);
    for (int y = static_cast<int>(cy) - reach; y <= static_cast<int>(cy) + reach; ++y)
        for (int x = static_cast<int>(cx) - reach; x <= static_cast<int>(cx) + reach; ++x) {
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / radius;
            add_light(image, x, y, colour, strength / (1 + d * d));
        }
}

void add_glint(Image& image, float cx, float cy, float reach, Rgb colour, float strength)
{
    const int r = static_cast<int>(reach) + 1;
    for (int y = static_cast<int>(cy) - r; y <= static_cast<int>(cy) + r; ++y)
        for (int x = static_cast<int>(cx) - r; x <= static_cast<int>(cx) + r; ++x) {
            const float dx = std::fabs(x + 0.5f - cx);
            const float dy = std::fabs(y + 0.5f - cy);
            // Thin arms along the axes that taper to nothing at reach.
            const float arm_x = std::max(0.0f, 1 - dx / reach) * std::max(0.0f, 1 - dy * 1.4f);
            // Across its axis an arm fades out within 1 / 1.4, about 0.71 of a pixel, so a glint
            // centred on a pixel has arms one pixel wide.
            const float arm_y = std::max(0.0f, 1 - dy / reach) * std::max(0.0f, 1 - dx * 1.4f);
            const float core = std::max(0.0f, 1 - std::hypot(dx, dy) / 2.5f);
            // The strongest part wins instead of the sum, so the centre, where arms and core
            // overlap, doesn't exceed strength.
            add_light(image, x, y, colour, strength * std::max({arm_x, arm_y, core}));
        }
}

void fill_triangle(Image& image, float x0, float y0, float x1, float y1, float x2, float y2,
                   Rgb colour)
{
    const int left = static_cast<int>(std::floor(std::min({x0, x1, x2})));
    const int right = static_cast<int>(std::ceil(std::max({x0, x1, x2})));
    const int top = static_cast<int>(std::floor(std::min({y0, y1, y2})));
    const int bottom = static_cast<int>(std::ceil(std::max({y0, y1, y2})));
    // The sign tells which side of the line from a to b the point lies on; zero is on the line.
    auto edge = [](float ax, float ay, float bx, float by, float px, float py) {
        return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    };
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            const float px = x + 0.5f;
            const float py = y + 0.5f;
            const float a = edge(x0, y0, x1, y1, px, py);
            const float b = edge(x1, y1, x2, y2, px, py);
            const float c = edge(x2, y2, x0, y0, px, py);
            // Accepting either sign lets the corners come in clockwise or anticlockwise order.
            if ((a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0))
                put_pixel(image, x, y, colour);
        }
}

void fill_disc(Image& image, float cx, float cy, float radius, Rgb colour, Rgb lit, float light)
{
    const int r = static_cast<int>(radius) + 2;
    for (int y = static_cast<int>(cy) - r; y <= static_cast<int>(cy) + r; ++y)
        for (int x = static_cast<int>(cx) - r; x <= static_cast<int>(cx) + r; ++x) {
            const float dx = x + 0.5f - cx;
            const float dy = y + 0.5f - cy;
            // The rim is one pixel wide: for radius 9, cover is 1 up to 8.5, 0.5 at 9 and 0 from
            // 9.5.
            const float cover = std::clamp(radius + 0.5f - std::hypot(dx, dy), 0.0f, 1.0f);
            if (cover <= 0)
                continue;
            // Brighter towards the upper left, where the light comes from.
            const float facing = std::clamp(-(dx + dy) / (radius * 1.6f), 0.0f, 1.0f);
            // The lower right half has facing 0 and keeps the plain colour; the upper left rim
            // reaches about 1.41 / 1.6 = 0.88.
            blend_pixel(image, x, y, mix(colour, lit, facing * light), cover);
        }
}

void draw_fir(Image& image, float x, float base, float height, Rgb colour, unsigned seed)
{
    const int top = static_cast<int>(base - height);
    for (int y = top; y <= static_cast<int>(base); ++y) {
        const float depth = (y - top) / height;
        // Each tier flares out and is pulled in at the next: a saw-tooth down the tree.
        const float tier = std::fmod(depth * 5.0f, 1.0f);
        // Sampled by row alone, so both sides of a row bulge equally; seed tells one fir from
        // another.
        const float ragged = value_noise(y * 0.7f, 0, seed) * 1.5f;
        // The tier factor climbs from 0.55 to nearly 1, then drops back. Multiplying by depth
        // narrows everything, raggedness included, to a point at the top.
        const float half = height * 0.22f * depth * (0.55f + 0.45f * tier) + ragged * depth;
        for (int i = static_cast<int>(std::floor(x - half)); i <= static_cast<int>(x + half); ++i)
            put_pixel(image, i, y, colour);
        put_pixel(image, static_cast<int>(x), y, colour);
    }
}
