#include "core/random.h"

#include <cstdint>

namespace {

// x[i] = x[i - 31] + x[i - 3] (mod 2^32), each draw the sum without its lowest bit. The
// 31 words are filled from the seed by the minimal standard generator (16807 x mod 2^31 - 1)
// and the first 310 sums thrown away, so that seeds close together part at once.
constexpr int state_words = 31;
constexpr int separation = 3;
constexpr int discarded_draws = 10 * state_words;

std::uint32_t state[state_words];
int front = separation;
int rear = 0;
// Draws before any seed come from seed 1, as the C library's do.
bool own_seeded = false;
void own_seed(unsigned seed);

int own_draw()
{
    if (!own_seeded)
        own_seed(1);
    state[front] += state[rear];
    const std::uint32_t value = state[front] >> 1;
    front = (front + 1) % state_words;
    rear = (rear + 1) % state_words;
    return static_cast<int>(value);
}

void own_seed(unsigned seed)
{
    // A seed of 0 would leave every word 0 and every draw with it.
    if (seed == 0)
        seed = 1;
    // Taken as a signed 32-bit value, as the C library does, so a seed of 2^31 or more
    // gives the same draws there and here.
    std::int64_t word = static_cast<std::int32_t>(static_cast<std::uint32_t>(seed));
    state[0] = static_cast<std::uint32_t>(word);
    for (int i = 1; i < state_words; ++i) {
        // 16807 word mod (2^31 - 1) by Schrage's method; truncating division, as in C.
        const std::int64_t hi = word / 127773;
        const std::int64_t lo = word % 127773;
        word = 16807 * lo - 2836 * hi;
        if (word < 0)
            word += 2147483647;
        state[i] = static_cast<std::uint32_t>(word);
    }
    front = separation;
    rear = 0;
    own_seeded = true;
    for (int i = 0; i < discarded_draws; ++i)
        own_draw();
}

int (*draw_source)() = own_draw;
void (*seed_source)(unsigned) = own_seed;

}

int random_draw() { return draw_source(); }

void random_seed(unsigned seed) { seed_source(seed); }

void set_random_source(int (*draw)(), void (*seed)(unsigned))
{
    draw_source = draw ? draw : own_draw;
    seed_source = seed ? seed : own_seed;
}
