#include "maze/frame_pace.h"

#include "core/quit.h"
#include "platform/time.h"

void pace_frame(std::uint32_t frame_start)
{
    for (;;) {
        if (pump_into_quit() == -1)
            break;
        // Unsigned difference, so the clock's wrap-around cannot stall a frame.
        if (static_cast<std::uint32_t>(clock_ms()) - frame_start > frame_floor_ms)
            break;
    }
}
