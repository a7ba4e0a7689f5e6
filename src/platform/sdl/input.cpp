#include "platform/input.h"

#include "platform/sdl/sdl_platform.h"
#include "platform/time.h"
#include "platform/window.h"

namespace {

constexpr int key_count = 256;
bool held[key_count] = {};
Uint32 mouse_buttons = 0;
int mouse_x = -1;
int mouse_y = -1;

// Only the screen counts, not the black around it.
bool mouse_in_window()
{
    int x = 0;
    int y = 0;
    return mouse_x >= 0 && mouse_y >= 0 && window_to_screen(mouse_x, mouse_y, x, y);
}

// The first input held: a scan code, -1 for a joypad or the mouse, 0 for none.
int input_held()
{
    for (int code = 0; code < key_count; ++code)
        if (held[code] && code != key_caps_lock && code != key_kana && code != key_kanji)
            return code;
    for (int pad = 0; pad < joypad_count(); ++pad)
        if (joypad_bits(pad) != 0)
            return -1;
    if (mouse_buttons != 0 && mouse_in_window() && window_active())
        return -1;
    return 0;
}

}

void note_key_event(const SDL_KeyboardEvent& key)
{
    // A repeat is the same press going on, not a new one.
    if (key.repeat)
        return;
    const int code = direct_input_code(key.keysym.scancode);
    if (code > 0 && code < key_count)
        held[code] = key.state == SDL_PRESSED;
}

void note_mouse_event(const SDL_Event& event)
{
    SDL_Window* window = sdl_window();
    const Uint32 ours = window ? SDL_GetWindowID(window) : 0;
    if (event.type == SDL_WINDOWEVENT) {
        // Only a leave is passed here.
        mouse_x = -1;
        mouse_y = -1;
        return;
    }
    if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.windowID == ours) {
            mouse_x = event.motion.x;
            mouse_y = event.motion.y;
        }
        return;
    }
    const Uint32 bit = SDL_BUTTON(event.button.button);
    if (event.type == SDL_MOUSEBUTTONUP) {
        mouse_buttons &= ~bit;
    } else if (event.button.windowID == ours) {
        mouse_buttons |= bit;
        mouse_x = event.button.x;
        mouse_y = event.button.y;
    }
}

void forget_held_input()
{
    for (bool& h : held)
        h = false;
    mouse_buttons = 0;
}

int wait_for_input()
{
    // Release: an input still held from before does not count.
    for (;;) {
        if (message_pump() == -1)
            return 0;
        if (input_held() == 0)
            break;
        sleep_ms(1);
    }
    // Press.
    for (;;) {
        if (message_pump() == -1)
            return 0;
        if (const int input = input_held())
            return input;
        sleep_ms(1);
    }
}

int key_held(int scan_code)
{
    pump_events();
    return scan_code >= 0 && scan_code < key_count && held[scan_code] ? 1 : 0;
}

int joypad_state(int pad)
{
    pump_events();
    return pad >= 1 && pad <= joypad_count() ? joypad_bits(pad - 1) : 0;
}
