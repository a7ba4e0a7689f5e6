// The browser's pacing: a frame waits for the page's next animation frame (a still one for
// input), and a pump that has not let the browser run for a while yields to it, since a
// page only receives its keys, pads and timers while the game's code is not running.
#include "platform/sdl/sdl_platform.h"
#include "platform/time.h"
#include "platform/web/web_platform.h"

#include <emscripten.h>

// The waits and the page's state, in library_frame_pacing.js.
extern "C" {
// Until the page's next animation frame when changed (or hidden), else wait_ms on a timer.
void next_frame(int changed, double wait_ms);
// Until the page's next key, click, touch or change of focus, or ms.
void rest_until_input(int ms);
int page_hidden();
// Counts a frame presented, for anyone measuring the page.
void count_frame();
}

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
// How long a wait for input rests when nothing wakes it: short enough for what the page
// does not announce (a window brought back, a file stored), long enough that a waiting
// menu costs the processor next to nothing.
constexpr int input_rest_ms = 100;
// Frames in a row that changed nothing, with nothing held, before the frames rest until
// input: half a second, longer than any count of frames the game keeps between a
// player's moves, so a still maze behaves as before and only stops costing the processor.
constexpr int still_frames_before_rest = 30;

int still_frames = 0;
// When the next frame is due, on the display's cadence.
double due_ms = 0;

}

void page_has_run()
{
    last_yield_us = clock_us();
    pumps_since_yield = 0;
}

void restart_frame_pacing()
{
    still_frames = 0;
    due_ms = emscripten_get_now();
    page_has_run();
}

// The browser shows the canvas at its own refresh; a hidden page waits here until shown. A
// frame that has stood still for a while, with nothing held, waits for input instead: the
// player's next key wakes it at once, sooner than the next frame would have come.
void wait_for_next_frame(bool)
{
    count_frame();
    const bool changed = last_frame_changed();
    // A key, button or pad held (the touch controls press keys) may change the frame at any
    // moment.
    still_frames = changed || input_held() != 0 ? 0 : still_frames + 1;
    if (still_frames > still_frames_before_rest && !page_hidden()) {
        rest_until_input(input_rest_ms);
    } else {
        due_ms += display_frame_ms;
        const double now = emscripten_get_now();
        next_frame(changed ? 1 : 0, due_ms > now ? due_ms - now : 0);
    }
    // Behind by more than a frame (a rest, a busy page): the cadence starts afresh.
    const double now = emscripten_get_now();
    if (now - due_ms > display_frame_ms)
        due_ms = now;
    page_has_run();
}

void rest_for_input()
{
    rest_until_input(input_rest_ms);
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
