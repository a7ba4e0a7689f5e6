#include "platform/port.h"

#include <SDL.h>

namespace {

extern "C" void discard_alsa_report(const char*, int, const char*, int, const char*, ...) { }

}

// ALSA reports to stderr on its own, on a machine without a sound card for instance. Looked
// up at run time: the game does not link ALSA, SDL loads it when it plays through it.
void quiet_sound_library()
{
    using SetHandler = int (*)(void (*)(const char*, int, const char*, int, const char*, ...));
    // Kept loaded: the handler stays installed for the life of the process.
    static void* alsa = SDL_LoadObject("libasound.so.2");
    if (!alsa)
        return;
    if (auto set_handler = reinterpret_cast<SetHandler>(SDL_LoadFunction(alsa, "snd_lib_error_set_handler")))
        set_handler(discard_alsa_report);
}
