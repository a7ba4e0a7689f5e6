#pragma once
// How the pages the game adds (options, controls, help, code entry) read an input: the
// arrows, Enter and Escape always, whatever the player has bound, so that no binding can
// lock anyone out; and the bound keys and the joypad as well.

enum class Move { none, up, down, left, right, confirm, leave };

// The move of one of the pages' own keys (the arrows, Enter, Escape, F1), whatever is
// bound to it; none for any other key (the keypad's Enter confirms only while unbound).
Move fixed_move(int key);
// The move an input from next_input makes: a page's own key first, then a bound key; the
// joypad is asked only for a joypad input.
Move move_of(int key);
