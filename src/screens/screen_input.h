#pragma once
// The step every screen takes, and the input tests several screens make alike, in their
// order: the key is compared first and the joypad is asked afresh for each test, only when
// the key does not match.

// Waits for a new input, then services the window into quit_requested: the input.
int next_input();
// Up then down: moves highlight by one within 0 to count - 1 with cursor_sound. A move
// at its bound fails, so the caller's next test is made. True when the highlight moved.
bool move_highlight(int key, int& highlight, int count);
// Enter or pad button 1, with select_sound: true when confirmed.
bool confirmed(int key);
// Escape or pad button 2, with cancel_sound: true when cancelled.
bool cancelled(int key);
// Confirm then cancel: true when the page is left.
bool leave_page(int key);
