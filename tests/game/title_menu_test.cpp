/*
 * Runs the title menu against the fake platform and checks the entry it returns, the maze choice
 * it fills in, and the drawing calls and sounds left behind. A test queues its inputs in
 * fake::state().inputs, one for each frame that waits, and then calls run_title_menu, which plays
 * them through to a result. Afterwards fake::frame(n) gives the calls of frame n, so frame n shows
 * the menu as it stood before input n took effect. The tests share globals such as quit_requested,
 * title_cursor and player_settings, so a starting state has to be set before the call.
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

// SetUp assigns no player_settings itself, so tests whose frames depend on the options or daily
// hints set those flags or a default Settings first.
struct TitleMenu : ::testing::Test {
    // Loops over cases also call this by hand, so that calls, sounds and a quit left by one case
    // do not count in the next.
    void SetUp() override
    {
        fake::reset();
        quit_requested = 0;
        title_cursor = 0;
        load_assets();
    }
};

// The highlighted entry of frame n: the text drawn in the highlight colour.
std::string highlighted(std::size_t n)
{
    // The first match is enough: the plain entries use another colour, and only the chosen one is
    // drawn again in this one.
    for (const fake::Call& c : fake::frame(n))
        if (c.op == Op::text && c.colour == make_colour(200, 100, 100))
            return c.text;
    return "";
}

TEST_F(TitleMenu, DrawsItsFrameInOrder)
{
    // Once the player has found the options and the day's maze, the title is as it always was.
    player_settings.options_seen = 1;
    // With either flag at 0 the title would add its hint's calls, and the count of 11 and the
    // fixed indices below would no longer hold.
    player_settings.daily_seen = 1;
    fake::state().inputs = {{key_enter}};
    EXPECT_EQ(run_title_menu(title_cursor, no_maze), 0);
    const std::vector<fake::Call> f = fake::frame(0);
    // An assertion that stops the test, because the lines below index up to f[10].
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
    // All four entries are drawn in the plain colour, the chosen one too, at y = 350, 374, 398 and
    // 422; the highlight is a second drawing over it, f[10].
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(f[4 + i].text, entries[i]);
        EXPECT_EQ(f[4 + i].x, 195);
        EXPECT_EQ(f[4 + i].y, 350 + 24 * i);
        EXPECT_EQ(f[4 + i].colour, make_colour(100, 100, 200));
    }
    EXPECT_EQ(f[8].x, 123);
    EXPECT_EQ(f[8].y, 455);
    EXPECT_EQ(f[8].colour, make_colour(255, 0, 0));
    EXPECT_FALSE(f[8].text.empty());
    EXPECT_EQ(f[9].op, Op::draw);
    // The cursor picture goes down before the highlighted text, 27 px left of the entries' x and 2
    // px above the row's y.
    EXPECT_EQ((std::vector<int>{f[9].x, f[9].y, f[9].handle, f[9].flag}),
              (std::vector<int>{168, 348, menu_cursor, 1}));
    EXPECT_EQ(f[10].text, "プロローグ");
    EXPECT_EQ(f[10].y, 350);
}

TEST_F(TitleMenu, TellsOfTheOptionsUntilTheyAreOpenedAndOpensThemWithF1)
{
    // Default settings have the options not yet seen, which is what brings the hint up. F1 then
    // acts on frame 0, Escape leaves the options on frame 1, and Enter confirms entry 0 on frame
    // 2.
    player_settings = Settings{};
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

// F2 or button 4 opens the day's maze: a course confirmed there is the journey's at once,
// the day's maze of today; leaving it comes back to the title. The hint stays until then.
TEST_F(TitleMenu, OpensTheDaysMazeWithF2OrButton4)
{
    struct Case {
        const char* name;
        std::vector<Input> inputs;
        int result;
        MazeKind kind;
        int course;
    };
    // A course confirmed on the day's page returns 1, the same result as confirming the second
    // entry. After leaving the page the result is the title's own: Down then Enter gives 1, Enter
    // alone gives 0, and the course stays -1. A key of -1 leaves the match to the pad.
    const Case cases[] = {
        {"F2, down, Enter", {{key_f2}, {key_down}, {key_enter}}, 1, MazeKind::daily, 1},
        {"button 4, button 1", {{-1, pad_button_4}, {-1, pad_button_1}}, 1, MazeKind::daily, 0},
        {"F2 then Escape: the title", {{key_f2}, {key_escape}, {key_down}, {key_enter}}, 1, MazeKind::fresh, -1},
        {"F2 twice: the title", {{key_f2}, {key_f2}, {key_enter}}, 0, MazeKind::fresh, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        player_settings = Settings{};
        // A new choice for each case, since the menu writes the kind, course and date into it.
        MazeChoice asked;
        fake::state().inputs = c.inputs;
        EXPECT_EQ(run_title_menu(0, asked), c.result);
        EXPECT_EQ(asked.kind, c.kind);
        EXPECT_EQ(asked.course, c.course);
        // The date is that of the day the test runs, so only its length can be compared.
        if (c.kind == MazeKind::daily) {
            EXPECT_EQ(asked.date.size(), 10u) << asked.date;
        }
        EXPECT_EQ(player_settings.daily_seen, 1);
        const std::vector<std::string> texts = fake::texts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), "ENTERで遊びます ESCで戻ります"), texts.end())
            << "the day's page was shown";
    }
    // Looks at the frames of the last case, F2 twice: frame 0 is the title, frame 1 the day's
    // page, frame 2 the title again. A case put last must keep that order. The hint's right edge
    // is checked with its width at 12 px, so x may change with the text.
    const auto hint_in = [](const std::vector<fake::Call>& frame) {
        return std::any_of(frame.begin(), frame.end(), [](const fake::Call& c) {
            return c.op == Op::text && c.text == "F2キー:今日の迷路" && c.y == 443 && c.x + fake::width_of(c.text, 12) == 474;
        });
    };
    EXPECT_TRUE(hint_in(fake::frame(0)));
    EXPECT_FALSE(hint_in(fake::frame(2))) << "once seen, the title has no hint of it";
}

// --daily without a course: the day's page comes before the title; leaving it gives the title.
TEST_F(TitleMenu, TheDaysMazeWithoutItsCourseOpensItsPageFirst)
{
    // Course -1 means none was chosen. No key is needed to reach the page, so the first Down
    // already moves on it: 0, 1, 2, then Enter confirms course 2.
    MazeChoice asked = daily_maze(-1, 0);
    fake::state().inputs = {{key_down}, {key_down}, {key_enter}};
    EXPECT_EQ(run_title_menu(0, asked), 1);
    EXPECT_EQ(asked.kind, MazeKind::daily);
    EXPECT_EQ(asked.course, 2);
    // The page's three frames, then the title's one, as for any maze asked for.
    EXPECT_EQ(fake::calls_of(Op::present).size(), 4u);
    EXPECT_EQ(highlighted(0), "初級") << "the page first";

    SetUp();
    asked = daily_maze(-1, 0);
    // Escape drops the request: the kind goes back to fresh, and the title waits for the player's
    // Enter instead of passing straight on.
    fake::state().inputs = {{key_escape}, {key_enter}};
    EXPECT_EQ(run_title_menu(0, asked), 0);
    EXPECT_EQ(asked.kind, MazeKind::fresh);
    EXPECT_EQ(highlighted(1), "プロローグ") << "the title after the page";
}

TEST_F(TitleMenu, MovesWithinItsBoundsAndConfirms)
{
    struct Case {
        const char* name;
        int start;
        std::vector<Input> inputs;
        int result;
        int cursor_sounds;
    };
    // cursor_sounds counts the moves that changed the entry, not the keys pressed: Up from 0 and
    // Down from 3 add none. Inputs that do nothing still use up a frame, which the count of
    // presents below relies on.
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
        SetUp();
        title_cursor = c.start;
        fake::state().inputs = c.inputs;
        EXPECT_EQ(run_title_menu(title_cursor, no_maze), c.result);
        // The sounds come in order, those of the moves first and one select_sound at the end, so a
        // confirmation that came early would fail here too.
        std::vector<int> expected(c.cursor_sounds, cursor_sound);
        expected.push_back(select_sound);
        EXPECT_EQ(fake::sounds(), expected);
        EXPECT_EQ(quit_requested, 0);
        EXPECT_EQ(title_cursor, c.start) << "the menu never writes title_cursor";
        EXPECT_EQ(fake::calls_of(Op::present).size(), c.inputs.size());
    }
}

TEST_F(TitleMenu, HighlightFollowsEachMove)
{
    // From entry 0 the moves lead to 1, 2 and back to 1; Enter on the fourth frame confirms what
    // that frame highlights.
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
    run_title_menu(title_cursor, no_maze);
    EXPECT_EQ(fake::state().joypad_queries, 2);
    // The up key matches at once: no query at all.
    SetUp();
    title_cursor = 1;
    // Frame 0 adds no query, not even for down, as the tests stop at the match. The two counted
    // are those of frame 1, where Enter is reached after up and down have asked the pad.
    fake::state().inputs = {{key_up}, {key_enter}};
    run_title_menu(title_cursor, no_maze);
    EXPECT_EQ(fake::state().joypad_queries, 2);
}

TEST_F(TitleMenu, WindowClosedWhileWaiting)
{
    struct Case {
        const char* name;
        int pad;
        int result;
        std::vector<int> sounds;
    };
    // The pad state that comes with the closing is still acted on once: from entry 1, down gives 2
    // with its sound, though no second frame is drawn. In sounds, -2 stands for cursor_sound and
    // any other value for select_sound.
    const Case cases[] = {
        {"nothing held: the highlight, silently", 0, 1, {}},
        {"pad down held: moves first", pad_down, 2, {-2}},
        {"button 1 held: confirms", pad_button_1, 1, {-3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        title_cursor = 1;
        fake::state().inputs = {{0, c.pad, true}};
        EXPECT_EQ(run_title_menu(title_cursor, no_maze), c.result);
        EXPECT_EQ(quit_requested, 255);
        std::vector<int> expected;
        for (int s : c.sounds)
            expected.push_back(s == -2 ? cursor_sound : select_sound);
        EXPECT_EQ(fake::sounds(), expected);
        EXPECT_EQ(fake::calls_of(Op::present).size(), 1u);
    }
}

TEST_F(TitleMenu, QuitAlreadyRequestedDrawsNothing)
{
    // No input is queued: the menu has to return the entry it was given before its first frame,
    // without waiting.
    quit_requested = 1;
    title_cursor = 2;
    EXPECT_EQ(run_title_menu(title_cursor, no_maze), 2);
    EXPECT_TRUE(fake::calls_of(Op::clear).empty());
    EXPECT_TRUE(fake::calls_of(Op::wait_for_input).empty());
}

}
