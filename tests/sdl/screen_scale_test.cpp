// The 480 x 480 screen in a window of any size or full screen: whole-number scaling,
// nothing outside the screen, the window's own keys, the mouse in screen pixels, and the
// music held while the window is inactive.
#include "platform/input.h"
#include "platform/pictures.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/test_hooks.h"
#include "platform/sdl/window_state.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "platform/window.h"
#include "sdl_test_support.h"

#include <SDL_mixer.h>

#include <atomic>
#include <functional>
#include <utility>
#include <vector>

namespace {

using ScreenScale = Platform;

constexpr int direct_input_f11 = 0x57;

bool full_screen() { return (SDL_GetWindowFlags(sdl_window()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

// Lets the pump see what a test pushed, the way the game's next call would.
void settle()
{
    SDL_Delay(20);
    EXPECT_EQ(message_pump(), 0);
}

// The window as last presented shows the screen scaled by the largest whole number that
// fits, centred, every screen pixel a scale x scale block, and black everywhere else.
void expect_window_shows_screen(int scale, int width, int height)
{
    const std::vector<std::uint32_t> screen = read_screen();
    ASSERT_EQ(screen.size(), 480u * 480u);
    int w = 0;
    int h = 0;
    const std::vector<std::uint32_t> shown = read_window(w, h);
    ASSERT_EQ(w, width);
    ASSERT_EQ(h, height);
    const int left = (w - 480 * scale) / 2;
    const int top = (h - 480 * scale) / 2;
    int wrong = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool on_screen = x >= left && y >= top && x < left + 480 * scale && y < top + 480 * scale;
            const std::uint32_t expected = on_screen ? screen[(y - top) / scale * 480 + (x - left) / scale] : 0;
            if (shown[y * w + x] != expected && ++wrong <= 5)
                ADD_FAILURE() << "window pixel " << x << ", " << y << " is " << std::hex << shown[y * w + x]
                              << " not " << expected;
        }
    EXPECT_EQ(wrong, 0);
}

TEST_F(ScreenScale, AnyWindowSizeShowsTheWholeScreenAtAWholeScaleAndNothingOutside)
{
    // Every pixel different, and drawn across the screen's edges as the maze's walls are.
    write_picture(folder + "/tile.png", 60, 60, [](int x, int y) { return 0x102030u + (x << 16) + (y << 8) + x + y; });
    const int tile = load_picture((folder + "/tile.png").c_str());
    ASSERT_NE(tile, -1);
    clear_screen();
    for (int i = 0; i < 10; ++i) {
        draw_picture(-30 + 55 * i, -30, tile, 1);
        draw_picture(450, -30 + 55 * i, tile, 1);
        draw_picture(-30 + 55 * i, 450, tile, 1);
    }
    present_frame();
    ASSERT_EQ(read_screen()[0], 0x102030u + (30 << 16) + (30 << 8) + 60);

    const struct {
        int width, height, scale;
    } cases[] = {
        {480, 480, 1},
        {1001, 777, 1},
        {960, 959, 1},
        {1000, 1000, 2},
        {961, 2000, 2},
        {1500, 1440, 3},
        {1925, 1921, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        // No new frame: the pump shows the last one again at the new size.
        SDL_SetWindowSize(sdl_window(), c.width, c.height);
        settle();
        expect_window_shows_screen(c.scale, c.width, c.height);
        EXPECT_EQ(window_scale(), c.scale) << "the scale to open with next time";
    }
}

// A first start's window takes at most two thirds of the desktop's height, at a whole scale.
TEST(FirstStartScale, LargestWholeScaleInTwoThirdsOfTheDesktopHeight)
{
    const struct {
        int desktop_height, scale;
    } cases[] = {
        {300, 1}, {768, 1}, {1080, 1}, {1440, 2}, {1600, 2}, {2160, 3}, {2880, 4}, {4320, 6},
    };
    for (const auto& c : cases)
        EXPECT_EQ(first_start_scale(480, c.desktop_height), c.scale) << c.desktop_height;
}

// A window smaller than the screen (a display smaller than 480 x 480) shows the whole screen
// scaled down, centred on black, and points in it still map to screen pixels.
TEST_F(ScreenScale, AWindowSmallerThanTheScreenShowsItWholeScaledDown)
{
    // Four quarters of one colour each: whatever the sampling, each shows its own.
    const std::uint32_t colours[] = {0xc03020, 0x20c030, 0x3020c0, 0xc0c0c0};
    for (int i = 0; i < 4; ++i)
        write_picture(folder + "/q" + std::to_string(i) + ".png", 240, 240, [&](int, int) { return colours[i]; });
    clear_screen();
    for (int i = 0; i < 4; ++i) {
        const int quarter = load_picture((folder + "/q" + std::to_string(i) + ".png").c_str());
        ASSERT_NE(quarter, -1);
        draw_picture(i % 2 * 240, i / 2 * 240, quarter, 0);
    }
    present_frame();
    SDL_SetWindowMinimumSize(sdl_window(), 100, 100);
    SDL_SetWindowSize(sdl_window(), 400, 300);
    settle();
    int w = 0;
    int h = 0;
    const std::vector<std::uint32_t> shown = read_window(w, h);
    ASSERT_EQ(w, 400);
    ASSERT_EQ(h, 300);
    // The screen is 300 x 300 at (50, 0).
    for (int y = 0; y < h; y += 7)
        for (const int x : {0, 49, 350, 399})
            EXPECT_EQ(shown[y * w + x], 0u) << x << ", " << y;
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(shown[(i / 2 * 150 + 75) * w + 50 + i % 2 * 150 + 75], colours[i]) << "quarter " << i;
    EXPECT_EQ(shown[0 * w + 50], colours[0]);
    EXPECT_EQ(shown[299 * w + 349], colours[3]);
    int x = -1;
    int y = -1;
    EXPECT_TRUE(window_to_screen(349, 299, x, y));
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(478, 478));
    EXPECT_FALSE(window_to_screen(49, 10, x, y));
}

TEST_F(ScreenScale, RepeatedFramesAndTheChangeAfterThemAreShown)
{
    // The same frame presented again is not written again; the window must still show
    // it, and the first changed frame after it, at every scale.
    write_picture(folder + "/a.png", 40, 40, [](int x, int y) { return 0x204060u + (x << 8) + y; });
    const int picture = load_picture((folder + "/a.png").c_str());
    ASSERT_NE(picture, -1);
    for (const int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        SDL_SetWindowSize(sdl_window(), 480 * scale, 480 * scale);
        settle();
        for (int frame = 0; frame < 4; ++frame) {
            clear_screen();
            draw_picture(frame < 3 ? 10 : 200, 10, picture, 0);
            present_frame();
            expect_window_shows_screen(scale, 480 * scale, 480 * scale);
        }
        EXPECT_EQ(read_screen()[10 * 480 + 200], 0x204060u);
    }
}

TEST_F(ScreenScale, AFrameDrawnOtherwiseThanTheLastIsShownAndOneDrawnAlikeIsNot)
{
    // A frame drawn by the same draws as the last one shown is that picture and is not read
    // back; each way of drawing another picture must still reach the window.
    set_colour_key(255, 255, 255);
    write_picture(folder + "/keyed.png", 40, 40, [](int x, int) { return x < 20 ? 0xFFFFFFu : 0x336699u; });
    const int picture = load_picture((folder + "/keyed.png").c_str());
    ASSERT_NE(picture, -1);
    ASSERT_TRUE(open_text());
    set_font_size(18);
    const auto base = [&] {
        clear_screen();
        draw_picture(100, 100, picture, 1);
        draw_text(10, 10, "ORVANDEL", make_colour(200, 100, 100));
        fill_rectangle(200, 200, 30, 20, make_colour(10, 200, 10));
    };
    const struct {
        const char* change;
        std::function<void()> draw;
    } frames[] = {
        {"the picture elsewhere", [&] { clear_screen(); draw_picture(101, 100, picture, 1); draw_text(10, 10, "ORVANDEL", make_colour(200, 100, 100)); }},
        {"its key colour drawn", [&] { clear_screen(); draw_picture(100, 100, picture, 0); draw_text(10, 10, "ORVANDEL", make_colour(200, 100, 100)); }},
        {"drawn over without a clear", [&] { draw_picture(300, 300, picture, 0); }},
        // Fills have no texture: their colour and place tell them apart.
        {"a fill in another colour", [&] { base(); fill_rectangle(200, 200, 30, 20, make_colour(10, 200, 11)); }},
        {"a fill elsewhere", [&] { base(); fill_rectangle(200, 201, 30, 20, make_colour(10, 200, 10)); }},
        // The text's texture made again, possibly where the old one was, with other letters.
        {"other text after the texts were let go", [&] {
             release_text_textures();
             clear_screen();
             draw_picture(100, 100, picture, 1);
             draw_text(10, 10, "ORVANDEK", make_colour(200, 100, 100));
         }},
    };
    for (const auto& frame : frames) {
        SCOPED_TRACE(frame.change);
        base();
        present_frame();
        base();
        present_frame();
        EXPECT_FALSE(last_frame_changed());
        EXPECT_EQ(read_screen()[219 * 480 + 229], 0x0AC80Au) << "the fill's last pixel";
        EXPECT_EQ(read_screen()[220 * 480 + 229], 0u) << "and none past it";
        frame.draw();
        present_frame();
        EXPECT_TRUE(last_frame_changed());
        expect_window_shows_screen(1, 480, 480);
    }
}

TEST_F(ScreenScale, WindowPointsMapToScreenPixels)
{
    SDL_SetWindowSize(sdl_window(), 1000, 1001);  // scale 2, the screen at (20, 20)
    settle();
    const struct {
        int x, y;
        bool inside;
        int screen_x, screen_y;
    } cases[] = {
        {20, 20, true, 0, 0},
        {21, 21, true, 0, 0},
        {22, 23, true, 1, 1},
        {979, 979, true, 479, 479},
        {19, 500, false, 0, 0},
        {980, 500, false, 0, 0},
        {500, 19, false, 0, 0},
        {500, 980, false, 0, 0},
    };
    for (const auto& c : cases) {
        int x = -1;
        int y = -1;
        EXPECT_EQ(window_to_screen(c.x, c.y, x, y), c.inside) << c.x << ", " << c.y;
        if (c.inside) {
            EXPECT_EQ(std::make_pair(x, y), std::make_pair(c.screen_x, c.screen_y)) << c.x << ", " << c.y;
        }
    }
}

TEST_F(ScreenScale, OnlyAClickOnTheScreenWakesNotOneOnTheBlackAround)
{
    SDL_SetWindowSize(sdl_window(), 1000, 1001);
    settle();
    {
        Script script({{30, mouse_button_event(true, 10, 500)}, {30, key_event(SDL_SCANCODE_X, true)}});
        EXPECT_EQ(wait_for_input(), 45);
    }
    push(mouse_button_event(false, 10, 500));
    push(key_event(SDL_SCANCODE_X, false));
    Script script({{30, mouse_button_event(true, 978, 978)}});
    EXPECT_EQ(wait_for_input(), -1);
}

SDL_Event with_alt(SDL_Event event)
{
    event.key.keysym.mod = KMOD_LALT;
    return event;
}

TEST_F(ScreenScale, AltEnterAndF11ToggleFullScreenAndAreNoKeysOfTheGame)
{
    const struct {
        const char* name;
        SDL_Event down, up;
        bool toggles;
        int held;  // the game's key that counts as held after the press
    } cases[] = {
        {"F11", key_event(SDL_SCANCODE_F11, true), key_event(SDL_SCANCODE_F11, false), true, 0},
        {"Alt+Enter", with_alt(key_event(SDL_SCANCODE_RETURN, true)), with_alt(key_event(SDL_SCANCODE_RETURN, false)),
         true, 0},
        {"Enter", key_event(SDL_SCANCODE_RETURN, true), key_event(SDL_SCANCODE_RETURN, false), false, key_enter},
        {"Alt+keypad Enter", with_alt(key_event(SDL_SCANCODE_KP_ENTER, true)),
         with_alt(key_event(SDL_SCANCODE_KP_ENTER, false)), false, key_numpad_enter},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int press = 1; press <= 2; ++press) {
            push(c.down);
            settle();
            const bool full = c.toggles && press == 1;
            EXPECT_EQ(full_screen(), full) << "press " << press;
            EXPECT_EQ(window_mode(), full ? 0 : 1);
            EXPECT_EQ(key_held(key_enter) + key_held(key_numpad_enter) + key_held(direct_input_f11), c.held ? 1 : 0);
            if (c.held) {
                EXPECT_EQ(key_held(c.held), 1);
            }
            push(c.up);
            settle();
        }
    }
}

TEST_F(ScreenScale, FullScreenShowsTheScreenCentredOnBlackAndKeepsTheWindowScale)
{
    clear_screen();
    draw_picture_stretched(0, 0, 480, 480, -1, 0);
    write_picture(folder + "/p.png", 480, 480, [](int x, int y) { return (x * 7 + y * 3) & 0xFFFFFF; });
    draw_picture(0, 0, load_picture((folder + "/p.png").c_str()), 1);
    present_frame();
    SDL_SetWindowSize(sdl_window(), 1000, 1000);
    settle();
    push(key_event(SDL_SCANCODE_F11, true));
    settle();
    ASSERT_TRUE(full_screen());
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(sdl_window(), &w, &h);
    SDL_DisplayMode display;
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &display), 0);
    EXPECT_EQ(std::make_pair(w, h), std::make_pair(display.w, display.h));
    expect_window_shows_screen(std::max(1, std::min(w / 480, h / 480)), w, h);
    EXPECT_EQ(window_scale(), 2) << "full screen does not change the window's scale";
    push(key_event(SDL_SCANCODE_F11, false));
    push(key_event(SDL_SCANCODE_F11, true));
    settle();
    EXPECT_FALSE(full_screen());
    EXPECT_EQ(window_scale(), 2);
}

std::vector<std::pair<int, int>> window_changes;
void note_window_change(int scale, int mode) { window_changes.emplace_back(scale, mode); }

// The player's resizing, Alt+Enter and F11 reach the game from the pump, as they happen;
// the game's own calls are not told back to it.
TEST_F(ScreenScale, ThePlayersWindowChangesAreToldAsTheyHappen)
{
    window_changes.clear();
    tell_window_changes(note_window_change);
    change_window_mode(0);
    settle();
    change_window_mode(1);
    settle();
    EXPECT_TRUE(window_changes.empty()) << "the game's own full screen, told back";
    SDL_SetWindowSize(sdl_window(), 1000, 1000);
    settle();
    ASSERT_EQ(window_changes.size(), 1u);
    // The game's own resizing comes back from the window manager as a size change too.
    set_window_scale(1);
    settle();
    EXPECT_EQ(window_changes.size(), 1u) << "the game's own scale, told back";
    push(key_event(SDL_SCANCODE_F11, true));
    settle();
    push(key_event(SDL_SCANCODE_F11, false));
    push(with_alt(key_event(SDL_SCANCODE_RETURN, true)));
    settle();
    push(with_alt(key_event(SDL_SCANCODE_RETURN, false)));
    SDL_SetWindowSize(sdl_window(), 990, 1000);
    settle();
    // A size of the same whole scale is no change.
    SDL_SetWindowSize(sdl_window(), 1001, 1000);
    settle();
    tell_window_changes(nullptr);
    const std::vector<std::pair<int, int>> expected = {{2, 1}, {1, 0}, {1, 1}, {2, 1}};
    EXPECT_EQ(window_changes, expected);
}

TEST_F(ScreenScale, MusicHoldsWhileTheWindowIsInactive)
{
    write_tone(folder + "/loop.wav", 300);
    ASSERT_EQ(play_music((folder + "/loop.wav").c_str()), 0);
    EXPECT_FALSE(music_paused());
    const struct {
        SDL_WindowEventID away, back;
    } cases[] = {
        {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
        {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
    };
    for (const auto& c : cases) {
        std::atomic<bool> held_while_away{false};
        push(window_event(c.away));
        std::thread player([&] {
            SDL_Delay(80);
            held_while_away = music_paused();
            push(window_event(c.back));
        });
        EXPECT_EQ(message_pump(), 0);
        player.join();
        EXPECT_TRUE(held_while_away);
        EXPECT_FALSE(music_paused()) << "the music goes on with the game";
        EXPECT_EQ(Mix_PlayingMusic(), 1);
    }
    stop_music();
}

}
