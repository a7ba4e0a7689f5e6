/*
 * Runs the screen shown after a course is cleared against the fake platform and checks what it
 * draws, plays and returns. A test queues inputs, taken one for each frame, calls
 * show_course_clear and then looks through the recorded calls. The result is 0 after a confirm and
 * 1 when quitting ends the screen. The loops call SetUp themselves, so that a case starts with an
 * empty call log. The last test passes a ClearNote, which adds a share line that the C key copies.
 */
#include "app/menu_state.h"
#include "core/assets.h"
#include "core/quit.h"
#include "fake_platform.h"
#include "platform/input.h"
#include "platform/text.h"
#include "screens/course_clear.h"

#include <gtest/gtest.h>

using fake::Input;
using fake::Op;

namespace {

struct CourseClear : ::testing::Test {
    void SetUp() override
    {
        fake::reset();
        quit_requested = 0;
        selected_course = 0;
        load_assets();
        // Loading the assets records calls too. They must go, or the test that expects an empty
        // log after a quit would fail.
        fake::state().calls.clear();
    }
};

TEST_F(CourseClear, ShowsTheAwardOfEachCourse)
{
    // The award is the cube of the course's number counted from one: 1, 8 and 27.
    const char* const award_lines[] = {
        "ケスバライトを1個獲得しました。",
        "ケスバライトを8個獲得しました。",
        "ケスバライトを27個獲得しました。",
    };
    for (int course = 0; course < 3; ++course) {
        SCOPED_TRACE(course);
        // Must come before the assignment below, since SetUp puts selected_course back to 0.
        SetUp();
        selected_course = course;
        fake::state().inputs = {{key_enter}};
        EXPECT_EQ(show_course_clear(selected_course, true), 0);
        EXPECT_EQ(selected_course, course);
        const std::vector<fake::Call> f = fake::frame(0);
        // An ASSERT, because the checks below index the four calls: clear, window, and two lines
        // of text.
        ASSERT_EQ(f.size(), 4u);
        EXPECT_EQ(f[0].op, Op::clear);
        EXPECT_EQ(f[1].op, Op::draw);
        EXPECT_EQ((std::vector<int>{f[1].x, f[1].y, f[1].handle, f[1].flag}),
                  (std::vector<int>{20, 182, message_window, 1}));
        EXPECT_EQ(f[2].op, Op::text);
        EXPECT_EQ(f[2].text, "おめでとうございます。");
        EXPECT_EQ((std::vector<int>{f[2].x, f[2].y}), (std::vector<int>{50, 212}));
        EXPECT_EQ(f[2].colour, make_colour(0, 0, 0));
        EXPECT_EQ(f[3].op, Op::text);
        EXPECT_EQ(f[3].text, award_lines[course]);
        EXPECT_EQ((std::vector<int>{f[3].x, f[3].y}), (std::vector<int>{50, 236}));
        EXPECT_EQ(f[3].colour, make_colour(0, 0, 0));
        EXPECT_TRUE(fake::calls_of(Op::font_size).empty()) << "the size left by course selection holds";
        EXPECT_EQ(fake::sounds(), std::vector<int>{select_sound});
    }
}

TEST_F(CourseClear, OnlyAConfirmLeaves)
{
    struct Case {
        const char* name;
        // One entry is one frame: a key, the pad's buttons, and whether the window is closed.
        std::vector<Input> inputs;
        int result;
        std::vector<int> sounds;
    };
    // The numeric pad's Enter does not confirm. A confirm is honoured before a close: with both in
    // one frame the result is 0 and the select sound plays.
    const Case cases[] = {
        {"Enter", {{key_enter}}, 0, {select_sound}},
        {"button 1", {{-1, pad_button_1}}, 0, {select_sound}},
        {"Escape, button 2 and the arrows redraw",
         {{key_escape}, {-1, pad_button_2}, {key_up}, {key_down}, {key_left}, {key_right}, {key_numpad_enter}, {key_enter}},
         0,
         {select_sound}},
        {"closed while waiting: silently", {{0, 0, true}}, 1, {}},
        {"closed with button 1 held: confirmed", {{0, pad_button_1, true}}, 0, {select_sound}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        selected_course = 1;
        fake::state().inputs = c.inputs;
        EXPECT_EQ(show_course_clear(selected_course, true), c.result);
        EXPECT_EQ(fake::sounds(), c.sounds);
        const std::size_t frames = fake::calls_of(Op::present).size();
        // An input that left the screen too early would show up as fewer frames than inputs, even
        // where the result is the same.
        EXPECT_EQ(frames, c.inputs.size());
        std::vector<std::string> first;
        for (const fake::Call& call : fake::frame(0))
            first.push_back(call.text);
        // Compares the text of the calls, so a key that changed the wording or the number of calls
        // would be noticed.
        for (std::size_t n = 1; n < frames; ++n) {
            std::vector<std::string> again;
            for (const fake::Call& call : fake::frame(n))
                again.push_back(call.text);
            EXPECT_EQ(again, first) << "frame " << n;
        }
    }
}

TEST_F(CourseClear, QuitAlreadyRequestedDrawsNothing)
{
    // The value differs from the 1 used elsewhere; the screen must return for it before its first
    // frame, with the queued Enter unused.
    quit_requested = 255;
    fake::state().inputs = {{key_enter}};
    EXPECT_EQ(show_course_clear(selected_course, true), 1);
    EXPECT_TRUE(fake::state().calls.empty());
}

// A share line longer than four lines hold (a page at a very long address) is cut with
// "..." on the fourth, the hint still under it above the screen's bottom; the clipboard
// takes it whole.
TEST_F(CourseClear, AShareLineTooLongForFourLinesEndsInDots)
{
    ClearNote note;
    note.run_ms = 83456;
    note.code = "439-RSB";
    note.share = "ORVANDEL 2026-12-18 初級 1:23.4 439-RSB https://example.org/" + std::string(400, 'x');
    // C is pressed in frame 0, so the copied hint first appears in frame 1, which is the one
    // examined.
    fake::state().inputs = {{key_c}, {key_enter}};
    EXPECT_EQ(show_course_clear(0, true, &note), 0);
    EXPECT_EQ(fake::state().clipboard, note.share);
    std::vector<fake::Call> share;
    for (const fake::Call& call : fake::frame(1))
        if (call.op == Op::text && call.y >= 360)
            share.push_back(call);
    // Four lines of the share text and the hint beneath them, at heights 360, 384, 408, 432 and
    // 456.
    ASSERT_EQ(share.size(), 5u);
    for (std::size_t i = 0; i < share.size(); ++i) {
        EXPECT_EQ((std::vector<int>{share[i].x, share[i].y}), (std::vector<int>{30, 360 + 24 * static_cast<int>(i)}));
        EXPECT_LE(30 + fake::width_of(share[i].text), 450) << share[i].text;
    }
    // The line breaks at the space before the address, which is too long to follow on the same
    // line.
    EXPECT_EQ(share[0].text, "ORVANDEL 2026-12-18 初級 1:23.4 439-RSB");
    // rfind with position 0 can match only at the start, so this tests how the line begins.
    EXPECT_EQ(share[1].text.rfind("https://example.org/xxx", 0), 0u) << share[1].text;
    EXPECT_EQ(share[3].text.substr(share[3].text.size() - 3), "...");
    EXPECT_EQ(share[4].text, "結果をコピーしました");
}

}
