// The browser's clock and sleep. Sleeping hands the thread back to the page until the
// time is up, so keys, pads and the records' storage go on meanwhile.
#include "platform/port.h"
#include "platform/time.h"
#include "platform/web/web_platform.h"

#include <emscripten.h>

namespace {

const double start_ms = emscripten_get_now();
constexpr int shortest_sleep_ms = 16;

}

std::int64_t clock_us() { return static_cast<std::int64_t>((emscripten_get_now() - start_ms) * 1000.0); }

std::int32_t clock_ms() { return static_cast<std::int32_t>(clock_us() / 1000); }

void sleep_ms(int ms)
{
    if (ms <= 0)
        return;
    // A browser wakes a sleeper 4 ms later at the soonest anyway; polling sleeps of a
    // millisecond or so (a menu waiting for a key) are stretched to a display frame, which
    // a player cannot tell apart and which leaves the processor a quarter of the wake-ups.
    emscripten_sleep(static_cast<unsigned>(ms < shortest_sleep_ms ? shortest_sleep_ms : ms));
    page_has_run();
}
