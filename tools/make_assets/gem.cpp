#include "gem.h"

#include <cmath>

const GemColours kesbarite = {
    {{246, 214, 255}, {218, 146, 250}, {172, 88, 226}, {120, 48, 180}, {78, 26, 126}},
    {46, 14, 62},
    {252, 248, 255},
};

GemColours shifted_gem(const GemColours& base, float lean, float brightness)
{
    GemColours out = base;
    for (Rgb& c : out.facet) {
        // Pink takes red up and blue down, blue the other way; green stays.
        const float r = c.r * (1 + 0.25f * lean) * brightness;
        const float g = c.g * brightness;
        const float b = c.b * (1 - 0.2f * lean) * brightness;
        c = {static_cast<std::uint8_t>(std::fmin(250.f, r)),
             static_cast<std::uint8_t>(std::fmin(250.f, g)),
             static_cast<std::uint8_t>(std::fmin(250.f, b))};
    }
    return out;
}

namespace {

struct Point {
    float u, v;
};

// Crown: table edge on top, girdle at v = 0.32; pavilion down to the point.
const float girdle = 0.32f;
const float point_v = 0.95f;
const float table = 0.3f;

bool inside_triangle(Point p, Point a, Point b, Point c)
{
    auto side = [](Point p, Point a, Point b) {
        return (b.u - a.u) * (p.v - a.v) - (b.v - a.v) * (p.u - a.u);
    };
    const float d1 = side(p, a, b);
    const float d2 = side(p, b, c);
    const float d3 = side(p, c, a);
    const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    return !(negative && positive);
}

struct Edge {
    Point start;
    float nu, nv;  // outward unit normal
};

// The silhouette's five edges, clockwise from the table's top.
struct Silhouette {
    Edge edges[5];
};

Silhouette make_silhouette()
{
    const Point corners[5] = {{-table, 0}, {table, 0}, {0.5f, girdle}, {0, point_v}, {-0.5f, girdle}};
    Silhouette s;
    for (int i = 0; i < 5; ++i) {
        const Point a = corners[i];
        const Point b = corners[(i + 1) % 5];
        const float length = std::hypot(b.u - a.u, b.v - a.v);
        s.edges[i] = {a, (b.v - a.v) / length, -(b.u - a.u) / length};
    }
    return s;
}

const Silhouette silhouette = make_silhouette();

// Signed distance to the outline of the gem's convex silhouette, negative inside.
float silhouette_distance(float u, float v)
{
    float worst = -1e9f;
    for (const Edge& e : silhouette.edges) {
        const float d = (u - e.start.u) * e.nu + (v - e.start.v) * e.nv;
        worst = d > worst ? d : worst;
    }
    return worst;
}

}  // namespace

// The facet of a point already known to lie inside the silhouette.
static int inner_facet(float u, float v)
{
    const Point p = {u, v};
    if (v < girdle) {
        // Crown: the table brightest, the side facets shading off to the right.
        if (inside_triangle(p, {-table, 0}, {-0.5f, girdle}, {-0.25f, girdle}))
            return 2;
        if (u < 0)
            return 1;
        if (inside_triangle(p, {table, 0}, {0.25f, girdle}, {0.5f, girdle}))
            return 3;
        return 2;
    }
    // Pavilion: four facets meeting at the point.
    const float half_width = 0.5f * (point_v - v) / (point_v - girdle);
    if (half_width < 1e-6f)
        return 4;
    const float at = u / half_width;
    if (at < -0.5f)
        return 3;
    if (at < 0)
        return 1;
    if (at < 0.5f)
        return 4;
    return 5;
}

// Which facet (1-5, light to dark) covers the point of a gem one unit wide whose top
// edge lies at v = 0; 0 outside. The gem is 0.95 units tall.
static int gem_facet(float u, float v)
{
    return silhouette_distance(u, v) > 0 ? 0 : inner_facet(u, v);
}

void draw_pixel_gem(Image& image, int left, int top, int width, const GemColours& colours)
{
    // Facet per pixel centre first, then the outline round whatever was covered.
    const float unit = static_cast<float>(width - 2);
    const int height = static_cast<int>(std::ceil(point_v * unit)) + 2;
    std::vector<int> facet(static_cast<std::size_t>(width) * height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float u = (x + 0.5f - width / 2.0f) / unit;
            const float v = (y - 1 + 0.5f) / unit;
            facet[static_cast<std::size_t>(y) * width + x] = gem_facet(u, v);
        }
    auto covered = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < width && y < height &&
               facet[static_cast<std::size_t>(y) * width + x] > 0;
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int f = facet[static_cast<std::size_t>(y) * width + x];
            if (f > 0)
                put_pixel(image, left + x, top + y, colours.facet[f - 1]);
            else if (covered(x - 1, y) || covered(x + 1, y) || covered(x, y - 1) ||
                     covered(x, y + 1))
                put_pixel(image, left + x, top + y, colours.outline);
        }
}

void paint_gem(Image& image, float cx, float cy, float size, float angle,
               const GemColours& colours)
{
    const float outline = 0.9f / size;
    const float reach = size * 0.75f + 2;
    const float cs = std::cos(angle);
    const float sn = std::sin(angle);
    const int samples = 4;
    for (int y = static_cast<int>(cy - reach); y <= static_cast<int>(cy + reach); ++y)
        for (int x = static_cast<int>(cx - reach); x <= static_cast<int>(cx + reach); ++x) {
            if (x < 0 || y < 0 || x >= image.width || y >= image.height)
                continue;
            float r = 0, g = 0, b = 0;
            int hits = 0;
            for (int sy = 0; sy < samples; ++sy)
                for (int sx = 0; sx < samples; ++sx) {
                    const float px = x + (sx + 0.5f) / samples - cx;
                    const float py = y + (sy + 0.5f) / samples - cy;
                    // Into the gem's own frame, whose centre sits at v = 0.48.
                    const float u = (px * cs + py * sn) / size;
                    const float v = (-px * sn + py * cs) / size + 0.48f;
                    const float distance = silhouette_distance(u, v);
                    if (distance >= outline)
                        continue;
                    const Rgb c = distance > 0 ? colours.outline
                                               : colours.facet[inner_facet(u, v) - 1];
                    r += c.r;
                    g += c.g;
                    b += c.b;
                    ++hits;
                }
            if (hits == 0)
                continue;
            const float coverage = static_cast<float>(hits) / (samples * samples);
            const Rgb average = {static_cast<std::uint8_t>(r / hits),
                                 static_cast<std::uint8_t>(g / hits),
                                 static_cast<std::uint8_t>(b / hits)};
            const std::size_t at = static_cast<std::size_t>(y) * image.width + x;
            if (!image.alpha.empty()) {
                // Over a transparent ground the colour is the gem's own, the alpha its cover.
                const float old_alpha = image.alpha[at] / 255.0f;
                const float new_alpha = coverage + old_alpha * (1 - coverage);
                if (new_alpha > 0)
                    image.pixels[at] = mix(image.pixels[at], average, coverage / new_alpha);
                image.alpha[at] = static_cast<std::uint8_t>(std::lround(new_alpha * 255));
            } else {
                image.pixels[at] = mix(image.pixels[at], average, coverage);
            }
        }
}
