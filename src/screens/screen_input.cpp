#include "screens/screen_input.h"

#include "core/assets.h"
#include "core/controls.h"
#include "core/quit.h"
#include "platform/input.h"
#include "platform/sound.h"
#include "screens/options_screen.h"

int next_input()
{
    const int key = wait_for_input();
    pump_into_quit();
    return key;
}

bool move_highlight(int key, int& highlight, int count)
{
    if ((key == bound_key(control_up) || (joypad_state(1) & pad_up)) && highlight > 0) {
        --highlight;
        play_sound(cursor_sound);
        return true;
    }
    if ((key == bound_key(control_down) || (joypad_state(1) & pad_down)) && highlight < count - 1) {
        ++highlight;
        play_sound(cursor_sound);
        return true;
    }
    return false;
}

bool confirm_pressed(int key)
{
    return key == bound_key(control_confirm) || (joypad_state(1) & bound_pad_bit(control_confirm));
}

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
    if (key == bound_key(control_cancel) || (joypad_state(1) & bound_pad_bit(control_cancel))) {
        play_sound(cancel_sound);
        return true;
    }
    return false;
}

bool leave_page(int key) { return confirmed(key) || cancelled(key); }

bool options_asked(int key) { return key == key_f1 || (key == -1 && (joypad_state(1) & (pad_start | pad_back))); }

bool open_options_if_asked(int key)
{
    if (!options_asked(key))
        return false;
    run_options_screen();
    return true;
}
