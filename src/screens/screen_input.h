#pragma once
// Input tests that several screens make alike, in their order: the key is compared first
// and the joypad is asked afresh for each test, only when the key does not match.

// Up then down: moves highlight by one within 0 to count - 1 with cursor_sound. A move
// at its bound fails, so the caller's next test is made. True when the highlight moved.
bool move_highlight(int key, int& highlight, int count);
// Confirm (select_sound) then cancel (cancel_sound): true when the page is left.
bool leave_page(int key);
