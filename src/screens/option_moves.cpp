#include "screens/option_moves.h"

#include "core/controls.h"
#include "platform/input.h"

Move move_of(int key)
{
    const int pad = key == -1 ? joypad_state(1) : 0;
    if (key == key_up || key == bound_key(control_up) || (pad & pad_up))
        return Move::up;
    if (key == key_down || key == bound_key(control_down) || (pad & pad_down))
        return Move::down;
    if (key == key_left || key == bound_key(control_left) || (pad & pad_left))
        return Move::left;
    if (key == key_right || key == bound_key(control_right) || (pad & pad_right))
        return Move::right;
    if (key == key_enter || key == key_numpad_enter || key == bound_key(control_confirm) ||
        (pad & bound_pad_bit(control_confirm)))
        return Move::confirm;
    if (key == key_escape || key == key_f1 || key == bound_key(control_cancel) ||
        (pad & (bound_pad_bit(control_cancel) | pad_start | pad_back)))
        return Move::leave;
    return Move::none;
}
