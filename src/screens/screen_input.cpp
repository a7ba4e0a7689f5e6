#include "screens/screen_input.h"

#include "core/assets.h"
#include "core/quit.h"
#include "platform/input.h"
#include "platform/sound.h"

int next_input()
{
    const int key = wait_for_input();
    pump_into_quit();
    return key;
}

bool move_highlight(int key, int& highlight, int count)
{
    if ((key == key_up || (joypad_state(1) & pad_up)) && highlight > 0) {
        --highlight;
        play_sound(cursor_sound);
        return true;
    }
    if ((key == key_down || (joypad_state(1) & pad_down)) && highlight < count - 1) {
        ++highlight;
        play_sound(cursor_sound);
        return true;
    }
    return false;
}

bool confirmed(int key)
{
    if (key == key_enter || (joypad_state(1) & pad_button_1)) {
        play_sound(select_sound);
        return true;
    }
    return false;
}

bool cancelled(int key)
{
    if (key == key_escape || (joypad_state(1) & pad_button_2)) {
        play_sound(cancel_sound);
        return true;
    }
    return false;
}

bool leave_page(int key) { return confirmed(key) || cancelled(key); }
