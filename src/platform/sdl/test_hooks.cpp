/*
 * Reads pixels back through the shared renderer, reports window state, counters and the messages
 * told, and can make later window openings fail.
 */
#include "platform/sdl/test_hooks.h"

#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/window_state.h"

#include <SDL_mixer.h>

// Reads whichever render target is set: the screen texture while a frame is drawn, the window once
// read_window has switched to it.
std::vector<std::uint32_t> read_screen()
{
    std::vector<std::uint32_t> pixels;
    if (!shown.renderer)
        return pixels;
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(shown.renderer, &width, &height);
    pixels.resize(static_cast<std::size_t>(width) * height);
    if (SDL_RenderReadPixels(shown.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) != 0)
        pixels.clear();
    // Drops the alpha byte: 0xFF102030 becomes 0x102030.
    for (std::uint32_t& p : pixels)
        p &= 0xFFFFFF;
    return pixels;
}

std::vector<std::uint32_t> read_window(int& width, int& height)
{
    width = 0;
    height = 0;
    if (!shown.renderer)
        return {};
    SDL_SetRenderTarget(shown.renderer, nullptr);
    std::vector<std::uint32_t> pixels = read_screen();
    SDL_GetRendererOutputSize(shown.renderer, &width, &height);
    // Only after the size is read, since that follows the target; later draws must land in the
    // screen again.
    SDL_SetRenderTarget(shown.renderer, shown.screen);
    if (pixels.empty())
        width = height = 0;
    return pixels;
}

bool presents_wait_for_vsync() { return shown.vsync; }

// The mixer says paused for music that was never started too: only an open device counts.
bool music_paused() { return Mix_QuerySpec(nullptr, nullptr, nullptr) > 0 && Mix_PausedMusic() == 1; }

int text_rasterisations() { return text_rasterisations_made; }

int window_raises() { return shown.raises; }

// open_window checks this before it creates anything; a window already open stays.
void refuse_windows() { windows_refused = true; }

std::vector<std::string> message_boxes() { return told_in_boxes; }
