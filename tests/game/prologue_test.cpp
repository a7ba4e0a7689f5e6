/*
 * Drives show_prologue against the fake platform: a test scripts the inputs, lets the screen run
 * until it returns, then reads back the drawing calls and sounds that were recorded. The fake's
 * state, quit_requested and the asset handles are shared globals, so the fixture sets them up
 * afresh first. Inputs have to be in place before show_prologue is called, because it waits and
 * leaves within that one call.
 */
#include "core/assets.h"
#include "core/quit.h"
#include "fake_platform.h"
#include "platform/input.h"
#include "platform/text.h"
#include "screens/prologue.h"

#include <gtest/gtest.h>

using fake::Input;
using fake::Op;

namespace {

struct Prologue : ::testing::Test {
    void SetUp() override
    {
        fake::reset();
        quit_requested = 0;
        load_assets();
    }
};

TEST_F(Prologue, DrawsTheHeadingAndThirteenLines)
{
    fake::state().inputs = {{key_enter}};
    show_prologue();
    const std::vector<fake::Call> f = fake::frame(0);
    // One clear, one font size and 14 texts make 16. The indexing below relies on it, so a wrong
    // count ends the test here.
    ASSERT_EQ(f.size(), 16u);
    EXPECT_EQ(f[0].op, Op::clear);
    EXPECT_EQ(f[1].op, Op::font_size);
    EXPECT_EQ(f[1].value, 18);
    EXPECT_EQ(f[2].text, "プロローグ");
    EXPECT_EQ(f[2].colour, make_colour(200, 100, 100));
    // Entry i belongs to call f[2 + i], so 280 is entry 9 and call f[11]. It stands 53 px below
    // 227, a wider gap that the 29 or 24 rule below has to skip.
    const int ys[] = {10, 39, 68, 92, 121, 150, 174, 203, 227, 280, 309, 333, 362, 386};
    for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(f[2 + i].op, Op::text);
        EXPECT_EQ(f[2 + i].x, 10);
        EXPECT_EQ(f[2 + i].y, ys[i]);
        if (i > 0) {
            EXPECT_EQ(f[2 + i].colour, make_colour(200, 200, 200));
        }
        // A sentence opens with a half-width space and stands 29 px below; a continuation 24.
        if (i > 1 && ys[i] != 280) {
            EXPECT_EQ(ys[i] - ys[i - 1], f[2 + i].text[0] == ' ' ? 29 : 24) << f[2 + i].text;
        }
    }
    EXPECT_EQ(f[6].text, " 価格は\u00a518,800。") << "the price shows the yen sign";
    EXPECT_EQ(f[15].text, "1ボタンで決定、2ボタンでキャンセルとなっている。");
}

// Played by touch in the page, the controls are told in the words of its pad and buttons, at
// the same places; the story stays as it is.
TEST_F(Prologue, ByTouchTheControlsAreToldInTheButtonsWords)
{
    fake::state().touch = 1;
    fake::state().inputs = {{key_enter}};
    show_prologue();
    const std::vector<fake::Call> f = fake::frame(0);
    ASSERT_EQ(f.size(), 16u);
    EXPECT_EQ(f[6].text, " 価格は\u00a518,800。");
    EXPECT_EQ(f[11].text, " 十字ボタンで私を移動させる事が可能だ。");
    EXPECT_EQ(f[11].y, 280);
    for (int i = 11; i < 16; ++i) {
        EXPECT_EQ(f[i].text.find("ENTER"), std::string::npos) << f[i].text;
        EXPECT_EQ(f[i].text.find("キー"), std::string::npos) << f[i].text;
    }
}

TEST_F(Prologue, LeavesOnConfirmOrCancelWithItsSound)
{
    struct Case {
        const char* name;
        std::vector<Input> inputs;
        std::vector<int> sounds;  // 0 select, 1 cancel
        std::size_t frames;
    };
    const Case cases[] = {
        {"enter", {{key_enter}}, {0}, 1},
        {"escape", {{key_escape}}, {1}, 1},
        {"button 1", {{-1, pad_button_1}}, {0}, 1},
        {"button 2", {{-1, pad_button_2}}, {1}, 1},
        {"arrows and other keys redraw", {{key_down}, {key_up}, {key_numpad_enter}, {key_enter}}, {0}, 4},
        {"closed with nothing held", {{0, 0, true}}, {}, 1},
        {"closed with button 2 held", {{0, pad_button_2, true}}, {1}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Calls, sounds and the input position would otherwise run on from the case before.
        SetUp();
        fake::state().inputs = c.inputs;
        show_prologue();
        std::vector<int> expected;
        // The table holds 0 and 1 and they become handles only here, after SetUp has loaded the
        // assets again for this case.
        for (int s : c.sounds)
            expected.push_back(s == 0 ? select_sound : cancel_sound);
        EXPECT_EQ(fake::sounds(), expected);
        EXPECT_EQ(fake::calls_of(Op::present).size(), c.frames);
        // Equal only when the screen took the whole script, so leaving one key too early fails.
        EXPECT_EQ(fake::state().next_input, c.inputs.size());
    }
}

TEST_F(Prologue, QuitAlreadyRequestedDrawsNothing)
{
    // No input is scripted, as the screen has to return before its first wait.
    quit_requested = 255;
    show_prologue();
    EXPECT_TRUE(fake::calls_of(Op::clear).empty());
    EXPECT_TRUE(fake::calls_of(Op::wait_for_input).empty());
}

}
