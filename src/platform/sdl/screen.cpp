#include "platform/window.h"

#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/test_hooks.h"
#include "platform/sdl/window_state.h"

#include <algorithm>
#include <cstring>
#include <vector>

// The screen the game draws on, and how it reaches the window: whole scales, crisp pixels,
// black around it.

namespace {

// The frame last written into the window surface; emptied whenever that surface may have
// lost it (a new window or screen), so that the next frame is written whole.
std::vector<Uint32> shown_frame;

// The largest size of the screen's shape within width by height.
void fit_shape(int width, int height, int& w, int& h)
{
    if (static_cast<long long>(width) * requested.height < static_cast<long long>(height) * requested.width) {
        w = width;
        h = static_cast<int>(static_cast<long long>(requested.height) * width / requested.width);
    } else {
        h = height;
        w = static_cast<int>(static_cast<long long>(requested.width) * height / requested.height);
    }
}

// Where the screen stands in the window: the largest whole scale that fits, centred; in a
// window smaller than the screen (a small display), the whole screen scaled down.
SDL_Rect screen_place()
{
    int width = requested.width;
    int height = requested.height;
    if (shown.window)
        SDL_GetWindowSize(shown.window, &width, &height);
    int w = requested.width * scale_fitting(width, height);
    int h = requested.height * scale_fitting(width, height);
    if (width < requested.width || height < requested.height)
        fit_shape(width, height, w, h);
    return SDL_Rect{(width - w) / 2, (height - h) / 2, w, h};
}

// What the software renderer's path did with a frame.
enum class WindowCopy { not_done,
                        copied,
                        unchanged };

// Pixel by pixel: a C library's byte-wise compare costs a browser as much as the copy.
bool same_pixels(const std::vector<Uint32>& a, const std::vector<Uint32>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

// The software renderer's own scaled copy walks every window pixel in fixed point; whole
// scales are rows of repeated pixels and copied rows. Its window surface is the renderer's
// canvas, so the screen is read back and written straight into it, and a frame the same
// as the one shown is not written or presented again (most frames, while a menu waits or
// the walker stands), unless again asks for it. not_done where that is not so (another
// renderer); the renderer's copy does it then.
WindowCopy copy_into_window_surface(const SDL_Rect& place, bool again)
{
    if (!shown.software_renderer || place.w < requested.width)
        return WindowCopy::not_done;
    SDL_Surface* out = SDL_GetWindowSurface(shown.window);
    if (!out || out->format->BytesPerPixel != 4 || out->w < place.x + place.w || out->h < place.y + place.h)
        return WindowCopy::not_done;
    // Read in the window's own format, so that pixels are copied, never converted.
    static std::vector<Uint32> pixels;
    pixels.resize(static_cast<std::size_t>(requested.width) * requested.height);
    SDL_SetRenderTarget(shown.renderer, shown.screen);
    const bool read = SDL_RenderReadPixels(shown.renderer, nullptr, out->format->format, pixels.data(),
                                           requested.width * 4) == 0;
    SDL_SetRenderTarget(shown.renderer, nullptr);
    SDL_RenderFlush(shown.renderer);
    if (!read)
        return WindowCopy::not_done;
    if (!again && same_pixels(pixels, shown_frame))
        return WindowCopy::unchanged;
    if (SDL_LockSurface(out) != 0)
        return WindowCopy::not_done;
    const int scale = place.w / requested.width;
    for (int y = 0; y < requested.height; ++y) {
        Uint8* first = static_cast<Uint8*>(out->pixels) + (place.y + y * scale) * out->pitch + place.x * 4;
        Uint32* to = reinterpret_cast<Uint32*>(first);
        const Uint32* from = &pixels[static_cast<std::size_t>(y) * requested.width];
        const Uint32* const end = from + requested.width;
        // The usual scales written out: a loop over the scale per pixel costs as much again.
        if (scale == 1) {
            std::copy(from, end, to);
        } else if (scale == 2) {
            for (; from != end; ++from, to += 2)
                to[0] = to[1] = *from;
        } else if (scale == 3) {
            for (; from != end; ++from, to += 3)
                to[0] = to[1] = to[2] = *from;
        } else {
            for (; from != end; ++from, to += scale)
                std::fill_n(to, scale, *from);
        }
        for (int k = 1; k < scale; ++k)
            std::memcpy(first + k * out->pitch, first, static_cast<std::size_t>(place.w) * 4);
    }
    SDL_UnlockSurface(out);
    shown_frame.swap(pixels);
    return WindowCopy::copied;
}

}

int scale_fitting(int width, int height)
{
    return std::max(1, std::min(width / requested.width, height / requested.height));
}

int first_start_scale(int screen_height, int desktop_height)
{
    if (screen_height <= 0)
        return 1;
    return std::max(1, desktop_height * 2 / 3 / screen_height);
}

int scale_for_display(int wanted)
{
    SDL_Rect desktop;
    if (wanted == 0 && SDL_GetDisplayBounds(0, &desktop) == 0)
        wanted = first_start_scale(requested.height, desktop.h);
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return std::max(1, wanted);
    return std::clamp(wanted, 1, scale_fitting(usable.w, usable.h));
}

void first_window_size(int scale, int& width, int& height)
{
    width = requested.width * scale;
    height = requested.height * scale;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && (width > usable.w || height > usable.h))
        fit_shape(usable.w, usable.h, width, height);
}

void place_on_screen()
{
    if (!shown.window || full_screen())
        return;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(shown.window)), &usable) != 0)
        return;
    // The frame the window manager adds. An X11 one tells it a moment after the window is
    // mapped; without a frame (or a way to tell it) the window is placed as it is.
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    for (int waited_ms = 0; waited_ms < 250; waited_ms += 10) {
        if (SDL_GetWindowBordersSize(shown.window, &top, &left, &bottom, &right) != 0) {
            top = left = bottom = right = 0;
            break;
        }
        if (top + left + bottom + right > 0)
            break;
        SDL_Delay(10);
        SDL_PumpEvents();
    }
    const int room_w = usable.w - left - right;
    const int room_h = usable.h - top - bottom;
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(shown.window, &w, &h);
    if ((w > room_w || h > room_h) && room_w > 0 && room_h > 0) {
        // The largest whole scale that fits with the frame; scaled down only below 1x.
        const int scale = scale_fitting(room_w, room_h);
        w = requested.width * scale;
        h = requested.height * scale;
        if (w > room_w || h > room_h)
            fit_shape(room_w, room_h, w, h);
        SDL_SetWindowMinimumSize(shown.window, std::min(w, requested.width), std::min(h, requested.height));
        SDL_SetWindowSize(shown.window, w, h);
    }
    SDL_SetWindowPosition(shown.window, usable.x + left + std::max(0, (room_w - w) / 2),
                          usable.y + top + std::max(0, (room_h - h) / 2));
}

bool full_screen()
{
    return shown.window && (SDL_GetWindowFlags(shown.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void make_screen()
{
    shown_frame.clear();
    if (shown.screen)
        SDL_DestroyTexture(shown.screen);
    shown.screen = SDL_CreateTexture(shown.renderer, screen_format(), SDL_TEXTUREACCESS_TARGET, requested.width, requested.height);
    if (shown.screen && SDL_SetRenderTarget(shown.renderer, shown.screen) == 0) {
        SDL_SetTextureBlendMode(shown.screen, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(shown.renderer, 0, 0, 0, 255);
        SDL_RenderClear(shown.renderer);
        return;
    }
    if (shown.screen)
        SDL_DestroyTexture(shown.screen);
    shown.screen = nullptr;
    SDL_RenderSetLogicalSize(shown.renderer, requested.width, requested.height);
    SDL_RenderSetIntegerScale(shown.renderer, SDL_TRUE);
}

// The screen into the window at its place, and the window shown. again: shown even when
// the frame is the one shown last (the window was uncovered, moved or resized).
void show_screen(bool again)
{
    if (!shown.renderer)
        return;
    if (!shown.screen) {
        SDL_RenderPresent(shown.renderer);
        return;
    }
    SDL_SetRenderTarget(shown.renderer, nullptr);
    // Black bars beside the screen only: clearing the whole window first would cost a
    // frame as much again at 3x.
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(shown.renderer, &width, &height);
    const SDL_Rect place = screen_place();
    const SDL_Rect bars[] = {
        {0, 0, width, place.y},
        {0, place.y + place.h, width, height - place.y - place.h},
        {0, place.y, place.x, place.h},
        {place.x + place.w, place.y, width - place.x - place.w, place.h},
    };
    SDL_SetRenderDrawColor(shown.renderer, 0, 0, 0, 255);
    for (const SDL_Rect& bar : bars)
        if (bar.w > 0 && bar.h > 0)
            SDL_RenderFillRect(shown.renderer, &bar);
    const WindowCopy copied = copy_into_window_surface(place, again);
    if (copied == WindowCopy::not_done) {
        // Scaled down, nearest pixels would drop whole strokes of the text; blended, every
        // stroke still shows.
        SDL_SetTextureScaleMode(shown.screen, place.w < requested.width ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        SDL_RenderCopy(shown.renderer, shown.screen, nullptr, &place);
    }
    if (copied != WindowCopy::unchanged)
        SDL_RenderPresent(shown.renderer);
    SDL_SetRenderTarget(shown.renderer, shown.screen);
}

Uint32 screen_format()
{
    // The software renderer draws into the window's own surface: copying the screen there
    // then moves pixels without reordering their channels.
    if (shown.window && shown.software_renderer)
        if (const SDL_Surface* surface = SDL_GetWindowSurface(shown.window))
            return surface->format->format;
    return shown.window ? SDL_GetWindowPixelFormat(shown.window) : static_cast<Uint32>(SDL_PIXELFORMAT_RGB888);
}

bool window_to_screen(int x, int y, int& screen_x, int& screen_y)
{
    if (!shown.window)
        return false;
    const SDL_Rect place = screen_place();
    if (x < place.x || y < place.y || x >= place.x + place.w || y >= place.y + place.h)
        return false;
    // Whole scales and a screen scaled down alike.
    screen_x = (x - place.x) * requested.width / place.w;
    screen_y = (y - place.y) * requested.height / place.h;
    return true;
}

void clear_screen()
{
    if (!shown.renderer)
        return;
    SDL_SetRenderDrawColor(shown.renderer, 0, 0, 0, 255);
    SDL_RenderClear(shown.renderer);
}

void present_frame()
{
    // Like every call that shows something, it holds the game while the window is inactive.
    if (pump_events())
        return;
    show_screen(false);
    wait_for_next_frame(shown.vsync);
}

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
    SDL_SetRenderTarget(shown.renderer, shown.screen);
    if (pixels.empty())
        width = height = 0;
    return pixels;
}

bool presents_wait_for_vsync() { return shown.vsync; }
