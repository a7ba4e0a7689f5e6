#include "platform/key_table.h"
#include "platform/sdl/sdl_platform.h"

#include <array>

namespace {

struct ScanCode {
    SDL_Scancode sdl;
    int direct_input;
};

#define SCAN_CODE(scan, sdl, ...) {SDL_SCANCODE_##sdl, scan},
constexpr ScanCode table[] = {ORVANDEL_KEYS(SCAN_CODE)};
#undef SCAN_CODE

}

int direct_input_code(SDL_Scancode code)
{
    // By SDL scan code, filled once from the table.
    static const std::array<int, SDL_NUM_SCANCODES> codes = [] {
        std::array<int, SDL_NUM_SCANCODES> out{};
        for (const ScanCode& entry : table)
            out[entry.sdl] = entry.direct_input;
        return out;
    }();
    return code > SDL_SCANCODE_UNKNOWN && code < SDL_NUM_SCANCODES ? codes[code] : 0;
}
