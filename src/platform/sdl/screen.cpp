#include "platform/window.h"

#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/window_state.h"

#include <algorithm>
#include <cstring>
#include <vector>

// The screen the game draws on, and how it reaches the window: whole scales, crisp pixels,
// black around it.

namespace {

bool frame_changed = true;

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

// Where the screen stands in the window, centred: the largest whole scale that fits; in fill
// mode, or in a window smaller than the screen (a small display), as large as fits.
SDL_Rect screen_place()
{
    int width = requested.width;
    int height = requested.height;
    if (shown.window)
        SDL_GetWindowSize(shown.window, &width, &height);
    int w = requested.width * scale_fitting(width, height);
    int h = requested.height * scale_fitting(width, height);
    if (requested.fill || width < requested.width || height < requested.height)
        fit_shape(width, height, w, h);
    return SDL_Rect{(width - w) / 2, (height - h) / 2, w, h};
}

bool whole_scale(const SDL_Rect& place)
{
    return place.w % requested.width == 0 && place.h % requested.height == 0 &&
            place.w / requested.width == place.h / requested.height;
}

// Nearest pixels up to the largest whole step, then smoothed to the place: sharp, and no
// uneven columns.
bool copy_smoothed(const SDL_Rect& place)
{
    const int step = std::max(1, std::min(place.w / requested.width, place.h / requested.height));
    int w = 0;
    int h = 0;
    if (shown.sharp)
        SDL_QueryTexture(shown.sharp, nullptr, nullptr, &w, &h);
    if (!shown.sharp || w != requested.width * step || h != requested.height * step) {
        if (shown.sharp)
            SDL_DestroyTexture(shown.sharp);
        shown.sharp = SDL_CreateTexture(shown.renderer, screen_format(), SDL_TEXTUREACCESS_TARGET,
                                        requested.width * step, requested.height * step);
        if (!shown.sharp)
            return false;
        SDL_SetTextureScaleMode(shown.sharp, SDL_ScaleModeLinear);
    }
    if (SDL_SetRenderTarget(shown.renderer, shown.sharp) != 0)
        return false;
    SDL_RenderCopy(shown.renderer, shown.screen, nullptr, nullptr);
    SDL_SetRenderTarget(shown.renderer, nullptr);
    SDL_RenderCopy(shown.renderer, shown.sharp, nullptr, &place);
    return true;
}

// What the software renderer's path did with a frame.
enum class WindowCopy { not_done,
                        copied,
                        unchanged };

// Screen rows read back at a time: a band of them, not the whole screen, is all the
// memory the copy needs.
constexpr int band_rows = 16;

// Whether a screen row is what the window surface already shows at its place. Pixel by
// pixel: a C library's byte-wise compare costs a browser as much as the copy.
bool row_shown(const Uint32* from, const Uint32* to, int width, int scale)
{
    for (int x = 0; x < width; ++x, to += scale)
        if (from[x] != *to)
            return false;
    return true;
}

// The software renderer's own scaled copy walks every window pixel in fixed point; whole
// scales are rows of repeated pixels and copied rows. Its window surface is the renderer's
// canvas, so the screen is read back band by band and written straight into it. The window
// surface itself holds the frame last shown: a row already there is not written again,
// and a frame with none to write is not presented again (most frames, while a menu waits
// or the walker stands), unless again asks for it. not_done where that is not so (another
// renderer); the renderer's copy does it then.
WindowCopy copy_into_window_surface(const SDL_Rect& place, bool again)
{
    if (!shown.software_renderer || !whole_scale(place))
        return WindowCopy::not_done;
    SDL_Surface* out = SDL_GetWindowSurface(shown.window);
    if (!out || out->format->BytesPerPixel != 4 || out->w < place.x + place.w || out->h < place.y + place.h)
        return WindowCopy::not_done;
    const int scale = place.w / requested.width;
    const int width = requested.width;
    // Read in the window's own format, so that pixels are copied, never converted.
    std::vector<Uint32> band(static_cast<std::size_t>(width) * std::min(band_rows, requested.height));
    SDL_SetRenderTarget(shown.renderer, shown.screen);
    // Queued draws into the window (the black bars) have reached it by now.
    if (SDL_LockSurface(out) != 0) {
        SDL_SetRenderTarget(shown.renderer, nullptr);
        return WindowCopy::not_done;
    }
    bool read = true;
    bool written = false;
    for (int top = 0; read && top < requested.height; top += band_rows) {
        const SDL_Rect rows{0, top, width, std::min(band_rows, requested.height - top)};
        read = SDL_RenderReadPixels(shown.renderer, &rows, out->format->format, band.data(), width * 4) == 0;
        for (int y = 0; read && y < rows.h; ++y) {
            Uint8* first = static_cast<Uint8*>(out->pixels) + (place.y + (top + y) * scale) * out->pitch + place.x * 4;
            Uint32* to = reinterpret_cast<Uint32*>(first);
            const Uint32* from = &band[static_cast<std::size_t>(y) * width];
            if (!again && row_shown(from, to, width, scale))
                continue;
            written = true;
            const Uint32* const end = from + width;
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
    }
    SDL_UnlockSurface(out);
    SDL_SetRenderTarget(shown.renderer, nullptr);
    SDL_RenderFlush(shown.renderer);
    if (!read)
        return WindowCopy::not_done;
    return written ? WindowCopy::copied : WindowCopy::unchanged;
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
    // A page scales the canvas itself; more pixels would only cost more drawing.
    if (page_shows_window())
        return 1;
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
    if (!page_shows_window() && SDL_GetDisplayUsableBounds(0, &usable) == 0 &&
        (width > usable.w || height > usable.h))
        fit_shape(usable.w, usable.h, width, height);
}

void place_on_screen()
{
    if (!shown.window || full_screen() || page_shows_window())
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

bool full_screen() { return shown.window && in_full_screen(shown.window); }

void make_screen()
{
    note_textures_changed();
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
    frame_changed = true;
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
    // A frame drawn as the one shown last is that picture: nothing to read back or show.
    const SDL_Surface* surface = shown.software_renderer ? SDL_GetWindowSurface(shown.window) : nullptr;
    const bool repeats = !again && surface && whole_scale(place) && frame_repeats_shown(surface, place);
    const WindowCopy copied = repeats ? WindowCopy::unchanged : copy_into_window_surface(place, again);
    note_frame_shown(surface, place, copied != WindowCopy::not_done);
    if (copied == WindowCopy::not_done && (whole_scale(place) || place.w < requested.width || !copy_smoothed(place))) {
        // Scaled down, nearest pixels would drop whole strokes of the text; blended, every
        // stroke still shows.
        SDL_SetTextureScaleMode(shown.screen, whole_scale(place) ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        SDL_RenderCopy(shown.renderer, shown.screen, nullptr, &place);
    }
    frame_changed = copied != WindowCopy::unchanged;
    if (frame_changed)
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
    note_clear();
}

bool last_frame_changed() { return frame_changed; }

void present_frame()
{
    // Like every call that shows something, it holds the game while the window is inactive.
    if (pump_events())
        return;
    show_screen(false);
    wait_for_next_frame(shown.vsync);
}
