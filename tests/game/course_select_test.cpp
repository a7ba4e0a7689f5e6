/*
 * Runs the course menu against the fake platform, checking its picture, its sounds and the number
 * choose_course returns. A confirm returns the highlighted course, 0 to 2; a cancel returns the
 * highlight plus one, negated, so even course 0 would give a negative number. Closing the window
 * ends the menu as well, with the highlight as its result unless a cancel comes in the same frame.
 * The caller's selected_course is where the highlight starts and stays unchanged.
 */
#include "app/menu_state.h"
#include "core/assets.h"
#include "core/quit.h"
#include "fake_platform.h"
#include "platform/input.h"
#include "platform/text.h"
#include "screens/course_select.h"

#include <gtest/gtest.h>

using fake::Input;
using fake::Op;

namespace {

// No maze waits: the course is the player's to choose.
MazeChoice no_maze;

struct CourseSelect : ::testing::Test {
    void SetUp() override
    {
        fake::reset();
        quit_requested = 0;
        selected_course = 0;
        load_assets();
    }
};

TEST_F(CourseSelect, DrawsItsFrameInOrder)
{
    selected_course = 1;
    fake::state().inputs = {{key_enter}};
    EXPECT_EQ(choose_course(selected_course, no_maze), 1);
    const std::vector<fake::Call> f = fake::frame(0);
    // Clear, picture, font size, heading, three labels, cursor, and the highlighted label again;
    // the indices below depend on this order.
    ASSERT_EQ(f.size(), 9u);
    EXPECT_EQ(f[0].op, Op::clear);
    EXPECT_EQ((std::vector<int>{f[1].x, f[1].y, f[1].x2, f[1].y2, f[1].handle, f[1].flag}),
              (std::vector<int>{120, 120, 440, 360, course_picture, 0}));
    EXPECT_EQ(f[2].value, 18);
    EXPECT_EQ(f[3].text, "旅に出る");
    EXPECT_EQ((std::vector<int>{f[3].x, f[3].y}), (std::vector<int>{10, 10}));
    EXPECT_EQ(f[3].colour, make_colour(200, 100, 100));
    const char* labels[] = {"初級", "中級", "上級"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(f[4 + i].text, labels[i]);
        // The rows lie 24 apart, at 39, 63 and 87.
        EXPECT_EQ((std::vector<int>{f[4 + i].x, f[4 + i].y}), (std::vector<int>{38, 39 + 24 * i}));
        EXPECT_EQ(f[4 + i].colour, make_colour(100, 100, 200));
    }
    // The cursor sits two above its label: row 1 is at 39 + 24 = 63, the cursor at 61.
    EXPECT_EQ((std::vector<int>{f[7].x, f[7].y, f[7].handle, f[7].flag}), (std::vector<int>{10, 61, menu_cursor, 1}));
    // The chosen label is drawn a second time over its plain copy, in the heading's colour, so it
    // has to come last.
    EXPECT_EQ(f[8].text, "中級");
    EXPECT_EQ(f[8].y, 63);
    EXPECT_EQ(f[8].colour, make_colour(200, 100, 100));
}

TEST_F(CourseSelect, MovesConfirmsAndCancels)
{
    struct Case {
        const char* name;
        int start;
        std::vector<Input> inputs;
        // Cancelling on course 1 gives -(1 + 1) = -2, and on course 2 gives -3, so a caller can
        // still tell where the highlight was.
        int result;
        std::vector<char> sounds;  // c cursor, s select, x cancel
        std::uint8_t quit;
    };
    // The highlight stops at both ends without wrapping, and a move that changes nothing plays no
    // sound. Starting on 1, Down and then a close return 2, the moved highlight and not the
    // starting course.
    const Case cases[] = {
        {"enter on the first", 0, {{key_enter}}, 0, {'s'}, 0},
        {"up at the top is silent", 0, {{key_up}, {key_enter}}, 0, {'s'}, 0},
        {"down at the bottom is silent", 2, {{key_down}, {key_enter}}, 2, {'s'}, 0},
        {"down twice then enter", 0, {{key_down}, {key_down}, {key_enter}}, 2, {'c', 'c', 's'}, 0},
        {"escape on the middle gives -2", 1, {{key_escape}}, -2, {'x'}, 0},
        {"button 2 cancels like escape", 2, {{-1, pad_button_2}}, -3, {'x'}, 0},
        {"button 1 confirms like enter", 1, {{-1, pad_up}, {-1, pad_button_1}}, 0, {'c', 's'}, 0},
        {"closed: the highlight, silently", 1, {{key_down}, {0, 0, true}}, 2, {'c'}, 255},
        {"closed with button 2 held cancels", 1, {{0, pad_button_2, true}}, -2, {'x'}, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        selected_course = c.start;
        fake::state().inputs = c.inputs;
        EXPECT_EQ(choose_course(selected_course, no_maze), c.result);
        // The letters are translated here, in the running test, because the sound handles are set
        // when the assets are loaded.
        std::vector<int> expected;
        for (char s : c.sounds)
            expected.push_back(s == 'c' ? cursor_sound : s == 's' ? select_sound
                                                                  : cancel_sound);
        EXPECT_EQ(fake::sounds(), expected);
        EXPECT_EQ(quit_requested, c.quit);
        EXPECT_EQ(selected_course, c.start) << "the screen never writes selected_course";
    }
}

TEST_F(CourseSelect, QuitAlreadyRequestedGivesSelectedCourse)
{
    quit_requested = 1;
    selected_course = 2;
    // With no frame run, the starting course comes back as it was passed.
    EXPECT_EQ(choose_course(selected_course, no_maze), 2);
    EXPECT_TRUE(fake::calls_of(Op::clear).empty());
}

}
