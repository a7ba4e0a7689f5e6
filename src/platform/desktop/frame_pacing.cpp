#include "platform/port.h"
#include "platform/time.h"

#include <chrono>
#include <thread>

namespace {

constexpr std::int64_t retrace_period_us = 1000000 / 60;
std::int64_t next_retrace_us = 0;

}

void restart_frame_pacing() { next_retrace_us = 0; }

void wait_for_next_frame(bool vsync)
{
    if (vsync)
        return;
    // No retrace to wait for: sleep to the next 1/60 s boundary instead.
    const std::int64_t now = clock_us();
    if (next_retrace_us <= now)
        next_retrace_us = (now / retrace_period_us + 1) * retrace_period_us;
    std::this_thread::sleep_for(std::chrono::microseconds(next_retrace_us - now));
    next_retrace_us += retrace_period_us;
}

// SDL reads the desktop's events itself; nothing has to be let through.
void let_system_run() { }
