#include "screens/screen_input.h"

#include "core/assets.h"
#include "core/controls.h"
#include "core/quit.h"
#include "platform/input.h"
#include "platform/sound.h"

namespace {

constexpr Move moves_in_order[] = {Move::up, Move::down, Move::left, Move::right, Move::confirm, Move::leave};

// The control that makes move, and its pad bit: the pad's direction for a direction, else
// (0 here) the button the player bound to the control.
struct Binding {
    int control;
    int pad;
};

Binding binding_of(Move move)
{
    switch (move) {
    case Move::up:
        return {control_up, pad_up};
    case Move::down:
        return {control_down, pad_down};
    case Move::left:
        return {control_left, pad_left};
    case Move::right:
        return {control_right, pad_right};
    case Move::confirm:
        return {control_confirm, 0};
    default:
        return {control_cancel, 0};
    }
}

int bound_key_of(Move move) { return bound_key(binding_of(move).control); }

int bound_pad_bits(Move move)
{
    const Binding binding = binding_of(move);
    return binding.pad ? binding.pad : bound_pad_bit(binding.control);
}

// The added pages: the pad is asked only for a pad input, Start and Back leave too, and
// the keypad's Enter confirms unless the player bound it to something else.
bool page_move(int key, Move move)
{
    const int pad = key == -1 ? joypad_state(1) : 0;
    int bits = bound_pad_bits(move);
    if (move == Move::leave)
        bits |= pad_start | pad_back;
    return key == bound_key_of(move) || (pad & bits) || (move == Move::confirm && key == key_numpad_enter);
}

bool step_highlight(bool up, bool down, int& highlight, int count)
{
    if (up && highlight > 0)
        --highlight;
    else if (down && highlight < count - 1)
        ++highlight;
    else
        return false;
    play_sound(cursor_sound);
    return true;
}

}

int next_input()
{
    const int key = wait_for_input();
    pump_into_quit();
    return key;
}

bool bound_move(int key, Move move) { return key == bound_key_of(move) || (joypad_state(1) & bound_pad_bits(move)); }

Move fixed_move(int key)
{
    switch (key) {
    case key_up:
        return Move::up;
    case key_down:
        return Move::down;
    case key_left:
        return Move::left;
    case key_right:
        return Move::right;
    case key_enter:
        return Move::confirm;
    case key_escape:
    case key_f1:
        return Move::leave;
    default:
        return Move::none;
    }
}

Move move_of(int key, Keys keys)
{
    // A fixed key keeps its own meaning even when bound elsewhere (Move up on the Down arrow).
    if (keys == Keys::own_first)
        if (const Move fixed = fixed_move(key); fixed != Move::none)
            return fixed;
    for (const Move move : moves_in_order)
        if (keys == Keys::own_first ? page_move(key, move) : bound_move(key, move))
            return move;
    return Move::none;
}

bool move_highlight(Move move, int& highlight, int count)
{
    return step_highlight(move == Move::up, move == Move::down, highlight, count);
}

bool move_highlight(int key, int& highlight, int count)
{
    // Each test asks the pad afresh, and down is tested only when up did not move.
    return step_highlight(bound_move(key, Move::up), false, highlight, count) ||
           step_highlight(false, bound_move(key, Move::down), highlight, count);
}

bool confirm_pressed(int key) { return bound_move(key, Move::confirm); }

bool page_confirm_pressed(int key) { return key == key_numpad_enter || confirm_pressed(key); }

bool confirmed(int key)
{
    if (confirm_pressed(key)) {
        play_sound(select_sound);
        return true;
    }
    return false;
}

bool cancelled(int key)
{
    if (bound_move(key, Move::leave)) {
        play_sound(cancel_sound);
        return true;
    }
    return false;
}

bool leave_page(int key) { return confirmed(key) || cancelled(key); }

bool control_held(int control)
{
    const int own = control == control_confirm ? key_enter : control == control_cancel ? key_escape : 0;
    const int pad = control == control_up         ? pad_up
                    : control == control_down     ? pad_down
                    : control == control_left     ? pad_left
                    : control == control_right    ? pad_right
                                                  : bound_pad_bit(control);
    return key_held(bound_key(control)) || (own && key_held(own)) || (pad && (joypad_state(1) & pad));
}
