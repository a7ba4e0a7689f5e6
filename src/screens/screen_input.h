#pragma once
// The one way every screen reads a step. A move is up, down, left, right, confirm or leave;
// which keys count for it is the caller's choice:
// - bound: the keys and buttons the player bound. The specified menus test one move at a
//   time in their own order, the key first and the joypad asked afresh for each test, only
//   when the key does not match, so a move that fails lets the next test be made.
// - own_first: the added pages (options, controls, help, code entry) take the arrows, Enter
//   and Escape (and F1 to leave) first, whatever the player bound, so that no binding can
//   lock anyone out; then the bound keys, and the joypad only for a joypad input.

enum class Move { none, up, down, left, right, confirm, leave };
enum class Keys { bound, own_first };

// Waits for a new input, then services the window into quit_requested: the input.
int next_input();

// True when key (or the joypad) makes move with the bound keys and buttons.
bool bound_move(int key, Move move);
// The move of one of the pages' own keys (the arrows, Enter, Escape, F1), whatever is bound
// to it; none for any other key (the keypad's Enter confirms only while unbound).
Move fixed_move(int key);
// The first move an input makes with keys: up, down, left, right, confirm, then leave.
Move move_of(int key, Keys keys = Keys::own_first);

// Up or down within 0 to count - 1 with cursor_sound: true when the highlight moved. A move
// at its bound fails, so the caller's next test is made.
bool move_highlight(Move move, int& highlight, int count);
// The same for a menu's bound keys: up tested first, then down.
bool move_highlight(int key, int& highlight, int count);

// The confirm key or button, without a sound.
bool confirm_pressed(int key);
// The same on the added pages: the keypad's Enter confirms there too, as Enter does.
bool page_confirm_pressed(int key);
// The confirm key or button, with select_sound: true when confirmed.
bool confirmed(int key);
// The cancel key or button, with cancel_sound: true when cancelled.
bool cancelled(int key);
// Confirm then cancel: true when the page is left.
bool leave_page(int key);

// For a screen that plays on while it reads its keys: whether a control (core/controls.h)
// is held now, on its bound key or pad input, or for confirm and cancel on Enter or Escape.
bool control_held(int control);
