// The browser's pacing: a frame waits for the page's next animation frame, and a pump
// that has not let the browser run for a while yields to it, since a page only receives
// its keys, pads and timers while the game's code is not running.
#include "platform/sdl/sdl_platform.h"
#include "platform/time.h"
#include "platform/web/web_platform.h"

#include <emscripten.h>

namespace {

// Longer than the time between two animation frames, so a game that presents its
// frames never yields twice for one.
constexpr std::int64_t yield_interval_us = 20000;
// More pumps than a frame's input tests make (about a dozen): past this, a loop is
// polling the clock, and a millisecond's sleep serves it as well as spinning would.
constexpr int polling_pumps = 32;

std::int64_t last_yield_us = 0;
int pumps_since_yield = 0;

// Also counts the frames, for anyone measuring the page.
// clang-format off
EM_ASYNC_JS(void, animation_frame, (), {
    Module['framesPresented'] = (Module['framesPresented'] || 0) + 1;
    await new Promise(resolve => requestAnimationFrame(resolve));
});
// clang-format on

}

void page_has_run()
{
    last_yield_us = clock_us();
    pumps_since_yield = 0;
}

void restart_frame_pacing() { page_has_run(); }

// The browser shows the canvas at its own refresh; a hidden page waits here until shown.
void wait_for_next_frame(bool)
{
    animation_frame();
    page_has_run();
}

void let_system_run()
{
    if (++pumps_since_yield >= polling_pumps) {
        emscripten_sleep(1);
        page_has_run();
    } else if (clock_us() - last_yield_us >= yield_interval_us) {
        emscripten_sleep(0);
        page_has_run();
    }
}
