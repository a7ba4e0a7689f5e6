#pragma once
// A scripted, recording stand-in for the platform layer, with a virtual clock.
// Tests script what the inputs give, run game code, then read back what it did.
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace fake {

enum class Op {
    clear,
    draw,            // x, y, handle, flag
    draw_stretched,  // x, y, x2, y2, handle, flag
    draw_faded,      // x, y, handle, value = alpha
    fill,            // x, y, x2, y2 = width, height; colour
    text,            // x, y, text, colour
    font_size,       // value
    present,
    play_sound,  // handle
    play_music,  // text = path
    stop_music,
    sleep,           // value = ms
    wait_for_input,  // value = the key given
    load_picture,    // text = path, handle, colour = key
    cut_picture,     // x, y = left, top; x2, y2 = width, height; value = sheet; handle
    load_sound,      // text = path, handle
    initialise,
    shutdown,
};

struct Call {
    Op op;
    int x = 0, y = 0, x2 = 0, y2 = 0;
    int handle = -1;
    int flag = 0;
    std::uint32_t colour = 0;
    long long value = 0;
    std::string text;
    std::int64_t time_us = 0;  // virtual time of the call
};

// One scripted answer of wait_for_input. pad holds the joypad bits from that moment on;
// close closes the window while waiting (the wait then gives 0, whatever key says); text is
// what the press typed in the player's layout, kept only while typing is on; window_scale
// and windowed, when not 0 and -1, are the player's change to the window before the press.
struct Input {
    int key = 0;
    int pad = 0;
    bool close = false;
    std::string text = "";
    int window_scale = 0;
    int windowed = -1;
};

struct State {
    std::vector<Call> calls;
    std::vector<Input> inputs;  // consumed in order; when they run out the window closes
    std::size_t next_input = 0;
    int pad = 0;          // joypad_state(1) gives this, unless pad_hook is set
    std::set<int> held;   // key_held gives 1 for these, unless key_hook is set
    bool typing = false;  // as the game last set it
    std::string typed;    // what take_typed_text gives next
    std::function<int(int)> key_hook;
    std::function<int()> pad_hook;
    std::function<void()> on_present;  // runs after each recorded present
    std::function<void()> on_sleep;    // runs at each sleep, before the clock moves on
    bool window_open = true;
    bool initialise_fails = false;
    std::int64_t close_at_us = -1;  // the window closes once the clock reaches this
    long long pumps = 0;            // message_pump calls, counted, not recorded
    long long joypad_queries = 0;
    std::int64_t now_us = 0;
    std::int64_t clock_step_us = 50;  // every clock read moves the clock this far
    std::set<std::string> missing;    // paths whose loads fail
    bool music_playing = false;
    bool music_held = false;  // by the game's pause
    int music_volume = 10;
    int effects_volume = 10;
    int fill_screen = 0;
    int touch = 0;  // touch_controls_shown: 1 as in a page played by touch
    int fills_by_default = 0;  // fill_screen_by_default: 0 as on a desktop, 1 as in a page
    bool away = false;      // the window was inactive; window_was_away gives it once
    // The window as set before start-up; a test changes them as a player would, and the
    // next pump (or wait for input) tells the game, as a window's messages do.
    int window_scale = 1;
    int largest_scale = 64;  // what the display takes: start-up cuts window_scale down to it
    int display_scale = 1;   // what start-up chooses when asked to (window_scale 0)
    int windowed = 1;
    int told_scale = 1;  // the window as the game set it or was last told of it
    int told_windowed = 1;
    void (*window_listener)(int scale, int mode) = nullptr;
    std::string config_folder;  // "" : the player has none
    std::string text_language;  // as the game last told it
    std::vector<int> bound_keys;  // as the game last told them: up, down, ..., pause; empty before
    std::string clipboard;        // what copy_to_clipboard put there, and paste_from_clipboard gives
    std::string page_address;     // maze_link gives it with "?maze=CODE&run=TEXT"; "" gives no link
    std::string system_language;  // what system_language() gives: "" names none
    int next_handle = 0;
    std::string executable_folder;  // what executable_folder() gives
    int font_size = 18;             // as last set
};

// The one fake; reset() between tests.
State& state();
void reset();

// Calls of one kind, in order.
std::vector<Call> calls_of(Op op);
// Width in pixels of a text at a size, as text_width answers it: the fixed-pitch face's
// half-width characters (ASCII and the yen sign) take half the size, all others the size.
int width_of(const std::string& text, int size = 18);
// Texts drawn, in order.
std::vector<std::string> texts();
// Handles of the sounds played, in order.
std::vector<int> sounds();
// The calls of the n-th frame (0-based): from its clear up to, not including, its present.
std::vector<Call> frame(std::size_t n);

}
