#include "platform/input.h"
#include "platform/sdl/sdl_platform.h"

#include <vector>

namespace {

// A pad SDL knows is read through its controller mapping (south, east, d-pad, left
// stick); any other as a raw joystick (axes 0 and 1, hat 0, buttons in order).
struct Pad {
    SDL_JoystickID id = -1;
    SDL_GameController* controller = nullptr;
    SDL_Joystick* joystick = nullptr;
};

std::vector<Pad> pads;

constexpr int button_count = 24;
// Buttons 3 and on of a mapped pad, in the order they are numbered.
constexpr SDL_GameControllerButton other_buttons[] = {
    SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_BACK,
    SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_LEFTSTICK,
    SDL_CONTROLLER_BUTTON_RIGHTSTICK,
    SDL_CONTROLLER_BUTTON_GUIDE,
    SDL_CONTROLLER_BUTTON_MISC1,
    SDL_CONTROLLER_BUTTON_PADDLE1,
    SDL_CONTROLLER_BUTTON_PADDLE2,
    SDL_CONTROLLER_BUTTON_PADDLE3,
    SDL_CONTROLLER_BUTTON_PADDLE4,
    SDL_CONTROLLER_BUTTON_TOUCHPAD,
};

int button_bit(int button) { return pad_button_1 << button; }

// A stick counts only past 35 % of its travel from the centre.
int stick_bits(Sint16 x, Sint16 y)
{
    constexpr int percent = 35;
    int bits = 0;
    if (x * 100 > percent * SDL_JOYSTICK_AXIS_MAX)
        bits |= pad_right;
    if (x * 100 < percent * SDL_JOYSTICK_AXIS_MIN)
        bits |= pad_left;
    if (y * 100 > percent * SDL_JOYSTICK_AXIS_MAX)
        bits |= pad_down;
    if (y * 100 < percent * SDL_JOYSTICK_AXIS_MIN)
        bits |= pad_up;
    return bits;
}

// Only the eight exact angles count; a centred hat or any other reading sets nothing.
int hat_bits(Uint8 hat)
{
    switch (hat) {
    case SDL_HAT_UP:
        return pad_up;
    case SDL_HAT_RIGHTUP:
        return pad_up | pad_right;
    case SDL_HAT_RIGHT:
        return pad_right;
    case SDL_HAT_RIGHTDOWN:
        return pad_right | pad_down;
    case SDL_HAT_DOWN:
        return pad_down;
    case SDL_HAT_LEFTDOWN:
        return pad_down | pad_left;
    case SDL_HAT_LEFT:
        return pad_left;
    case SDL_HAT_LEFTUP:
        return pad_left | pad_up;
    default:
        return 0;
    }
}

int controller_bits(SDL_GameController* c)
{
    int bits = stick_bits(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX),
                          SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY));
    // The d-pad is the hat, read the same way.
    Uint8 hat = SDL_HAT_CENTERED;
    if (SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_UP))
        hat |= SDL_HAT_UP;
    if (SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_RIGHT))
        hat |= SDL_HAT_RIGHT;
    if (SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_DOWN))
        hat |= SDL_HAT_DOWN;
    if (SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_LEFT))
        hat |= SDL_HAT_LEFT;
    bits |= hat_bits(hat);
    if (SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_A))
        bits |= pad_button_1;
    if (SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_B))
        bits |= pad_button_2;
    int button = 2;
    for (SDL_GameControllerButton b : other_buttons) {
        if (SDL_GameControllerGetButton(c, b))
            bits |= button_bit(button);
        ++button;
    }
    // The triggers are pressed like buttons.
    constexpr int trigger_percent = 35;
    for (SDL_GameControllerAxis axis : {SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT}) {
        if (SDL_GameControllerGetAxis(c, axis) * 100 > trigger_percent * SDL_JOYSTICK_AXIS_MAX)
            bits |= button_bit(button);
        ++button;
    }
    return bits;
}

int joystick_bits(SDL_Joystick* j)
{
    int bits = stick_bits(SDL_JoystickNumAxes(j) > 0 ? SDL_JoystickGetAxis(j, 0) : 0,
                          SDL_JoystickNumAxes(j) > 1 ? SDL_JoystickGetAxis(j, 1) : 0);
    if (SDL_JoystickNumHats(j) > 0)
        bits |= hat_bits(SDL_JoystickGetHat(j, 0));
    const int buttons = SDL_JoystickNumButtons(j);
    for (int b = 0; b < buttons && b < button_count; ++b)
        if (SDL_JoystickGetButton(j, b))
            bits |= button_bit(b);
    return bits;
}

void open_pad(int device_index)
{
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device_index);
    for (const Pad& pad : pads)
        if (pad.id == id)
            return;
    Pad pad;
    pad.id = id;
    if (SDL_IsGameController(device_index)) {
        pad.controller = SDL_GameControllerOpen(device_index);
        pad.joystick = pad.controller ? SDL_GameControllerGetJoystick(pad.controller) : nullptr;
    }
    if (!pad.joystick)
        pad.joystick = SDL_JoystickOpen(device_index);
    if (pad.joystick)
        pads.push_back(pad);
}

void close_pad(const Pad& pad)
{
    if (pad.controller)
        SDL_GameControllerClose(pad.controller);
    else
        SDL_JoystickClose(pad.joystick);
}

}

void open_joypads()
{
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        open_pad(i);
}

void note_joypad_event(const SDL_Event& event)
{
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0)
        return;
    if (event.type == SDL_JOYDEVICEADDED) {
        open_pad(event.jdevice.which);
        return;
    }
    for (auto pad = pads.begin(); pad != pads.end(); ++pad) {
        if (pad->id == event.jdevice.which) {
            close_pad(*pad);
            pads.erase(pad);
            return;
        }
    }
}

void close_joypads()
{
    for (const Pad& pad : pads)
        close_pad(pad);
    pads.clear();
}

int joypad_count() { return static_cast<int>(pads.size()); }

int joypad_bits(int index)
{
    if (index < 0 || index >= joypad_count())
        return 0;
    const Pad& pad = pads[index];
    return pad.controller ? controller_bits(pad.controller) : joystick_bits(pad.joystick);
}
