#include "platform/window.h"

#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/window_state.h"
#include "platform/time.h"

// The pump: every event the window gets, what it does, and the game held while the window
// is inactive.

namespace {

// The pump's pause while the window is inactive, as a minimised game should idle.
constexpr int inactive_sleep_ms = 25;

void (*window_listener)(int scale, int mode) = nullptr;

// A window event asked for the last frame to be shown again: once after the events of one
// look, however many asked (a page's first look brings several, each a whole frame's copy).
bool show_after_events = false;

// The player changed the window: the game keeps it at once. Out of line, so that the page's
// build can name the one call through a pointer here that may wait (the save).
[[gnu::noinline]] void tell_window_change()
{
    if (window_listener)
        window_listener(window_scale(), window_mode());
}

// Another copy was started and turned away: show this one instead. Raising alone does not
// bring back a minimised window.
void come_to_front()
{
    if (!shown.window)
        return;
    if (shown.minimised)
        SDL_RestoreWindow(shown.window);
    SDL_RaiseWindow(shown.window);
    ++shown.raises;
}

}

void toggle_full_screen()
{
    set_full_screen(shown.window, !full_screen());
    requested.fullscreen = full_screen();
    show_screen();
}

namespace {

// Alt+Enter and F11 belong to the window, not to the game: they never count as a key.
bool window_key(const SDL_KeyboardEvent& key)
{
    const SDL_Scancode code = key.keysym.scancode;
    const bool toggle = code == SDL_SCANCODE_F11 || (code == SDL_SCANCODE_RETURN && (key.keysym.mod & KMOD_ALT));
    if (!toggle || key.type != SDL_KEYDOWN || key.windowID != shown.id)
        return false;
    if (!key.repeat) {
        toggle_full_screen();
        tell_window_change();
    }
    return true;
}

void handle_window_event(const SDL_WindowEvent& event)
{
    if (event.windowID != shown.id)
        return;
    switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
        destroy_window();
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // The size the player leaves the window at is the one to open with next time. The
        // game's own resizing arrives here too, at the scale it asked for.
        if (!full_screen() && scale_fitting(event.data1, event.data2) != requested.scale) {
            requested.scale = scale_fitting(event.data1, event.data2);
            tell_window_change();
        }
        show_after_events = true;
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_MOVED:
        // A waiting screen draws nothing new; the last frame is shown again. A window
        // opened full screen gets no size change when the window manager fits it to the
        // display, only these.
        show_after_events = true;
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        shown.focused = true;
        show_after_events = true;
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        shown.focused = false;
        // Keys let go elsewhere send no release here.
        forget_held_input();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        shown.minimised = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        shown.minimised = false;
        show_after_events = true;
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
    case SDL_TEXTINPUT:
        note_text_event(event.text);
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
        if (shown.renderer)
            make_screen();
        break;
    default:
        break;
    }
}

}

bool window_active() { return shown.window && shown.focused && !shown.minimised; }

bool pump_events()
{
    // The software renderer forgets the target when the window's size changes, and draws
    // still queued would land in the window instead of the screen.
    if (shown.renderer)
        SDL_RenderFlush(shown.renderer);
    start_input_pump();
    for (;;) {
        let_system_run();
        SDL_Event event;
        while (shown.initialised && SDL_PollEvent(&event))
            handle_event(event);
        if (show_after_events && shown.window)
            show_screen();
        show_after_events = false;
        if (shown.initialised && take_raise_request())
            come_to_front();
        if (!shown.window)
            return true;
        // The music stands still with the game.
        if (window_active() == shown.music_held) {
            shown.music_held = !shown.music_held;
            pause_music(shown.music_held);
        }
        if (window_active())
            return false;
        // The game stands still until the window is back: the player was away. A focus
        // lost and found within one look (a page's own controls) is no absence.
        shown.away = true;
        sleep_ms(inactive_sleep_ms);
    }
}

int message_pump() { return pump_events() ? -1 : 0; }

void tell_window_changes(void (*told)(int scale, int mode)) { window_listener = told; }
