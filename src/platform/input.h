#pragma once
#include <string>
// Keys are DirectInput scan codes; the joypad state is a set of bits.

constexpr int key_escape = 1;
constexpr int key_backspace = 14;
constexpr int key_enter = 28;
constexpr int key_p = 25;
constexpr int key_c = 46;
constexpr int key_v = 47;
constexpr int key_m = 50;
constexpr int key_left_ctrl = 29;
constexpr int key_right_ctrl = 157;
constexpr int key_f1 = 59;
constexpr int key_f2 = 60;
constexpr int key_caps_lock = 58;
constexpr int key_kana = 112;
constexpr int key_kanji = 148;
constexpr int key_numpad_enter = 156;
constexpr int key_up = 200;
constexpr int key_left = 203;
constexpr int key_right = 205;
constexpr int key_down = 208;

constexpr int pad_down = 0x01;
constexpr int pad_left = 0x02;
constexpr int pad_right = 0x04;
constexpr int pad_up = 0x08;
constexpr int pad_button_1 = 0x10;
constexpr int pad_button_2 = 0x20;
// Button n (1 and on) is pad_button_1 << (n - 1); on a pad SDL knows, Back is 7 and Start 8.
constexpr int pad_button_3 = pad_button_1 << 2;
constexpr int pad_button_4 = pad_button_1 << 3;
constexpr int pad_back = pad_button_1 << 6;
constexpr int pad_start = pad_button_1 << 7;

// Waits until nothing is held, then for a new input: a scan code, -1 for a joypad or a
// mouse button in the window, 0 when the window was closed meanwhile.
int wait_for_input();
// 1 while the key is held at the moment of the call, else 0.
int key_held(int scan_code);
// Typing on or off (off at start): while on, the text the keys type in the player's own
// keyboard layout is kept for take_typed_text, as the key's place does not say its letter.
void set_typing(bool on);
// The text typed since the last call or since typing went on (UTF-8), then forgotten; ""
// when none was.
std::string take_typed_text();
// True in a page played by touch: what the game says of keys speaks of its touch buttons.
bool touch_controls_shown();
// The label on a key's cap, as the options show it (ESC, A, PAD 7, RIGHT CTRL); nullptr for
// a key that has none.
const char* key_label(int scan_code);
// Bits of joypad pad (only 1 is used), read afresh; 0 when none is connected.
int joypad_state(int pad);
// The keys bound to up, down, left, right, confirm, cancel and pause, in that order: what the
// page's touch controls press follows them (a desktop port has none).
constexpr int bound_key_count = 7;
void set_bound_keys(const int (&keys)[bound_key_count]);
