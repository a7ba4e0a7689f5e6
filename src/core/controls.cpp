#include "core/controls.h"

#include "platform/input.h"


Settings player_settings;

int& key_of_control(Settings& settings, int control)
{
    switch (control) {
    case control_up:
        return settings.key_up;
    case control_down:
        return settings.key_down;
    case control_left:
        return settings.key_left;
    case control_right:
        return settings.key_right;
    case control_confirm:
        return settings.key_confirm;
    case control_cancel:
        return settings.key_cancel;
    default:
        return settings.key_pause;
    }
}

int* button_of_control(Settings& settings, int control)
{
    switch (control) {
    case control_confirm:
        return &settings.pad_confirm;
    case control_cancel:
        return &settings.pad_cancel;
    case control_pause:
        return &settings.pad_pause;
    default:
        return nullptr;
    }
}

int bound_key(int control) { return key_of_control(player_settings, control); }

int bound_pad_bit(int control)
{
    const int* button = button_of_control(player_settings, control);
    return button && *button >= 1 && *button <= 24 ? pad_button_1 << (*button - 1) : 0;
}

void bind_key(Settings& settings, int control, int key)
{
    int& slot = key_of_control(settings, control);
    for (int other = 0; other < control_count; ++other)
        if (other != control && key_of_control(settings, other) == key)
            key_of_control(settings, other) = slot;
    slot = key;
}

void bind_button(Settings& settings, int control, int button)
{
    int* slot = button_of_control(settings, control);
    if (!slot)
        return;
    for (int other = first_button_control; other < control_count; ++other)
        if (other != control && *button_of_control(settings, other) == button)
            *button_of_control(settings, other) = *slot;
    *slot = button;
}

void restore_default_controls(Settings& settings)
{
    Settings defaults;
    for (int control = 0; control < control_count; ++control) {
        key_of_control(settings, control) = key_of_control(defaults, control);
        if (int* button = button_of_control(settings, control))
            *button = *button_of_control(defaults, control);
    }
}
