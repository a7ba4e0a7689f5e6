#include "fake_platform.h"

#include "platform/files.h"
#include "platform/input.h"
#include "platform/pictures.h"
#include "platform/share.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "platform/time.h"
#include "platform/window.h"

#include <algorithm>

namespace fake {

namespace {
State the_state;
Colour colour_key = 0;

Call& record(Op op)
{
    Call c;
    c.op = op;
    c.time_us = the_state.now_us;
    the_state.calls.push_back(c);
    return the_state.calls.back();
}

void check_close_time()
{
    if (the_state.close_at_us >= 0 && the_state.now_us >= the_state.close_at_us)
        the_state.window_open = false;
}

// The window as the game set it: no change of the player's.
void note_window()
{
    the_state.told_scale = the_state.window_scale;
    the_state.told_windowed = the_state.windowed;
}

// A change the test made to the window, as the player would, told to the game.
void tell_window_change()
{
    if (the_state.window_scale == the_state.told_scale && the_state.windowed == the_state.told_windowed)
        return;
    note_window();
    if (the_state.window_listener)
        the_state.window_listener(the_state.window_scale, the_state.windowed);
}
}

State& state() { return the_state; }

void reset()
{
    the_state = State();
    colour_key = 0;
}

std::vector<Call> calls_of(Op op)
{
    std::vector<Call> out;
    std::copy_if(the_state.calls.begin(), the_state.calls.end(), std::back_inserter(out),
                 [op](const Call& c) { return c.op == op; });
    return out;
}

int width_of(const std::string& text, int size)
{
    int width = 0;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const std::size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2
                                              : c < 0xF0   ? 3
                                                           : 4;
        const bool half = length == 1 || text.compare(i, 2, "\xC2\xA5") == 0;
        width += half ? size / 2 : size;
        i += length;
    }
    return width;
}

std::vector<std::string> texts()
{
    std::vector<std::string> out;
    for (const Call& c : calls_of(Op::text))
        out.push_back(c.text);
    return out;
}

std::vector<int> sounds()
{
    std::vector<int> out;
    for (const Call& c : calls_of(Op::play_sound))
        out.push_back(c.handle);
    return out;
}

std::vector<Call> frame(std::size_t n)
{
    std::vector<Call> out;
    std::size_t presents = 0;
    for (const Call& c : the_state.calls) {
        if (c.op == Op::present) {
            if (presents == n)
                return out;
            ++presents;
            out.clear();
            continue;
        }
        if (c.op == Op::clear)
            out.clear();
        out.push_back(c);
    }
    return {};
}

}

using fake::Op;

void set_log_output(int) { }
void change_window_mode(int windowed)
{
    fake::the_state.windowed = windowed;
    fake::note_window();
}
void set_window_scale(int scale)
{
    fake::the_state.window_scale = scale;
    fake::note_window();
}
void tell_window_changes(void (*told)(int scale, int mode)) { fake::the_state.window_listener = told; }
int window_scale() { return fake::the_state.window_scale; }
void set_fill_screen(int on) { fake::the_state.fill_screen = on; }
int fill_screen_by_default() { return fake::the_state.fills_by_default; }
int largest_window_scale() { return fake::the_state.largest_scale; }
int window_was_away()
{
    const bool away = fake::the_state.away;
    fake::the_state.away = false;
    return away ? 1 : 0;
}
int window_mode() { return fake::the_state.windowed; }
std::string config_folder() { return fake::the_state.config_folder; }
const char* player_files_help() { return "Records and settings: the fake's own.\n"; }
void set_window_title(const char*) { }
void set_text_language(const char* code) { fake::state().text_language = code ? code : ""; }
bool touch_controls_shown() { return fake::the_state.touch != 0; }

void set_bound_keys(const int (&keys)[bound_key_count]) { fake::the_state.bound_keys.assign(keys, keys + bound_key_count); }
int copy_to_clipboard(const char* text)
{
    fake::the_state.clipboard = text ? text : "";
    return 0;
}
std::string paste_from_clipboard() { return fake::the_state.clipboard; }
std::string maze_link(const char* code, const char* run)
{
    const std::string& address = fake::the_state.page_address;
    if (address.empty() || !code)
        return "";
    return address + "?maze=" + code + (run && *run ? std::string("&run=") + run : "");
}
std::string system_language() { return fake::state().system_language; }
void set_window_icon(int) { }
void set_screen_mode(int, int, int, int) { }

int initialise_platform()
{
    fake::record(Op::initialise);
    if (fake::the_state.initialise_fails)
        return -1;
    if (fake::the_state.window_scale == 0)
        fake::the_state.window_scale = fake::the_state.display_scale;
    fake::the_state.window_scale = std::min(fake::the_state.window_scale, fake::the_state.largest_scale);
    fake::note_window();
    return 0;
}

void shutdown_platform()
{
    fake::the_state.music_playing = false;
    fake::record(Op::shutdown);
}

int message_pump()
{
    ++fake::the_state.pumps;
    fake::check_close_time();
    fake::tell_window_change();
    return fake::the_state.window_open ? 0 : -1;
}

void clear_screen() { fake::record(Op::clear); }

void present_frame()
{
    fake::record(Op::present);
    if (fake::the_state.on_present)
        fake::the_state.on_present();
}

void set_colour_key(int red, int green, int blue) { fake::colour_key = make_colour(red, green, blue); }

int load_picture(const char* path)
{
    fake::Call& c = fake::record(Op::load_picture);
    c.text = path;
    c.colour = fake::colour_key;
    c.handle = fake::the_state.missing.count(path) ? -1 : fake::the_state.next_handle++;
    return c.handle;
}

int cut_picture(int left, int top, int width, int height, int sheet)
{
    fake::Call& c = fake::record(Op::cut_picture);
    c.x = left;
    c.y = top;
    c.x2 = width;
    c.y2 = height;
    c.value = sheet;
    c.handle = sheet == -1 ? -1 : fake::the_state.next_handle++;
    return c.handle;
}

void draw_picture(int x, int y, int picture, int transparent)
{
    fake::Call& c = fake::record(Op::draw);
    c.x = x;
    c.y = y;
    c.handle = picture;
    c.flag = transparent;
}

void draw_picture_faded(int x, int y, int picture, int alpha)
{
    fake::Call& c = fake::record(Op::draw_faded);
    c.x = x;
    c.y = y;
    c.handle = picture;
    c.value = alpha;
}

void fill_rectangle(int x, int y, int width, int height, Colour colour)
{
    fake::Call& c = fake::record(Op::fill);
    c.x = x;
    c.y = y;
    c.x2 = width;
    c.y2 = height;
    c.colour = colour;
}

void draw_picture_stretched(int x1, int y1, int x2, int y2, int picture, int transparent)
{
    fake::Call& c = fake::record(Op::draw_stretched);
    c.x = x1;
    c.y = y1;
    c.x2 = x2;
    c.y2 = y2;
    c.handle = picture;
    c.flag = transparent;
}

void set_font_size(int size)
{
    fake::record(Op::font_size).value = size;
    if (size > 0)
        fake::the_state.font_size = size;
}

int text_width(const char* text) { return text ? fake::width_of(text, fake::the_state.font_size) : 0; }

void draw_text(int x, int y, const char* text, Colour colour, Colour)
{
    fake::Call& c = fake::record(Op::text);
    c.x = x;
    c.y = y;
    c.text = text;
    c.colour = colour;
}

void draw_formatted_text(int x, int y, Colour colour, const char* format, long long value)
{
    fake::Call& c = fake::record(Op::text);
    c.x = x;
    c.y = y;
    c.text = format_value(format, value);
    c.colour = colour;
    c.value = value;
}

int load_sound(const char* path)
{
    fake::Call& c = fake::record(Op::load_sound);
    c.text = path;
    c.handle = fake::the_state.missing.count(path) ? -1 : fake::the_state.next_handle++;
    return c.handle;
}

void play_sound(int sound)
{
    if (sound == -1)
        return;
    fake::record(Op::play_sound).handle = sound;
}

int play_music(const char* path)
{
    fake::Call& c = fake::record(Op::play_music);
    c.text = path;
    fake::the_state.music_playing = !fake::the_state.missing.count(path);
    return fake::the_state.music_playing ? 0 : -1;
}

void set_music_volume(int level) { fake::the_state.music_volume = level; }
void set_effects_volume(int level) { fake::the_state.effects_volume = level; }
void hold_music(int held) { fake::the_state.music_held = held != 0; }

void stop_music()
{
    fake::the_state.music_playing = false;
    fake::the_state.music_held = false;
    fake::record(Op::stop_music);
}

int wait_for_input()
{
    fake::State& s = fake::the_state;
    int key = 0;
    if (!s.window_open) {
        key = 0;
    } else if (s.next_input >= s.inputs.size()) {
        // Script exhausted: the player closes the window, so no loop can run for ever.
        s.window_open = false;
        s.pad = 0;
    } else {
        const fake::Input in = s.inputs[s.next_input++];
        s.pad = in.pad;
        if (s.typing)
            s.typed += in.text;
        // The real wait handles the window's messages while it waits.
        if (in.window_scale)
            s.window_scale = in.window_scale;
        if (in.windowed >= 0)
            s.windowed = in.windowed;
        fake::tell_window_change();
        if (in.close)
            s.window_open = false;
        else
            key = in.key;
    }
    fake::record(Op::wait_for_input).value = key;
    return key;
}

void set_typing(bool on)
{
    fake::the_state.typing = on;
    fake::the_state.typed.clear();
}

std::string take_typed_text()
{
    std::string text;
    text.swap(fake::the_state.typed);
    return text;
}

int key_held(int scan_code)
{
    if (fake::the_state.key_hook)
        return fake::the_state.key_hook(scan_code);
    return fake::the_state.held.count(scan_code) ? 1 : 0;
}

int joypad_state(int pad)
{
    ++fake::the_state.joypad_queries;
    if (pad != 1)
        return 0;
    if (fake::the_state.pad_hook)
        return fake::the_state.pad_hook();
    return fake::the_state.pad;
}

std::int64_t clock_us()
{
    fake::the_state.now_us += fake::the_state.clock_step_us;
    fake::check_close_time();
    return fake::the_state.now_us;
}

std::int32_t clock_ms() { return static_cast<std::int32_t>(clock_us() / 1000); }

void sleep_ms(int ms)
{
    fake::record(Op::sleep).value = ms;
    if (fake::the_state.on_sleep)
        fake::the_state.on_sleep();
    fake::the_state.now_us += 1000LL * ms;
    fake::check_close_time();
}

std::string executable_folder() { return fake::state().executable_folder; }
