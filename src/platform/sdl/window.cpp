#include "platform/window.h"

#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/test_hooks.h"
#include "platform/time.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Settings {
    bool log = true;
    bool windowed = true;
    std::string title = "ORVANDEL";
    int width = 480;
    int height = 480;
    int scale = 1;  // of the window; the player's resizing changes it
};

Settings settings;
bool initialised = false;
SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
// The logical screen everything is drawn to, shown scaled by a whole number. Without it
// (a renderer with no target textures) drawing goes straight to the window.
SDL_Texture* screen = nullptr;
bool music_held = false;  // paused by us while the window is inactive
Uint32 window_id = 0;
bool focused = true;
bool minimised = false;
bool vsync = false;
bool software_renderer = false;

// The pump's pause while the window is inactive, as a minimised game should idle.
constexpr int inactive_sleep_ms = 25;

void discard_log(void*, int, SDL_LogPriority, const char*) { }

bool headless_driver()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// SDL falls back to a driver that shows nothing when no display answers; a game nobody
// can see would run for ever. Such a driver is used only when named (SDL_VIDEODRIVER may
// list several, separated by commas), as the tests do.
bool display_usable()
{
    if (!headless_driver())
        return true;
    const std::string driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const std::string names = std::string(",") + (asked ? asked : "") + ",";
    return names.find(',' + driver + ',') != std::string::npos;
}

void say_no_display()
{
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!display || !*display) && (!wayland || !*wayland))
        std::fprintf(stderr, "orvandel: no display: neither DISPLAY nor WAYLAND_DISPLAY is set\n");
    else
        std::fprintf(stderr, "orvandel: no display: cannot reach the display \"%s\"\n",
                     display && *display ? display : wayland);
}

// The player started the game and must learn why nothing came. In English: without the
// Japanese face there is no telling whether Japanese would show. On a headless driver
// nobody would see the box.
void say_no_font()
{
    std::fprintf(stderr, "orvandel: no Japanese font: IPAGothic was not found or cannot be used (%s)\n",
                 font_package());
    const std::string message = std::string("ORVANDEL cannot start: its Japanese font was not found.\n\n") + font_remedy();
    if (!headless_driver())
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, settings.title.c_str(), message.c_str(), nullptr);
}

// Another copy was started and turned away: show this one instead. Raising alone does not
// bring back a minimised window.
int raises = 0;

void come_to_front()
{
    if (!window)
        return;
    if (minimised)
        SDL_RestoreWindow(window);
    SDL_RaiseWindow(window);
    ++raises;
}

void choose_renderer()
{
    // Measured: with no GPU the software renderer draws a maze frame four times cheaper
    // than OpenGL on llvmpipe and starts faster. SDL_RENDER_DRIVER still overrides it.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
    // Naming a driver turns batching off unless asked for.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    // Otherwise the software renderer presents through OpenGL on X11.
    if (driver && std::strcmp(driver, "software") == 0)
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
}

// The largest whole scale at which the screen fits in width by height, at least 1.
int scale_fitting(int width, int height)
{
    return std::max(1, std::min(width / settings.width, height / settings.height));
}

// The scale asked for, but never bigger than the display: a window must fit on it.
int scale_for_display(int wanted)
{
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return std::max(1, wanted);
    return std::clamp(wanted, 1, scale_fitting(usable.w, usable.h));
}

bool full_screen()
{
    return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

// The frame last written into the window surface; emptied whenever that surface may have
// lost it (a new window or screen), so that the next frame is written whole.
std::vector<Uint32> shown_frame;

void make_screen()
{
    shown_frame.clear();
    if (screen)
        SDL_DestroyTexture(screen);
    screen = SDL_CreateTexture(renderer, screen_format(), SDL_TEXTUREACCESS_TARGET, settings.width, settings.height);
    if (screen && SDL_SetRenderTarget(renderer, screen) == 0) {
        SDL_SetTextureBlendMode(screen, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        return;
    }
    if (screen)
        SDL_DestroyTexture(screen);
    screen = nullptr;
    SDL_RenderSetLogicalSize(renderer, settings.width, settings.height);
    SDL_RenderSetIntegerScale(renderer, SDL_TRUE);
}

// Where the screen stands in the window: the largest whole scale that fits, centred.
SDL_Rect screen_place()
{
    int width = settings.width;
    int height = settings.height;
    if (window)
        SDL_GetWindowSize(window, &width, &height);
    const int scale = scale_fitting(width, height);
    const int w = settings.width * scale;
    const int h = settings.height * scale;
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
    if (!software_renderer)
        return WindowCopy::not_done;
    SDL_Surface* out = SDL_GetWindowSurface(window);
    if (!out || out->format->BytesPerPixel != 4 || out->w < place.x + place.w || out->h < place.y + place.h)
        return WindowCopy::not_done;
    // Read in the window's own format, so that pixels are copied, never converted.
    static std::vector<Uint32> pixels;
    pixels.resize(static_cast<std::size_t>(settings.width) * settings.height);
    SDL_SetRenderTarget(renderer, screen);
    const bool read = SDL_RenderReadPixels(renderer, nullptr, out->format->format, pixels.data(),
                                           settings.width * 4) == 0;
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderFlush(renderer);
    if (!read)
        return WindowCopy::not_done;
    if (!again && same_pixels(pixels, shown_frame))
        return WindowCopy::unchanged;
    if (SDL_LockSurface(out) != 0)
        return WindowCopy::not_done;
    const int scale = place.w / settings.width;
    for (int y = 0; y < settings.height; ++y) {
        Uint8* first = static_cast<Uint8*>(out->pixels) + (place.y + y * scale) * out->pitch + place.x * 4;
        Uint32* to = reinterpret_cast<Uint32*>(first);
        const Uint32* from = &pixels[static_cast<std::size_t>(y) * settings.width];
        const Uint32* const end = from + settings.width;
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

// The screen into the window at its place, and the window shown. again: shown even when
// the frame is the one shown last (the window was uncovered, moved or resized).
void show_screen(bool again = true)
{
    if (!renderer)
        return;
    if (!screen) {
        SDL_RenderPresent(renderer);
        return;
    }
    SDL_SetRenderTarget(renderer, nullptr);
    // Black bars beside the screen only: clearing the whole window first would cost a
    // frame as much again at 3x.
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    const SDL_Rect place = screen_place();
    const SDL_Rect bars[] = {
        {0, 0, width, place.y},
        {0, place.y + place.h, width, height - place.y - place.h},
        {0, place.y, place.x, place.h},
        {place.x + place.w, place.y, width - place.x - place.w, place.h},
    };
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    for (const SDL_Rect& bar : bars)
        if (bar.w > 0 && bar.h > 0)
            SDL_RenderFillRect(renderer, &bar);
    const WindowCopy copied = copy_into_window_surface(place, again);
    if (copied == WindowCopy::not_done)
        SDL_RenderCopy(renderer, screen, nullptr, &place);
    if (copied != WindowCopy::unchanged)
        SDL_RenderPresent(renderer);
    SDL_SetRenderTarget(renderer, screen);
}

void toggle_full_screen()
{
    SDL_SetWindowFullscreen(window, full_screen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    settings.windowed = !full_screen();
    show_screen();
}

// Alt+Enter and F11 belong to the window, not to the game: they never count as a key.
bool window_key(const SDL_KeyboardEvent& key)
{
    const SDL_Scancode code = key.keysym.scancode;
    const bool toggle = code == SDL_SCANCODE_F11 || (code == SDL_SCANCODE_RETURN && (key.keysym.mod & KMOD_ALT));
    if (!toggle || key.type != SDL_KEYDOWN || key.windowID != window_id)
        return false;
    if (!key.repeat)
        toggle_full_screen();
    return true;
}

void destroy_window()
{
    release_picture_textures();
    release_text_textures();
    if (screen)
        SDL_DestroyTexture(screen);
    screen = nullptr;
    if (renderer)
        SDL_DestroyRenderer(renderer);
    if (window)
        SDL_DestroyWindow(window);
    renderer = nullptr;
    window = nullptr;
    forget_held_input();
}

void handle_window_event(const SDL_WindowEvent& event)
{
    if (event.windowID != window_id)
        return;
    switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
        destroy_window();
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // The size the player leaves the window at is the one to open with next time.
        if (!full_screen())
            settings.scale = scale_fitting(event.data1, event.data2);
        show_screen();
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_MOVED:
        // A waiting screen draws nothing new; the last frame is shown again. A window
        // opened full screen gets no size change when the window manager fits it to the
        // display, only these.
        show_screen();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        focused = true;
        show_screen();
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        focused = false;
        // Keys let go elsewhere send no release here.
        forget_held_input();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        minimised = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        minimised = false;
        show_screen();
        break;
    default:
        break;
    }
}

void handle_event(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        destroy_window();
        break;
    case SDL_WINDOWEVENT:
        handle_window_event(event.window);
        if (event.window.event == SDL_WINDOWEVENT_LEAVE)
            note_mouse_event(event);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (!window_key(event.key))
            note_key_event(event.key);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
        note_mouse_event(event);
        break;
    case SDL_JOYDEVICEADDED:
    case SDL_JOYDEVICEREMOVED:
        note_joypad_event(event);
        break;
    case SDL_RENDER_DEVICE_RESET:
    case SDL_RENDER_TARGETS_RESET:
        // The textures' contents are gone; they are made again at their next draw.
        release_picture_textures();
        release_text_textures();
        if (renderer)
            make_screen();
        break;
    default:
        break;
    }
}

bool open_window()
{
    Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE;
    if (!settings.windowed)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    settings.scale = scale_for_display(settings.scale);
    window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              settings.width * settings.scale, settings.height * settings.scale, flags);
    if (!window)
        return false;
    window_id = SDL_GetWindowID(window);
    set_icon(window);
    // Smaller than 1x the screen would not fit.
    SDL_SetWindowMinimumSize(window, settings.width, settings.height);

    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool software = driver && std::strcmp(driver, "software") == 0;
    renderer = SDL_CreateRenderer(window, -1, software ? 0 : SDL_RENDERER_PRESENTVSYNC);
    if (!renderer)
        return false;
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    // Virtual displays have no retrace, whatever the renderer claims.
    software_renderer = std::strcmp(info.name, "software") == 0;
    vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) && std::strcmp(info.name, "software") != 0 &&
            !headless_driver();
    restart_frame_pacing();
    make_screen();
    SDL_ShowWindow(window);
    return true;
}

}

SDL_Window* sdl_window() { return window; }

Uint32 screen_format()
{
    // The software renderer draws into the window's own surface: copying the screen there
    // then moves pixels without reordering their channels.
    if (window && software_renderer)
        if (const SDL_Surface* surface = SDL_GetWindowSurface(window))
            return surface->format->format;
    return window ? SDL_GetWindowPixelFormat(window) : static_cast<Uint32>(SDL_PIXELFORMAT_RGB888);
}
SDL_Renderer* sdl_renderer() { return renderer; }
bool window_active() { return window && focused && !minimised; }

bool window_to_screen(int x, int y, int& screen_x, int& screen_y)
{
    if (!window)
        return false;
    const SDL_Rect place = screen_place();
    const int scale = place.w / settings.width;
    if (x < place.x || y < place.y || x >= place.x + place.w || y >= place.y + place.h)
        return false;
    screen_x = (x - place.x) / scale;
    screen_y = (y - place.y) / scale;
    return true;
}

bool pump_events()
{
    // The software renderer forgets the target when the window's size changes, and draws
    // still queued would land in the window instead of the screen.
    if (renderer)
        SDL_RenderFlush(renderer);
    for (;;) {
        let_system_run();
        SDL_Event event;
        while (initialised && SDL_PollEvent(&event))
            handle_event(event);
        if (initialised && take_raise_request())
            come_to_front();
        if (!window)
            return true;
        // The music stands still with the game.
        if (window_active() == music_held) {
            music_held = !music_held;
            pause_music(music_held);
        }
        if (window_active())
            return false;
        sleep_ms(inactive_sleep_ms);
    }
}

void set_log_output(int on) { settings.log = on != 0; }
void change_window_mode(int windowed) { settings.windowed = windowed != 0; }
void set_window_scale(int scale) { settings.scale = std::max(1, scale); }
int window_scale() { return settings.scale; }
int window_mode() { return settings.windowed ? 1 : 0; }
void set_window_title(const char* title) { settings.title = title ? title : ""; }
// The one icon is built in (or read beside the game); there is no resource table.
void set_window_icon(int) { }

void set_screen_mode(int width, int height, int, int)
{
    if (width > 0 && height > 0) {
        settings.width = width;
        settings.height = height;
    }
}

// A start-up that failed after taking the lock: SDL and the lock are given back.
int abandon_start()
{
    SDL_Quit();
    release_instance_lock();
    return -1;
}

int initialise_platform()
{
    if (initialised)
        return 0;
    if (!take_instance_lock()) {
        std::fprintf(stderr, "orvandel: another copy is already running\n");
        return -1;
    }
    enter_player_folder();
    // main() is the program's own, not SDL's: there is nothing for SDL_main to prepare.
    SDL_SetMainReady();
    if (!settings.log)
        SDL_LogSetOutputFunction(discard_log, nullptr);
    choose_renderer();
    // Our own windows should not keep the screen dark.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "orvandel: no display: %s\n", SDL_GetError());
        return abandon_start();
    }
    if (!display_usable()) {
        say_no_display();
        return abandon_start();
    }
    // Before the window: a game without words is no game.
    if (!open_text()) {
        say_no_font();
        return abandon_start();
    }
    initialised = true;
    focused = true;
    minimised = false;
    music_held = false;
    if (!open_window()) {
        std::fprintf(stderr, "orvandel: cannot open the window: %s\n", SDL_GetError());
        destroy_window();
        release_text();
        initialised = false;
        return abandon_start();
    }
    SDL_StopTextInput();
    SDL_DisableScreenSaver();
    // Joypads and sound each fail on their own; the game runs without them.
    // SDL drops pad input while no window has its keyboard focus, which a headless display
    // never gives; the pump itself holds the game while the window is inactive.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0)
        open_joypads();
    open_sound(settings.log);
    return 0;
}

void shutdown_platform()
{
    if (!initialised)
        return;
    release_sound();
    release_text();
    release_pictures();
    close_joypads();
    destroy_window();
    SDL_Quit();
    initialised = false;
}

int message_pump() { return pump_events() ? -1 : 0; }

void clear_screen()
{
    if (!renderer)
        return;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
}

void present_frame()
{
    // Like every call that shows something, it holds the game while the window is inactive.
    if (pump_events())
        return;
    show_screen(false);
    wait_for_next_frame(vsync);
}

std::vector<std::uint32_t> read_screen()
{
    std::vector<std::uint32_t> pixels;
    if (!renderer)
        return pixels;
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    pixels.resize(static_cast<std::size_t>(width) * height);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) != 0)
        pixels.clear();
    for (std::uint32_t& p : pixels)
        p &= 0xFFFFFF;
    return pixels;
}

std::vector<std::uint32_t> read_window(int& width, int& height)
{
    width = 0;
    height = 0;
    if (!renderer)
        return {};
    SDL_SetRenderTarget(renderer, nullptr);
    std::vector<std::uint32_t> pixels = read_screen();
    SDL_GetRendererOutputSize(renderer, &width, &height);
    SDL_SetRenderTarget(renderer, screen);
    if (pixels.empty())
        width = height = 0;
    return pixels;
}

bool presents_wait_for_vsync() { return vsync; }
int window_raises() { return raises; }
