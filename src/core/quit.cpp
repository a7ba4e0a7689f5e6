/*
 * Feeds the shared quit flag from the message pump.
 */
#include "core/quit.h"

#include "platform/window.h"

std::uint8_t quit_requested = 0;

int pump_into_quit()
{
    // Kept as int: pace_frame compares it with -1.
    const int pump = message_pump();
    quit_requested = static_cast<std::uint8_t>(pump);
    return pump;
}
