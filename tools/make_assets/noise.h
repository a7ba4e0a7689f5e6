#pragma once
// Seeded randomness for the painter and the synthesiser: the same seed, the same picture.

#include <cstdint>

struct Rng {
    std::uint64_t state;
};

// 0 <= result < 1.
float next_unit(Rng& rng);
// lo <= result < hi.
float next_range(Rng& rng, float lo, float hi);
int next_int(Rng& rng, int lo, int hi_exclusive);

// Smooth value noise in 0..1 on a lattice of unit cells; seed picks the field.
float value_noise(float x, float y, std::uint32_t seed);
// Octaves of value noise, each twice as fine and half as strong; 0..1.
float fractal_noise(float x, float y, int octaves, std::uint32_t seed);
