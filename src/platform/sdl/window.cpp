#include "platform/window.h"

#include "platform/files.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/window_state.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// The window's life: what the game asks for before start-up, start-up, the one teardown and
// what the player is told when the game cannot start.

WindowRequest requested;
ShownWindow shown;

std::vector<std::string> told_in_boxes;
bool windows_refused = false;

namespace {

void discard_log(void*, int, SDL_LogPriority, const char*) { }

// A driver that shows nothing, in use or asked for (before start-up none is in use yet).
bool nothing_shown()
{
    if (headless_driver())
        return true;
    if (SDL_WasInit(SDL_INIT_VIDEO))
        return false;
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return asked && (std::strstr(asked, "offscreen") || std::strstr(asked, "dummy"));
}

// Lines broken at spaces before width bytes: X11's box never breaks a line, and a long one
// (a folder's path) runs off a small screen; short enough that Windows' box, which does,
// leaves them as they are.
std::string broken_into_lines(const std::string& text, std::size_t width = 56)
{
    std::string out = text;
    std::size_t line_start = 0;
    std::size_t last_space = std::string::npos;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (out[i] == '\n') {
            line_start = i + 1;
            last_space = std::string::npos;
            continue;
        }
        if (out[i] == ' ')
            last_space = i;
        if (i - line_start >= width && last_space != std::string::npos) {
            out[last_space] = '\n';
            line_start = last_space + 1;
            last_space = std::string::npos;
        }
    }
    return out;
}

// A message the player must see though no terminal may show: in a box, which holds the game
// until it is dismissed. Not on a driver that shows nothing, where it would wait unseen.
void show_box(const std::string& message)
{
    const std::string lines = broken_into_lines(message);
    told_in_boxes.push_back(lines);
    if (!nothing_shown())
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, requested.title.c_str(), lines.c_str(), nullptr);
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
// Japanese face there is no telling whether Japanese would show.
void say_no_font()
{
    std::fprintf(stderr, "orvandel: no Japanese font: IPAGothic was not found or cannot be used (%s)\n",
                 font_package());
    show_box(std::string("ORVANDEL cannot start: its Japanese font was not found.\n\n") + font_remedy());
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

// Everything start-up opened, given back in the reverse order; each step skips what was
// never opened. The instance lock is kept: it is held to the end of the program.
void tear_down()
{
    release_sound();
    release_text();
    release_pictures();
    close_joypads();
    destroy_window();
    SDL_Quit();
    shown.initialised = false;
}

// A start-up that failed after taking the lock: everything and the lock are given back.
int abandon_start()
{
    tear_down();
    release_instance_lock();
    return -1;
}

bool open_window()
{
    if (windows_refused) {
        SDL_SetError("refused by a test");
        return false;
    }
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (page_shows_window()) {
        // SDL would set a resizable canvas's pixels to the size the page shows it at; and
        // a browser takes a page full screen only at the player's own gesture.
        requested.fullscreen = false;
    } else {
        flags |= SDL_WINDOW_RESIZABLE;
        if (requested.fullscreen)
            flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    requested.scale = scale_for_display(requested.scale);
    int width = 0;
    int height = 0;
    first_window_size(requested.scale, width, height);
    shown.window = SDL_CreateWindow(requested.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                    height, flags);
    if (!shown.window)
        return false;
    shown.id = SDL_GetWindowID(shown.window);
    set_icon(shown.window);
    // Smaller than 1x the screen would not fit, unless the display itself is smaller.
    SDL_SetWindowMinimumSize(shown.window, std::min(width, requested.width), std::min(height, requested.height));

    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool software = driver && std::strcmp(driver, "software") == 0;
    shown.renderer = SDL_CreateRenderer(shown.window, -1, software ? 0 : SDL_RENDERER_PRESENTVSYNC);
    if (!shown.renderer)
        return false;
    SDL_RendererInfo info;
    SDL_GetRendererInfo(shown.renderer, &info);
    // Virtual displays have no retrace, whatever the renderer claims.
    shown.software_renderer = std::strcmp(info.name, "software") == 0;
    shown.vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) && std::strcmp(info.name, "software") != 0 &&
            !headless_driver();
    restart_frame_pacing();
    make_screen();
    SDL_ShowWindow(shown.window);
    // Only now is the window manager's frame known.
    place_on_screen();
    return true;
}

}

bool headless_driver()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

void destroy_window()
{
    release_picture_textures();
    release_text_textures();
    if (shown.screen)
        SDL_DestroyTexture(shown.screen);
    shown.screen = nullptr;
    if (shown.sharp)
        SDL_DestroyTexture(shown.sharp);
    shown.sharp = nullptr;
    if (shown.renderer)
        SDL_DestroyRenderer(shown.renderer);
    if (shown.window)
        SDL_DestroyWindow(shown.window);
    shown.renderer = nullptr;
    shown.window = nullptr;
    forget_held_input();
}

SDL_Window* sdl_window() { return shown.window; }
SDL_Renderer* sdl_renderer() { return shown.renderer; }

void set_log_output(int on) { requested.log = on != 0; }
void change_window_mode(int windowed)
{
    requested.fullscreen = windowed == 0;
    if (shown.window && full_screen() != requested.fullscreen)
        toggle_full_screen();
}

void set_window_scale(int scale)
{
    // Before start-up 0 asks for a scale chosen for the display.
    requested.scale = std::max(shown.window ? 1 : 0, scale);
    if (!shown.window || full_screen())
        return;
    requested.scale = scale_for_display(requested.scale);
    SDL_SetWindowSize(shown.window, requested.width * requested.scale, requested.height * requested.scale);
    place_on_screen();
    show_screen();
}

void set_fill_screen(int on)
{
    requested.fill = on != 0;
    set_page_fill(requested.fill);
    if (shown.window)
        show_screen();
}

int fill_screen_by_default() { return page_shows_window() ? 1 : 0; }

int largest_window_scale() { return scale_for_display(1 << 10); }

int window_was_away()
{
    const bool away = shown.away;
    shown.away = false;
    return away ? 1 : 0;
}
int window_scale() { return requested.scale; }
int window_mode() { return requested.fullscreen ? 0 : 1; }
void set_window_title(const char* title) { requested.title = title ? title : ""; }
// The one icon is built in (or read beside the game); there is no resource table.
void set_window_icon(int) { }

void set_screen_mode(int width, int height, int, int)
{
    if (width > 0 && height > 0) {
        requested.width = width;
        requested.height = height;
    }
}

int initialise_platform()
{
    if (shown.initialised)
        return 0;
    // The lock's id is the first thing written.
    let_oversized_writes_fail();
    if (!take_instance_lock()) {
        std::fprintf(stderr, "orvandel: another copy is already running\n");
        return -1;
    }
    enter_player_folder();
    // main() is the program's own, not SDL's: there is nothing for SDL_main to prepare.
    SDL_SetMainReady();
    if (!requested.log)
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
    shown.initialised = true;
    shown.focused = true;
    shown.minimised = false;
    shown.music_held = false;
    if (!open_window()) {
        const std::string why = std::string("cannot open the window: ") + SDL_GetError();
        abandon_start();
        say_cannot_start(why.c_str(), "Start the game again; if it fails again, update the system's graphics driver.");
        return -1;
    }
    SDL_StopTextInput();
    SDL_DisableScreenSaver();
    // Joypads and sound each fail on their own; the game runs without them.
    // SDL drops pad input while no window has its keyboard focus, which a headless display
    // never gives; the pump itself holds the game while the window is inactive.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0)
        open_joypads();
    open_sound(requested.log);
    return 0;
}

void say_cannot_start(const char* why, const char* what_to_do)
{
    std::fprintf(stderr, "orvandel: %s\n%s\n", why, what_to_do);
    show_box(std::string("ORVANDEL cannot start: ") + why + "\n\n" + what_to_do);
}

void say_records_not_kept(const std::string& folder)
{
    std::fprintf(stderr, "orvandel: %s is not a folder: no clear will be saved\n", folder.c_str());
    show_box("ORVANDEL cannot keep its records: " + folder +
             " is not a folder. You can play, but no clear will be saved.\n\n"
             "Move that file away, then start the game again.");
}


void shutdown_platform()
{
    if (shown.initialised)
        tear_down();
}
