#include "platform/input.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/window.h"
#include "sdl_test_support.h"

#include <algorithm>
#include <iterator>
#include <thread>
#include <vector>

namespace {

using Input = Platform;

TEST(ScanCodes, TableGivesDirectInputNumbers)
{
    const struct {
        SDL_Scancode sdl;
        int direct_input;
    } cases[] = {
        {SDL_SCANCODE_ESCAPE, key_escape},
        {SDL_SCANCODE_RETURN, key_enter},
        {SDL_SCANCODE_KP_ENTER, key_numpad_enter},
        {SDL_SCANCODE_UP, key_up},
        {SDL_SCANCODE_LEFT, key_left},
        {SDL_SCANCODE_RIGHT, key_right},
        {SDL_SCANCODE_DOWN, key_down},
        {SDL_SCANCODE_KP_8, 72},
        {SDL_SCANCODE_KP_4, 75},
        {SDL_SCANCODE_KP_6, 77},
        {SDL_SCANCODE_KP_2, 80},
        {SDL_SCANCODE_CAPSLOCK, key_caps_lock},
        {SDL_SCANCODE_INTERNATIONAL2, key_kana},
        {SDL_SCANCODE_LANG5, key_kanji},
        {SDL_SCANCODE_1, 2},
        {SDL_SCANCODE_0, 11},
        {SDL_SCANCODE_Q, 16},
        {SDL_SCANCODE_A, 30},
        {SDL_SCANCODE_Z, 44},
        {SDL_SCANCODE_M, 50},
        {SDL_SCANCODE_SPACE, 57},
        {SDL_SCANCODE_F1, 59},
        {SDL_SCANCODE_F10, 68},
        {SDL_SCANCODE_F11, 87},
        {SDL_SCANCODE_F12, 88},
        {SDL_SCANCODE_LCTRL, 29},
        {SDL_SCANCODE_RCTRL, 157},
        {SDL_SCANCODE_LSHIFT, 42},
        {SDL_SCANCODE_RSHIFT, 54},
        {SDL_SCANCODE_LALT, 56},
        {SDL_SCANCODE_RALT, 184},
        {SDL_SCANCODE_KP_DIVIDE, 181},
        {SDL_SCANCODE_HOME, 199},
        {SDL_SCANCODE_PAGEUP, 201},
        {SDL_SCANCODE_END, 207},
        {SDL_SCANCODE_PAGEDOWN, 209},
        {SDL_SCANCODE_INSERT, 210},
        {SDL_SCANCODE_DELETE, 211},
        {SDL_SCANCODE_INTERNATIONAL3, 125},  // yen
        {SDL_SCANCODE_UNKNOWN, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(direct_input_code(c.sdl), c.direct_input) << SDL_GetScancodeName(c.sdl);

    // Apart from the few keys that are one key on different layouts, codes are not shared.
    int owners[256] = {};
    for (int sdl = 1; sdl < SDL_NUM_SCANCODES; ++sdl) {
        const int code = direct_input_code(static_cast<SDL_Scancode>(sdl));
        ASSERT_GE(code, 0);
        ASSERT_LT(code, 256);
        if (code != 0)
            ++owners[code];
    }
    for (int code = 0; code < 256; ++code) {
        if (code != 0x2B && code != key_kana && code != key_kanji && code != 0xA0 && code != 0xB7) {
            EXPECT_LE(owners[code], 1) << code;
        }
    }
    EXPECT_GE(std::count_if(std::begin(owners), std::end(owners), [](int n) { return n > 0; }), 120);
}

TEST_F(Input, HeldTableFollowsKeyEventsNotRepeats)
{
    push(key_event(SDL_SCANCODE_KP_ENTER, true));
    push(key_event(SDL_SCANCODE_UP, true));
    EXPECT_EQ(key_held(key_numpad_enter), 1);
    EXPECT_EQ(key_held(key_enter), 0);
    EXPECT_EQ(key_held(key_up), 1);
    push(key_event(SDL_SCANCODE_UP, false));
    // A repeat arriving after the release (as Xvfb sends them) does not hold the key again.
    push(key_event(SDL_SCANCODE_UP, true, true));
    EXPECT_EQ(key_held(key_up), 0);
    EXPECT_EQ(key_held(key_numpad_enter), 1);
    // Focus lost elsewhere: nothing is held any more.
    push(window_event(SDL_WINDOWEVENT_FOCUS_LOST));
    push(window_event(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_EQ(key_held(key_numpad_enter), 0);
    EXPECT_EQ(key_held(-1), 0);
    EXPECT_EQ(key_held(256), 0);
}

TEST_F(Input, ATapWithinOnePumpIsHeldUntilTheNextPump)
{
    // A tap shorter than a frame (a busy page, a touch pad's key) reaches one pump whole:
    // the maze, which looks at what is held, still sees it once.
    SDL_Event down = key_event(SDL_SCANCODE_RIGHT, true);
    SDL_Event up = key_event(SDL_SCANCODE_RIGHT, false);
    ASSERT_EQ(SDL_PushEvent(&down), 1);
    ASSERT_EQ(SDL_PushEvent(&up), 1);
    ASSERT_EQ(message_pump(), 0);
    ASSERT_EQ(message_pump(), 0);
    EXPECT_EQ(key_held(key_right), 1) << "held until looked at";
    EXPECT_EQ(key_held(key_right), 0) << "let go once seen";
}

TEST_F(Input, KeyHeldOnEntryCountsOnlyAfterReleaseAndANewPress)
{
    push(key_event(SDL_SCANCODE_A, true));
    ASSERT_EQ(message_pump(), 0);
    Script script({
        {30, key_event(SDL_SCANCODE_B, true)},  // pressed while A is still held
        {30, key_event(SDL_SCANCODE_A, false)},
        {30, key_event(SDL_SCANCODE_A, true, true)},  // a repeat is no new press
        {0, key_event(SDL_SCANCODE_B, false)},
        // Long enough for the wait to see nothing held first, even on a loaded machine:
        // a release and a press in one pump look like a key never let go.
        {200, key_event(SDL_SCANCODE_RETURN, true)},
    });
    EXPECT_EQ(wait_for_input(), key_enter);
}

TEST_F(Input, APressLetGoWithinOnePumpStillCounts)
{
    // The events arrive during the wait, queued at once so that one pump takes them all, as
    // a quick tap on a busy machine does. X comes later, so that a lost press shows as 45
    // instead of a hang.
    const struct {
        const char* name;
        std::vector<SDL_Event> held_before, tap;
        int expected;
    } cases[] = {
        {"a tap with nothing held", {}, {key_event(SDL_SCANCODE_RETURN, true), key_event(SDL_SCANCODE_RETURN, false)}, key_enter},
        {"a tap after the held key's release",
         {key_event(SDL_SCANCODE_A, true)},
         {key_event(SDL_SCANCODE_A, false), key_event(SDL_SCANCODE_B, true), key_event(SDL_SCANCODE_B, false)},
         48},
        {"a key pressed while another was held is no new press",
         {key_event(SDL_SCANCODE_A, true)},
         {key_event(SDL_SCANCODE_B, true), key_event(SDL_SCANCODE_A, false), key_event(SDL_SCANCODE_B, false)},
         45},
        {"a lock key's tap is none", {}, {key_event(SDL_SCANCODE_CAPSLOCK, true), key_event(SDL_SCANCODE_CAPSLOCK, false)}, 45},
        {"a click in the window", {}, {mouse_button_event(true, 100, 100), mouse_button_event(false, 100, 100)}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const SDL_Event& event : c.held_before)
            push(event);
        ASSERT_EQ(message_pump(), 0);
        std::vector<SDL_Event> tap = c.tap;
        std::thread later([&tap] {
            SDL_Delay(40);
            SDL_PeepEvents(tap.data(), static_cast<int>(tap.size()), SDL_ADDEVENT, 0, 0);
        });
        Script script({{200, key_event(SDL_SCANCODE_X, true)}});
        EXPECT_EQ(wait_for_input(), c.expected);
        later.join();
        script.finish();
        push(key_event(SDL_SCANCODE_X, false));
        ASSERT_EQ(message_pump(), 0);
    }
}

TEST_F(Input, LockAndModeKeysNeverWake)
{
    for (SDL_Scancode code : {SDL_SCANCODE_CAPSLOCK, SDL_SCANCODE_INTERNATIONAL2, SDL_SCANCODE_LANG5})
        push(key_event(code, true));
    Script script({{30, key_event(SDL_SCANCODE_Z, true)}});
    EXPECT_EQ(wait_for_input(), 44);
}

TEST_F(Input, MouseButtonInsideTheWindowWakesWithMinusOne)
{
    Script script({
        {30, mouse_button_event(true, -5, 10)},  // outside the client area
        {0, mouse_button_event(false, -5, 10)},
        {30, mouse_button_event(true, 479, 479)},
    });
    EXPECT_EQ(wait_for_input(), -1);
}

TEST_F(Input, MouseButtonOutsideTheWindowDoesNotWake)
{
    Script script({
        {30, mouse_button_event(true, 480, 10)},
        {30, key_event(SDL_SCANCODE_X, true)},
    });
    EXPECT_EQ(wait_for_input(), 45);
}

// What a key typed in the player's layout, as SDL tells it after the key's press.
SDL_Event text_event(const char* text)
{
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = sdl_window() ? SDL_GetWindowID(sdl_window()) : 0;
    SDL_strlcpy(e.text.text, text, sizeof e.text.text);
    return e;
}

TEST_F(Input, TypedTextIsKeptOnlyWhileTypingIsOn)
{
    // Off at start: a key's text is no one's.
    push(key_event(SDL_SCANCODE_Q, true));
    push(text_event("a"));  // Q's place types A on a French keyboard
    push(key_event(SDL_SCANCODE_Q, false));
    ASSERT_EQ(message_pump(), 0);
    EXPECT_EQ(take_typed_text(), "");

    // On: the key at a US Y's place types Z on a German keyboard; the wait gives the place,
    // the text the letter, the two from one press.
    set_typing(true);
    {
        // Queued together, as one pump of the window's events finds them.
        SDL_Event press[] = {key_event(SDL_SCANCODE_Y, true), text_event("z")};
        std::thread later([&press] {
            SDL_Delay(30);
            SDL_PeepEvents(press, 2, SDL_ADDEVENT, 0, 0);
        });
        Script closes_if_lost({});
        EXPECT_EQ(wait_for_input(), 21);
        later.join();
    }
    EXPECT_EQ(take_typed_text(), "z");
    EXPECT_EQ(take_typed_text(), "") << "taken once";
    push(key_event(SDL_SCANCODE_Y, false));
    push(text_event("\xc3\xbc"));
    push(text_event("M"));
    ASSERT_EQ(message_pump(), 0);
    EXPECT_EQ(take_typed_text(), "\xc3\xbcM") << "in the order typed";

    // Off again: what is typed, or still queued, is dropped.
    push(text_event("x"));
    set_typing(false);
    push(text_event("y"));
    ASSERT_EQ(message_pump(), 0);
    EXPECT_EQ(take_typed_text(), "");
}

TEST_F(Input, WindowClosedWhileWaitingGivesZero)
{
    push(key_event(SDL_SCANCODE_A, true));
    Script script({{30, window_event(SDL_WINDOWEVENT_CLOSE)}});
    EXPECT_EQ(wait_for_input(), 0);
    EXPECT_EQ(wait_for_input(), 0);
    EXPECT_EQ(key_held(30), 0);
}

}
