#include "screens/option_moves.h"

#include "core/controls.h"
#include "platform/input.h"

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

Move move_of(int key)
{
    // A fixed key keeps its own meaning even when bound elsewhere (Move up on the Down arrow).
    if (const Move fixed = fixed_move(key); fixed != Move::none)
        return fixed;
    const int pad = key == -1 ? joypad_state(1) : 0;
    if (key == bound_key(control_up) || (pad & pad_up))
        return Move::up;
    if (key == bound_key(control_down) || (pad & pad_down))
        return Move::down;
    if (key == bound_key(control_left) || (pad & pad_left))
        return Move::left;
    if (key == bound_key(control_right) || (pad & pad_right))
        return Move::right;
    // The keypad's Enter confirms too, unless the player bound it to something else.
    if (key == bound_key(control_confirm) || key == key_numpad_enter || (pad & bound_pad_bit(control_confirm)))
        return Move::confirm;
    if (key == bound_key(control_cancel) || (pad & (bound_pad_bit(control_cancel) | pad_start | pad_back)))
        return Move::leave;
    return Move::none;
}
