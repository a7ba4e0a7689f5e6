#include "core/random.h"

#include <cstdlib>

namespace {
int c_draw() { return std::rand(); }
void c_seed(unsigned seed) { std::srand(seed); }
int (*draw_source)() = c_draw;
void (*seed_source)(unsigned) = c_seed;
}

int random_draw() { return draw_source(); }

void random_seed(unsigned seed) { seed_source(seed); }

void set_random_source(int (*draw)(), void (*seed)(unsigned))
{
    draw_source = draw ? draw : c_draw;
    seed_source = seed ? seed : c_seed;
}
