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

// The display's frame, when the browser knows no other.
constexpr double display_frame_ms = 1000.0 / 60;

// A frame that changed the canvas waits for the browser's next animation frame. One that
// changed nothing (a maze with the walker standing) waits on a timer to when that frame
// would come: animation frames asked for keep the browser drawing every one of them,
// whether anything changed or not. A hidden page waits for animation frames all the same,
// which do not come until it is shown. Also counts the frames, for anyone measuring the
// page.
// clang-format off
EM_ASYNC_JS(void, next_frame, (int changed, double wait_ms), {
    Module['framesPresented'] = (Module['framesPresented'] || 0) + 1;
    if (changed || document.hidden)
        await new Promise(resolve => requestAnimationFrame(resolve));
    else
        await new Promise(resolve => setTimeout(resolve, wait_ms));
});
// clang-format on

double last_frame_ms = 0;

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
    const double now = emscripten_get_now();
    const double due = last_frame_ms + display_frame_ms;
    next_frame(last_frame_changed() ? 1 : 0, due > now ? due - now : 0);
    last_frame_ms = emscripten_get_now();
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
