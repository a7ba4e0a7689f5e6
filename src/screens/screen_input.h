#pragma once
// The step every screen takes, and the input tests several screens make alike, in their
// order: the key is compared first and the joypad is asked afresh for each test, only when
// the key does not match. Keys and buttons are the ones the player has bound.

// Waits for a new input, then services the window into quit_requested: the input.
int next_input();
// Up then down: moves highlight by one within 0 to count - 1 with cursor_sound. A move
// at its bound fails, so the caller's next test is made. True when the highlight moved.
bool move_highlight(int key, int& highlight, int count);
// The confirm key or button, without a sound.
bool confirm_pressed(int key);
// The confirm key or button, with select_sound: true when confirmed.
bool confirmed(int key);
// The cancel key or button, with cancel_sound: true when cancelled.
bool cancelled(int key);
// Confirm then cancel: true when the page is left.
bool leave_page(int key);
// F1, or the joypad's Start or Back: the options are asked for.
bool options_asked(int key);
// After a menu's own tests: opens the options when they are asked for; true when it did.
bool open_options_if_asked(int key);
