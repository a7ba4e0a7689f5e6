/*
 * Turns a seed into repeatable values in two ways. The next_ functions step Rng.state on every
 * draw, so adding or reordering draws changes the later ones. The noise functions hash lattice
 * coordinates with the seed and keep no state, so points can be sampled in any order.
 */
#include "noise.h"

#include <cmath>

// splitmix64: small, fast and the same on every machine.
static std::uint64_t next_u64(Rng& rng)
{
    std::uint64_t z = (rng.state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

float next_unit(Rng& rng)
{
    // Keeps the top 24 bits, which a float holds exactly, so the result can't round up to 1.
    return static_cast<float>(next_u64(rng) >> 40) / static_cast<float>(1 << 24);
}

float next_range(Rng& rng, float lo, float hi) { return lo + (hi - lo) * next_unit(rng); }

int next_int(Rng& rng, int lo, int hi_exclusive)
{
    // hi_exclusive must be above lo; equal bounds would divide by zero.
    return lo + static_cast<int>(next_u64(rng) % static_cast<std::uint64_t>(hi_exclusive - lo));
}

static float lattice(int x, int y, std::uint32_t seed)
{
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

float value_noise(float x, float y, std::uint32_t seed)
{
    // Floor, not truncation: x = -0.25 lies in cell -1 with tx = 0.75.
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    float tx = x - fx;
    float ty = y - fy;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const float a = lattice(ix, iy, seed);
    const float b = lattice(ix + 1, iy, seed);
    const float c = lattice(ix, iy + 1, seed);
    const float d = lattice(ix + 1, iy + 1, seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

float fractal_noise(float x, float y, int octaves, std::uint32_t seed)
{
    float sum = 0;
    float weight = 0;
    float amplitude = 1;
    for (int i = 0; i < octaves; ++i) {
        sum += value_noise(x, y, seed + 101u * i) * amplitude;
        weight += amplitude;
        amplitude *= 0.5f;
        x *= 2;
        y *= 2;
    }
    // Three octaves weigh 1 + 0.5 + 0.25 = 1.75; octaves must be at least 1.
    return sum / weight;
}
