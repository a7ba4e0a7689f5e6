#include "core/random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

struct Random_ : ::testing::Test {
    void SetUp() override { set_random_source(nullptr, nullptr); }
    void TearDown() override { set_random_source(nullptr, nullptr); }
};

// The draws the game made on Linux before it had a generator of its own, so every maze a
// seed gave there stays the same maze.
TEST_F(Random_, DrawsEqualTheGnuCLibrarysRand)
{
#if defined(__GLIBC__)
    // Seeds at the edges of the seeding arithmetic (0 taken as 1, the largest positive, one
    // that is negative as a signed word) and a time of day as the game seeds with.
    const unsigned seeds[] = {0u, 1u, 42u, 12345u, 2147483647u, 0xFFFFFFFFu, 1797530000u};
    for (unsigned seed : seeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        random_seed(seed);
        std::srand(seed);
        for (int i = 0; i < 1000; ++i) {
            ASSERT_EQ(random_draw(), std::rand()) << "draw " << i;
        }
    }
#else
    GTEST_SKIP() << "this C library's rand is another generator; the pinned draws test stands for it";
#endif
}

// The same draws on every port: the first ones of the GNU C library for two seeds, and one far on.
TEST_F(Random_, DrawsArePinnedOnEveryPort)
{
    struct Case {
        unsigned seed;
        int first[5];
    };
    const Case cases[] = {
        {42u, {71876166, 708592740, 1483128881, 907283241, 442951012}},
        {0xFFFFFFFFu, {254925627, 1205188300, 366127624, 1401405153, 76053476}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("seed " + std::to_string(c.seed));
        random_seed(c.seed);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(random_draw(), c.first[i]) << "draw " << i;
    }
    random_seed(42);
    for (int i = 0; i < 9999; ++i)
        (void)random_draw();
    EXPECT_EQ(random_draw(), 48510282) << "draw 9999 of seed 42";
}

int seven() { return 7; }
void ignore_seed(unsigned) {}

TEST_F(Random_, ClearingAScriptedSourcePutsTheGamesGeneratorBack)
{
    set_random_source(seven, ignore_seed);
    random_seed(42);
    EXPECT_EQ(random_draw(), 7);
    set_random_source(nullptr, nullptr);
    random_seed(42);
    EXPECT_EQ(random_draw(), 71876166);
}

}
