#include "platform/input.h"

#include "platform/port.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/time.h"
#include "platform/window.h"

namespace {

constexpr int key_count = 256;
bool held[key_count] = {};
// A key pressed and let go within one pump still answers key_held once (within a tenth of a
// second), so that a tap shorter than a frame is never lost to the maze; went_down marks
// this pump's presses. What is held for every other purpose is the truth.
constexpr std::int32_t tap_kept_ms = 100;
bool went_down[key_count] = {};
bool tapped[key_count] = {};
std::int32_t tapped_at[key_count] = {};
// What the keys typed since the page reading it last took it.
std::string typed;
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

}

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

namespace {

// What a wait has seen of the events so far, in the order they came: a press counts once
// nothing was held, even when its release came in the same pump and held[] no longer
// shows it.
enum class WaitPhase { none,
                       release,
                       press };
WaitPhase phase = WaitPhase::none;
int latched = 0;

// Called after each change to what is held; pressed is the new press's input, or 0.
void note_held_change(int pressed)
{
    if (phase == WaitPhase::release && input_held() == 0)
        phase = WaitPhase::press;
    else if (phase == WaitPhase::press && pressed != 0 && latched == 0)
        latched = pressed;
}

}

void start_input_pump()
{
    for (int code = 0; code < key_count; ++code) {
        if (tapped[code] && clock_ms() - tapped_at[code] >= tap_kept_ms)
            tapped[code] = false;
        went_down[code] = false;
    }
}

void note_key_event(const SDL_KeyboardEvent& key)
{
    // A repeat is the same press going on, not a new one.
    if (key.repeat)
        return;
    const int code = direct_input_code(key.keysym.scancode);
    if (code <= 0 || code >= key_count)
        return;
    if (key.state == SDL_PRESSED) {
        went_down[code] = true;
    } else if (went_down[code]) {
        tapped[code] = true;
        tapped_at[code] = clock_ms();
    }
    held[code] = key.state == SDL_PRESSED;
    const bool counts = code != key_caps_lock && code != key_kana && code != key_kanji;
    note_held_change(held[code] && counts ? code : 0);
}

void note_text_event(const SDL_TextInputEvent& text)
{
    // SDL's own text stops with typing, but an event already queued, or pushed, does not.
    if (SDL_IsTextInputActive())
        typed += text.text;
}

void set_typing(bool on)
{
    // Off, the keys go to the game alone: an input method takes none of them.
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
    show_text_field(on);
    typed.clear();
}

bool touch_controls_shown() { return played_by_touch() != 0; }

std::string take_typed_text()
{
    std::string text;
    text.swap(typed);
    return text;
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
        note_held_change(0);
    } else if (event.button.windowID == ours) {
        mouse_buttons |= bit;
        mouse_x = event.button.x;
        mouse_y = event.button.y;
        note_held_change(mouse_in_window() && window_active() ? -1 : 0);
    }
}

void forget_held_input()
{
    for (int code = 0; code < key_count; ++code)
        held[code] = went_down[code] = tapped[code] = false;
    mouse_buttons = 0;
    note_held_change(0);
}

int wait_for_input()
{
    // Events that came before the wait are settled first: only later presses count, and
    // an input still held from before counts only after its release.
    latched = 0;
    phase = WaitPhase::none;
    if (message_pump() == -1)
        return 0;
    phase = input_held() == 0 ? WaitPhase::press : WaitPhase::release;
    int input = 0;
    for (;;) {
        if (message_pump() == -1)
            break;
        if (phase == WaitPhase::release && input_held() == 0)
            phase = WaitPhase::press;
        // Press: the first new one, whether still held or already let go.
        if (phase == WaitPhase::press) {
            input = latched != 0 ? latched : input_held();
            if (input != 0)
                break;
        }
        rest_for_input();
    }
    phase = WaitPhase::none;
    return input;
}

int key_held(int scan_code)
{
    pump_events();
    if (scan_code < 0 || scan_code >= key_count)
        return 0;
    const bool tap = tapped[scan_code];
    tapped[scan_code] = false;
    return held[scan_code] || tap ? 1 : 0;
}

int joypad_state(int pad)
{
    pump_events();
    return pad >= 1 && pad <= joypad_count() ? joypad_bits(pad - 1) : 0;
}
