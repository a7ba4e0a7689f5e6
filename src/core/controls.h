#pragma once
#include "core/settings.h"
// The player's choices as they stand, and the keys and buttons bound to each control.

// Kept by their one owner, core/player_settings.h: read at start-up, changed through it.
extern Settings player_settings;

enum Control {
    control_up,
    control_down,
    control_left,
    control_right,
    control_confirm,
    control_cancel,
    control_pause,
    control_count
};
// Controls a joypad button can be bound to: confirm, cancel, pause.
constexpr int first_button_control = control_confirm;

// The key the player has bound to the control.
int bound_key(int control);
// The joypad bit bound to confirm, cancel or pause; 0 for a direction.
int bound_pad_bit(int control);
// The field of settings that holds the control's key, or its button (nullptr for a direction).
int& key_of_control(Settings& settings, int control);
int key_of_control(const Settings& settings, int control);
int* button_of_control(Settings& settings, int control);
// Binds key to control; a control that had the key takes this control's old one instead.
void bind_key(Settings& settings, int control, int key);
// Binds joypad button n (1 and on) alike.
void bind_button(Settings& settings, int control, int button);
// Every key and button back as the game first had them; the other choices stay.
void restore_default_controls(Settings& settings);
