/*
 * Sets states on SDL's virtual joystick and checks the bits joypad_state(1) makes of them, for a
 * raw joystick and for a mapped controller, then that a press ends wait_for_input and that an
 * unplugged pad reads 0. Each test attaches its own pad through the fixture, which keeps it open
 * in stick until TearDown. The table tests centre the controls before each case, so that nothing
 * held in one shows in the next.
 */
#include "platform/input.h"
#include "sdl_test_support.h"

namespace {

// SDL's virtual joystick, attached after start-up like a pad plugged in while playing.
struct Joypad : Platform {
    void attach(SDL_JoystickType type, int axes, int buttons, int hats)
    {
        const int index = SDL_JoystickAttachVirtual(type, axes, buttons, hats);
        ASSERT_GE(index, 0) << SDL_GetError();
        stick = SDL_JoystickOpen(index);
        ASSERT_NE(stick, nullptr);
    }
    void TearDown() override
    {
        // The id is read while the stick is open. Detaching wants a device index, which can shift
        // as devices come and go, so the index is looked up by id.
        if (stick) {
            const SDL_JoystickID id = SDL_JoystickInstanceID(stick);
            SDL_JoystickClose(stick);
            for (int i = 0; i < SDL_NumJoysticks(); ++i)
                if (SDL_JoystickGetDeviceInstanceID(i) == id)
                    SDL_JoystickDetachVirtual(i);
        }
        // Last, as the calls above need SDL still running.
        Platform::TearDown();
    }
    // Takes the counts the pad was attached with. SDL applies virtual values at its next joystick
    // update, so centring and the press that follows arrive as one state.
    void centre(int axes, int buttons, int hats)
    {
        for (int a = 0; a < axes; ++a)
            SDL_JoystickSetVirtualAxis(stick, a, 0);
        for (int b = 0; b < buttons; ++b)
            SDL_JoystickSetVirtualButton(stick, b, SDL_RELEASED);
        for (int h = 0; h < hats; ++h)
            SDL_JoystickSetVirtualHat(stick, h, SDL_HAT_CENTERED);
    }
    // Null while no pad is attached; TearDown then has nothing to close.
    SDL_Joystick* stick = nullptr;
};

// Share of an axis's positive travel: percent(30) is 9830 and percent(40) is 13106. The cases
// expect the first to read as centred and the second as a direction.
constexpr Sint16 percent(int p) { return static_cast<Sint16>(p * 32767 / 100); }
// Free to mean "not used", as axes, buttons and hat values all start at 0.
constexpr int none = -1;

struct PadCase {
    const char* what;
    int axis;
    Sint16 value;
    int hat;  // none, or an SDL hat value
    int button;
    int bits;
};

TEST_F(Joypad, RawJoystickBits)
{
    attach(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 4, 1);
    EXPECT_EQ(joypad_state(1), 0);
    // Button n, counted from 0, gives 0x10 << n, so index 3 gives 0x80. Stick and hat are
    // combined, while opposite hat directions cancel out.
    const PadCase cases[] = {
        {"stick right at 30 %", 0, percent(30), none, none, 0},
        {"stick right at 40 %", 0, percent(40), none, none, pad_right},
        {"stick left at 40 %", 0, static_cast<Sint16>(-percent(40)), none, none, pad_left},
        {"stick up at 40 %", 1, static_cast<Sint16>(-percent(40)), none, none, pad_up},
        {"stick down at 30 %", 1, percent(30), none, none, 0},
        {"stick down full", 1, 32767, none, none, pad_down},
        {"hat 45 degrees", none, 0, SDL_HAT_RIGHTUP, none, 0x0C},
        {"hat 180 degrees", none, 0, SDL_HAT_DOWN, none, pad_down},
        {"hat 225 degrees", none, 0, SDL_HAT_LEFTDOWN, none, pad_down | pad_left},
        {"hat up and down at once", none, 0, SDL_HAT_UP | SDL_HAT_DOWN, none, 0},
        {"stick right with hat up", 0, percent(40), SDL_HAT_UP, none, pad_right | pad_up},
        {"button 1", none, 0, none, 0, pad_button_1},
        {"button 2", none, 0, none, 1, pad_button_2},
        {"button 4", none, 0, none, 3, 0x80},
    };
    for (const PadCase& c : cases) {
        SCOPED_TRACE(c.what);
        centre(2, 4, 1);
        if (c.axis != none)
            SDL_JoystickSetVirtualAxis(stick, c.axis, c.value);
        if (c.hat != none)
            SDL_JoystickSetVirtualHat(stick, 0, static_cast<Uint8>(c.hat));
        if (c.button != none)
            SDL_JoystickSetVirtualButton(stick, c.button, SDL_PRESSED);
        EXPECT_EQ(joypad_state(1), c.bits);
    }
    // Pad 1 still holds button 4 from the last case, so a 0 here shows that pad 2 does not fall
    // back on it.
    EXPECT_EQ(joypad_state(2), 0);
}

TEST_F(Joypad, MappedControllerUsesSouthEastAndDpad)
{
    // Attached with SDL's full counts, so the controller enums serve directly as axis and button
    // indexes. There is no hat: the d-pad is made of buttons.
    attach(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    // The cases below mean something only if SDL treats the pad as a controller.
    ASSERT_TRUE(SDL_IsGameController(0));
    const PadCase cases[] = {
        {"south", none, 0, none, SDL_CONTROLLER_BUTTON_A, pad_button_1},
        {"east", none, 0, none, SDL_CONTROLLER_BUTTON_B, pad_button_2},
        {"west", none, 0, none, SDL_CONTROLLER_BUTTON_X, 0x40},
        {"d-pad up", none, 0, none, SDL_CONTROLLER_BUTTON_DPAD_UP, pad_up},
        {"d-pad left", none, 0, none, SDL_CONTROLLER_BUTTON_DPAD_LEFT, pad_left},
        {"left stick down at 40 %", SDL_CONTROLLER_AXIS_LEFTY, percent(40), none, none, pad_down},
        {"left stick right at 30 %", SDL_CONTROLLER_AXIS_LEFTX, percent(30), none, none, 0},
        {"right stick far right", SDL_CONTROLLER_AXIS_RIGHTX, 32767, none, none, 0},
        {"right trigger pulled", SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767, none, none, 0x10 << 18},
    };
    for (const PadCase& c : cases) {
        SCOPED_TRACE(c.what);
        // This puts the triggers at 0, the middle of -32768 to 32767, where they would look half
        // pulled; hence the two lines below. The case's own axis is set after them, or the pulled
        // trigger would be put back to rest.
        centre(SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
        // A trigger at rest is at the end of its travel.
        SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MIN);
        SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
        if (c.axis != none)
            SDL_JoystickSetVirtualAxis(stick, c.axis, c.value);
        if (c.button != none)
            SDL_JoystickSetVirtualButton(stick, c.button, SDL_PRESSED);
        EXPECT_EQ(joypad_state(1), c.bits);
    }
}

TEST_F(Joypad, AnyPadInputWakesAWaitWithMinusOne)
{
    attach(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 8, 1);
    Script guard({});
    // Pressed from another thread while the game waits.
    std::thread press([this] {
        // Gives the wait time to begin, so that the press comes as a change during it.
        SDL_Delay(30);
        SDL_JoystickSetVirtualButton(stick, 6, SDL_PRESSED);
    });
    EXPECT_EQ(wait_for_input(), -1);
    press.join();
    // The button is still down: index 6 gives 0x10 << 6, which is 0x400.
    EXPECT_EQ(joypad_state(1), 0x400);
}

TEST_F(Joypad, UnpluggedPadGivesNothing)
{
    attach(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 4, 1);
    // Held while the pad goes, so the 0 at the end shows that no old state is kept.
    SDL_JoystickSetVirtualButton(stick, 0, SDL_PRESSED);
    EXPECT_EQ(joypad_state(1), pad_button_1);
    SDL_JoystickClose(stick);
    // Cleared so that TearDown does not close the stick a second time.
    stick = nullptr;
    SDL_JoystickDetachVirtual(0);
    EXPECT_EQ(joypad_state(1), 0);
}

}
