/*
 * Checks wait_ms by the fake's microsecond clock and by the sleeps and pumps it recorded. A long
 * wait sleeps 1 ms at a time until 4 ms remain and spins through the rest; a closed window ends
 * the sleeping but never shortens the wait.
 */
#include "core/wait.h"
#include "fake_platform.h"

#include <gtest/gtest.h>

using fake::Op;

namespace {

struct Wait : ::testing::Test {
    void SetUp() override { fake::reset(); }
};

TEST_F(Wait, LastsAtLeastItsTimeAndSleepsOnlyWhileMoreThanFourMsRemain)
{
    struct Case {
        int ms;
        bool sleeps;
    };
    const Case cases[] = {{1, false}, {4, false}, {5, true}, {512, true}, {1024, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ms);
        fake::reset();
        const std::int64_t start = fake::state().now_us;
        wait_ms(c.ms);
        const std::int64_t elapsed = fake::state().now_us - start;
        EXPECT_GE(elapsed, 1000LL * c.ms);
        // It spins the last stretch, so it overshoots by no more than a clock read or a sleep.
        EXPECT_LT(elapsed, 1000LL * c.ms + 1100);
        const std::vector<fake::Call> sleeps = fake::calls_of(Op::sleep);
        EXPECT_EQ(!sleeps.empty(), c.sleeps);
        for (const fake::Call& s : sleeps) {
            EXPECT_EQ(s.value, 1);
            // A 5 ms wait may start a sleep only in its first 1000 us.
            EXPECT_LT(s.time_us - start, 1000LL * c.ms - 4000) << "slept inside the last 4 ms";
        }
        // Every sleep is followed by a pump; one pump comes before the first sleep.
        EXPECT_EQ(fake::state().pumps, c.sleeps ? static_cast<long long>(sleeps.size()) + 1 : 0);
    }
}

TEST_F(Wait, ClosedWindowSpinsOutTheRestWithoutSleeping)
{
    fake::state().close_at_us = 100000;
    wait_ms(512);
    EXPECT_GE(fake::state().now_us, 512000);
    // The closing shows only at the next pump, so one sleep may still start up to 1 ms late.
    for (const fake::Call& s : fake::calls_of(Op::sleep))
        EXPECT_LE(s.time_us, 100000 + 1000);
    // Without a sleep before the closing, the loop above would check nothing.
    EXPECT_FALSE(fake::calls_of(Op::sleep).empty());
}

TEST_F(Wait, WindowAlreadyClosedNeverSleeps)
{
    fake::state().window_open = false;
    wait_ms(1024);
    EXPECT_GE(fake::state().now_us, 1024000);
    EXPECT_TRUE(fake::calls_of(Op::sleep).empty());
    // This one pump is what tells the wait that the window is closed.
    EXPECT_EQ(fake::state().pumps, 1);
}

}
