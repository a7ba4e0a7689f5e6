/*
 * Runs run_title_menu against the fake platform: a test queues a script of inputs, lets the menu
 * run to its end, then checks the entry returned and the calls the fake recorded, split into
 * frames. An input is a key code, then pad bits, then a flag that the window was closed during the
 * wait. SetUp clears the fake, the quit flag and the cursor; gtest calls it once per test, so
 * tests that loop over cases call it again themselves. It leaves player_settings alone, so a test
 * that depends on those sets them first.
 */
#include "app/menu_state.h"
#include "core/assets.h"
#include "core/controls.h"
#include "core/quit.h"
#include "fake_platform.h"
#include "platform/input.h"
#include "platform/text.h"
#include "screens/title_menu.h"

#include <gtest/gtest.h>

#include <algorithm>

using fake::Input;
using fake::Op;

namespace {

// No maze waits: the title is the player's.
MazeChoice no_maze;

struct TitleMenu : ::testing::Test {
    void SetUp() override
    {
        // Loading comes after the reset, so the assets are loaded into a fresh fake and not one
        // that is cleared afterwards.
        fake::reset();
        quit_requested = 0;
        title_cursor = 0;
        load_assets();
    }
};

// The highlighted entry of frame n: the text drawn in the highlight colour.
std::string highlighted(std::size_t n)
{
    // An entry's plain copy has another colour, so only the chosen one matches. A frame without a
    // highlight gives "", which equals no entry's name.
    for (const fake::Call& c : fake::frame(n))
        if (c.op == Op::text && c.colour == make_colour(200, 100, 100))
            return c.text;
    return "";
}

TEST_F(TitleMenu, DrawsItsFrameInOrder)
{
    // Once the player has found the options, the title is as it always was.
    player_settings.options_seen = 1;
    // One input makes one wait: the menu draws frame 0, takes Enter and returns entry 0, where
    // SetUp put the cursor.
    fake::state().inputs = {{key_enter}};
    EXPECT_EQ(run_title_menu(title_cursor, no_maze), 0);
    const std::vector<fake::Call> f = fake::frame(0);
    // ASSERT, as the lines below index up to f[10]: clear, logo, picture, font size, four entries,
    // the red line, the cursor and the highlight make 11.
    ASSERT_EQ(f.size(), 11u);
    EXPECT_EQ(f[0].op, Op::clear);
    EXPECT_EQ(f[1].op, Op::draw);
    EXPECT_EQ(f[1].handle, title_logo);
    EXPECT_EQ((std::vector<int>{f[1].x, f[1].y, f[1].flag}), (std::vector<int>{30, 20, 1}));
    EXPECT_EQ(f[2].op, Op::draw_stretched);
    EXPECT_EQ((std::vector<int>{f[2].x, f[2].y, f[2].x2, f[2].y2, f[2].handle, f[2].flag}),
              (std::vector<int>{80, 90, 400, 330, title_picture, 0}));
    EXPECT_EQ(f[3].op, Op::font_size);
    EXPECT_EQ(f[3].value, 18);
    const char* entries[] = {"プロローグ", "旅に出る", "成績照会", "終了"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(f[4 + i].text, entries[i]);
        EXPECT_EQ(f[4 + i].x, 195);
        // Rows stand 24 pixels apart: 350, 374, 398, 422.
        EXPECT_EQ(f[4 + i].y, 350 + 24 * i);
        EXPECT_EQ(f[4 + i].colour, make_colour(100, 100, 200));
    }
    EXPECT_EQ(f[8].x, 123);
    EXPECT_EQ(f[8].y, 455);
    EXPECT_EQ(f[8].colour, make_colour(255, 0, 0));
    EXPECT_FALSE(f[8].text.empty());
    EXPECT_EQ(f[9].op, Op::draw);
    EXPECT_EQ((std::vector<int>{f[9].x, f[9].y, f[9].handle, f[9].flag}),
              (std::vector<int>{168, 348, menu_cursor, 1}));
    // The chosen entry is drawn twice: plain as f[4], then highlighted at the same height. It must
    // come last to lie on top.
    EXPECT_EQ(f[10].text, "プロローグ");
    EXPECT_EQ(f[10].y, 350);
}

TEST_F(TitleMenu, TellsOfTheOptionsUntilTheyAreOpenedAndOpensThemWithF1)
{
    // Default settings stand for a player who has not yet opened the options; the test above may
    // have left options_seen at 1.
    player_settings = Settings{};
    // F1 answers frame 0, Escape leaves the options in frame 1, and Enter confirms in frame 2.
    fake::state().inputs = {{key_f1}, {key_escape}, {key_enter}};
    EXPECT_EQ(run_title_menu(0, no_maze), 0);
    const auto hint_in = [](const std::vector<fake::Call>& frame) {
        return std::any_of(frame.begin(), frame.end(),
                           [](const fake::Call& c) { return c.op == Op::text && c.text == "F1キー:設定"; });
    };
    const std::vector<fake::Call> first = fake::frame(0);
    EXPECT_TRUE(hint_in(first));
    // The hint is small, and the size is set back for the screens that follow.
    EXPECT_EQ(first.back().op, Op::font_size);
    EXPECT_EQ(first.back().value, 18);
    EXPECT_EQ(player_settings.options_seen, 1);
    // Frame 1 is the options; the title comes back without the hint.
    const std::vector<std::string> texts = fake::texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "設定"), texts.end());
    EXPECT_FALSE(hint_in(fake::frame(2)));
}

TEST_F(TitleMenu, MovesWithinItsBoundsAndConfirms)
{
    struct Case {
        const char* name;
        int start;
        // A key of -1 means that the input came from something other than the keyboard, so the pad
        // bits decide.
        std::vector<Input> inputs;
        int result;
        // Moves that really change the entry; a push against either end counts none.
        int cursor_sounds;
    };
    const Case cases[] = {
        {"down twice", 0, {{key_down}, {key_down}, {key_enter}}, 2, 2},
        {"up at the top is silent", 0, {{key_up}, {key_enter}}, 0, 0},
        {"down at the bottom is silent", 3, {{key_down}, {key_enter}}, 3, 0},
        {"opens on title_cursor", 2, {{key_up}, {key_enter}}, 1, 1},
        {"pad stick and button 1", 0, {{-1, pad_down}, {-1, pad_down}, {-1, pad_button_1}}, 2, 2},
        {"hat up-right goes up", 2, {{-1, pad_up | pad_right}, {key_enter}}, 1, 1},
        {"escape and button 2 do nothing", 1, {{key_escape}, {-1, pad_button_2}, {key_enter}}, 1, 0},
        {"numpad enter does not confirm", 0, {{key_numpad_enter}, {key_down}, {key_enter}}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh start per case, or the sounds and presents of earlier cases would be counted
        // again.
        SetUp();
        title_cursor = c.start;
        fake::state().inputs = c.inputs;
        EXPECT_EQ(run_title_menu(title_cursor, no_maze), c.result);
        // One cursor sound per real move, then one select sound: "down twice" expects cursor,
        // cursor, select.
        std::vector<int> expected(c.cursor_sounds, cursor_sound);
        expected.push_back(select_sound);
        EXPECT_EQ(fake::sounds(), expected);
        EXPECT_EQ(quit_requested, 0);
        EXPECT_EQ(title_cursor, c.start) << "the menu never writes title_cursor";
        // Each input costs one presented frame, even one that does nothing: Escape, button 2 and
        // Enter make three.
        EXPECT_EQ(fake::calls_of(Op::present).size(), c.inputs.size());
    }
}

TEST_F(TitleMenu, HighlightFollowsEachMove)
{
    // Frame n shows the menu before input n is applied: entries 0, 1, 2, 1, and Enter then
    // confirms 1.
    fake::state().inputs = {{key_down}, {key_down}, {key_up}, {key_enter}};
    EXPECT_EQ(run_title_menu(title_cursor, no_maze), 1);
    EXPECT_EQ(highlighted(0), "プロローグ");
    EXPECT_EQ(highlighted(1), "旅に出る");
    EXPECT_EQ(highlighted(2), "成績照会");
    EXPECT_EQ(highlighted(3), "旅に出る");
}

TEST_F(TitleMenu, KeyIsComparedBeforeThePadAndThePadAskedPerTest)
{
    // Enter with no pad: up and down each query the pad once, confirm matches on the key.
    fake::state().inputs = {{key_enter}};
    // The tests run up, down, confirm. Enter fails the first two on the key, so each asks the pad;
    // confirm matches on the key and asks nothing.
    run_title_menu(title_cursor, no_maze);
    EXPECT_EQ(fake::state().joypad_queries, 2);
    // The up key matches at once: no query at all.
    SetUp();
    title_cursor = 1;
    fake::state().inputs = {{key_up}, {key_enter}};
    run_title_menu(title_cursor, no_maze);
    // Up costs 0 queries and the Enter after it 2, so the sum is 2 again.
    EXPECT_EQ(fake::state().joypad_queries, 2);
}

TEST_F(TitleMenu, WindowClosedWhileWaiting)
{
    struct Case {
        const char* name;
        int pad;
        int result;
        // Markers, not handles, as SetUp loads the assets anew after this table is built: -2 is
        // the cursor sound, -3 the select sound.
        std::vector<int> sounds;
    };
    const Case cases[] = {
        {"nothing held: the highlight, silently", 0, 1, {}},
        {"pad down held: moves first", pad_down, 2, {-2}},
        {"button 1 held: confirms", pad_button_1, 1, {-3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        title_cursor = 1;
        // The wait gives key 0 and the window closes, but the pad bits are still acted on: pad
        // down moves from 1 to 2 before the menu returns.
        fake::state().inputs = {{0, c.pad, true}};
        EXPECT_EQ(run_title_menu(title_cursor, no_maze), c.result);
        EXPECT_EQ(quit_requested, 255);
        std::vector<int> expected;
        for (int s : c.sounds)
            expected.push_back(s == -2 ? cursor_sound : select_sound);
        EXPECT_EQ(fake::sounds(), expected);
        // The move is not drawn: the menu leaves without a second frame.
        EXPECT_EQ(fake::calls_of(Op::present).size(), 1u);
    }
}

TEST_F(TitleMenu, QuitAlreadyRequestedDrawsNothing)
{
    // No input is queued, as the menu must return its starting entry before it draws or waits.
    quit_requested = 1;
    title_cursor = 2;
    EXPECT_EQ(run_title_menu(title_cursor, no_maze), 2);
    EXPECT_TRUE(fake::calls_of(Op::clear).empty());
    EXPECT_TRUE(fake::calls_of(Op::wait_for_input).empty());
}

}
