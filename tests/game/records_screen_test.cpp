/*
 * Checks the records screen from the files on disk to the calls it draws. A test first writes
 * clears, times or daily results in its own temporary folder, through the record functions or as
 * raw scrambled bytes, then scripts inputs on the fake platform and calls show_records. What it
 * drew, played and printed is compared frame by frame, one frame for each input waited for.
 * Writing the records has to come before the call, since the screen reads the counts on entry.
 */
#include "core/assets.h"
#include "core/maze_code.h"
#include "core/quit.h"
#include "fake_platform.h"
#include "platform/input.h"
#include "platform/text.h"
#include "record_files.h"
#include "records/best_times.h"
#include "records/clear_counters.h"
#include "records/daily_history.h"
#include "screens/records_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>


using fake::Input;
using fake::Op;

namespace {

struct RecordsScreen : InTempFolder {
    void SetUp() override
    {
        // The base fixture goes first: it moves into the new folder, and the record paths are
        // relative to the current one.
        InTempFolder::SetUp();
        fake::reset();
        quit_requested = 0;
        load_assets();
        // One test expects the call list to be empty after a visit, so whatever loading the assets
        // left there has to go.
        fake::state().calls.clear();
    }
};

void clear_course(int course, int times)
{
    // Each clear goes through the real writer, so a count of 3 is three read and write rounds on
    // the course's file. The assertion ends only this helper, not the test that called it.
    for (int i = 0; i < times; ++i)
        ASSERT_EQ(record_clear(course), write_done);
}

// The four formatted lines of frame n.
std::vector<std::string> lines(std::size_t n)
{
    std::vector<std::string> out;
    // The heading is dropped by its height, y 10, and the hint of the other page by its colour. On
    // the second page the same filter gives that page's lines instead, which may be more than
    // four.
    for (const fake::Call& c : fake::frame(n))
        if (c.op == Op::text && c.y > 10 && c.colour == make_colour(200, 200, 200))
            out.push_back(c.text);
    return out;
}

// The counts come as text so that a test can name values beyond an int, such as a total of
// 77309411292.
std::vector<std::string> expected_lines(const std::string& c0, const std::string& c1, const std::string& c2,
                                        const std::string& total)
{
    return {" 初級コースのクリア回数:" + c0 + "回", " 中級コースのクリア回数:" + c1 + "回",
            " 上級コースのクリア回数:" + c2 + "回", " 獲得したケスバライトの個数:" + total + "個"};
}

TEST_F(RecordsScreen, DrawsCountsAndTheirGemTotalInOrder)
{
    clear_course(0, 3);
    clear_course(1, 2);
    clear_course(2, 1);
    fake::state().inputs = {{key_enter}};
    show_records();
    const std::vector<fake::Call> f = fake::frame(0);
    // The specified frame, then below the picture the hint of the second page.
    ASSERT_EQ(f.size(), 9u);
    EXPECT_EQ(f[8].text, "右キー:次のページ");
    EXPECT_EQ((std::vector<int>{f[8].x, f[8].y}), (std::vector<int>{10, 450}));
    EXPECT_EQ(f[8].colour, make_colour(100, 100, 200));
    EXPECT_EQ(f[0].op, Op::clear);
    EXPECT_EQ(f[1].op, Op::draw_stretched);
    EXPECT_EQ((std::vector<int>{f[1].x, f[1].y, f[1].x2, f[1].y2, f[1].handle, f[1].flag}),
              (std::vector<int>{80, 170, 400, 410, records_picture, 0}));
    EXPECT_EQ(f[2].op, Op::font_size);
    EXPECT_EQ(f[2].value, 18);
    EXPECT_EQ(f[3].text, "成績照会");
    EXPECT_EQ((std::vector<int>{f[3].x, f[3].y}), (std::vector<int>{10, 10}));
    EXPECT_EQ(f[3].colour, make_colour(200, 100, 100));
    // A clear is worth 1, 8 or 27 gems by course: 3 * 1 + 2 * 8 + 1 * 27 = 46.
    const std::vector<std::string> want = expected_lines("3", "2", "1", "46");
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(f[4 + i].op, Op::text);
        EXPECT_EQ(f[4 + i].text, want[i]);
        EXPECT_EQ((std::vector<int>{f[4 + i].x, f[4 + i].y}), (std::vector<int>{10, 39 + 29 * i}));
        EXPECT_EQ(f[4 + i].colour, make_colour(200, 200, 200));
    }
}

TEST_F(RecordsScreen, AFirstVisitShowsFourZeros)
{
    fake::state().inputs = {{key_enter}};
    // The warning for a missing record is a BEL character on standard output, so the stream is
    // captured around the visit and compared whole.
    testing::internal::CaptureStdout();
    show_records();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "\a\a\a") << "one BEL per missing record";
    EXPECT_EQ(lines(0), expected_lines("0", "0", "0", "0"));
    EXPECT_FALSE(file_exists("save_data")) << "looking creates nothing";
}

TEST_F(RecordsScreen, LeavesOnConfirmOrCancelWithTheirSounds)
{
    struct Case {
        const char* name;
        std::vector<Input> inputs;
        std::vector<int> sounds;
    };
    // The sound handles are copied into the table as it is built, after the fixture has loaded the
    // assets. The loop resets the fake but does not load again, so the handles have to stay the
    // same.
    const Case cases[] = {
        {"Enter", {{key_enter}}, {select_sound}},
        {"Escape", {{key_escape}}, {cancel_sound}},
        {"button 1", {{-1, pad_button_1}}, {select_sound}},
        {"button 2", {{-1, pad_button_2}}, {cancel_sound}},
        {"up, down, Left on the first page and numpad Enter only redraw",
         {{key_up}, {key_down}, {key_left}, {-1, pad_up}, {-1, pad_left}, {key_numpad_enter}, {key_escape}},
         {cancel_sound}},
        {"closed while waiting: silently", {{0, 0, true}}, {}},
        {"closed with button 2 held: cancelled", {{0, pad_button_2, true}}, {cancel_sound}},
    };
    clear_course(2, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake::reset();
        // This global outlives a case, and a request still set would make the next visit draw
        // nothing.
        quit_requested = 0;
        fake::state().inputs = c.inputs;
        show_records();
        EXPECT_EQ(fake::sounds(), c.sounds);
        const std::size_t frames = fake::calls_of(Op::present).size();
        // One frame for each input shows that ignored keys draw again and that only the last input
        // leaves.
        EXPECT_EQ(frames, c.inputs.size());
        for (std::size_t n = 0; n < frames; ++n)
            EXPECT_EQ(lines(n), expected_lines("0", "0", "1", "27")) << "frame " << n;
    }
}

TEST_F(RecordsScreen, RightTurnsToTheBestTimesAndLeftBack)
{
    clear_course(2, 1);
    bool new_best = false;
    // Only course 1 gets a time. 83400 ms is 1:23.4, while course 0 stays without one and shows
    // dashes.
    ASSERT_EQ(record_time(MazeChoice{MazeKind::fresh, 1, 0, "", {}}, 83400, "", new_best), write_done);
    fake::reset();
    quit_requested = 0;
    fake::state().inputs = {{key_right}, {-1, pad_left}, {-1, pad_right}, {key_escape}};
    show_records();
    EXPECT_EQ(fake::sounds(), (std::vector<int>{cursor_sound, cursor_sound, cursor_sound, cancel_sound}));
    EXPECT_EQ(lines(0), expected_lines("0", "0", "1", "27"));
    EXPECT_EQ(lines(2), expected_lines("0", "0", "1", "27"));
    // The inputs turn right, left and right again, so the odd frames are the second page and the
    // even ones the first.
    for (std::size_t n : {1, 3}) {
        const std::vector<std::string> page = lines(n);
        EXPECT_NE(std::find(page.begin(), page.end(), " 中級 最高 1:23.4"), page.end()) << "frame " << n;
        EXPECT_NE(std::find(page.begin(), page.end(), " 初級 最高 -:--.-"), page.end()) << "frame " << n;
        EXPECT_NE(std::find(page.begin(), page.end(), " 獲得したケスバライトの個数:27個"), page.end()) << "frame " << n;
    }
}

// The second page tells the days in a row of the day's mazes and draws the last 30 days'
// times as bars: today's at the right, the longest time the full height, nothing for a
// day older than 30 days.
TEST_F(RecordsScreen, TheSecondPageShowsTheStreakAndTheLastThirtyDays)
{
    const std::string today = utc_date_text(static_cast<std::int64_t>(std::time(nullptr)));
    std::int64_t day = 0;
    ASSERT_TRUE(day_number(today, day));
    ASSERT_EQ(record_daily_result(today, 1, 92000, today), write_done);
    ASSERT_EQ(record_daily_result(date_of_day(day - 1), 0, 46000, today), write_done);
    // The window runs from today back to day - 29, so this result falls just outside. Were it
    // counted, 500000 would be the longest time and today's bar would shrink from 92 px to about
    // 17.
    ASSERT_EQ(record_daily_result(date_of_day(day - 30), 2, 500000, today), write_done);
    fake::reset();
    fake::state().inputs = {{key_right}, {key_escape}};
    show_records();
    const std::vector<std::string> page = lines(1);
    EXPECT_NE(std::find(page.begin(), page.end(), " 今日の迷路の連続クリア:2日"), page.end());
    std::vector<std::vector<int>> bars;
    // Fills up to 4 px high are no bars here; they are left out because the list is compared
    // whole.
    for (const fake::Call& c : fake::frame(1))
        if (c.op == Op::fill && c.y2 > 4)
            bars.push_back({c.x, c.y, c.x2, c.y2});
    // Slot 29 is today's, course 1 the second bar in it; yesterday's half as long.
    EXPECT_EQ(bars, (std::vector<std::vector<int>>{{15 + 28 * 15 + 2, 364, 4, 46}, {15 + 29 * 15 + 2 + 4, 318, 4, 92}}));
    // With a font size of 18, a text has to start above y 462 to stay inside the 480 px height.
    for (const fake::Call& c : fake::frame(1))
        if (c.op == Op::text) {
            EXPECT_LT(c.y + 18, 480) << c.text;
        }
    const std::vector<fake::Call> first = fake::frame(0);
    EXPECT_TRUE(std::none_of(first.begin(), first.end(), [](const fake::Call& c) { return c.op == Op::fill; }))
            << "the first page stays as it was";
}

TEST_F(RecordsScreen, ReadsTheCountsOnEveryEntryEvenWhenEnding)
{
    // The counts are read before the quit request is looked at: three BELs are printed, yet no
    // platform call is made.
    quit_requested = 1;
    testing::internal::CaptureStdout();
    show_records();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "\a\a\a") << "the three files were looked at";
    EXPECT_TRUE(fake::state().calls.empty());

    // A clear between two visits shows on the second.
    quit_requested = 0;
    fake::state().inputs = {{key_enter}};
    show_records();
    EXPECT_EQ(lines(0), expected_lines("0", "0", "0", "0"));
    clear_course(1, 1);
    // Frame 0 has to be the second visit's, so the calls of the first are thrown away.
    fake::reset();
    fake::state().inputs = {{key_enter}};
    show_records();
    EXPECT_EQ(lines(0), expected_lines("0", "1", "0", "8"));
}

TEST_F(RecordsScreen, AHugeGemTotalIsShownAtItsTrueValue)
{
    struct Case {
        const char* name;
        // The number as it stands in the file, before scrambling. One that does not fit an int is
        // read as the nearest int, which is what the count column holds.
        std::string stored;
        std::string count;
        std::string total;
    };
    // With the same count on all courses the total is 36 times it, from 1 + 8 + 27: 99999999 * 36
    // = 3599999964. That is already beyond a signed 32-bit number, so the sum needs 64 bits.
    const Case cases[] = {
        {"every course at the cap", "99999999", "99999999", "3599999964"},
        {"every count saturated", "99999999999", "2147483647", "77309411292"},
        {"every count saturated below zero", "-99999999999", "-2147483648", "-77309411328"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start_case();
        // This gives false when the folder already exists, so it also shows that start_case
        // emptied the last case.
        ASSERT_TRUE(std::filesystem::create_directory("save_data"));
        // File names count courses from 1, the rest of the code from 0.
        for (int course = 1; course <= 3; ++course)
            put_file("save_data/level_" + std::to_string(course) + "_times.txt", scrambled(c.stored));
        fake::reset();
        fake::state().inputs = {{key_enter}};
        show_records();
        EXPECT_EQ(lines(0), expected_lines(c.count, c.count, c.count, c.total));
        const std::vector<fake::Call> texts = fake::calls_of(Op::text);
        ASSERT_EQ(texts.size(), 6u) << "the heading, four lines and the next page's hint";
        // Text 0 is the heading and text 4 the gem line. Its number is checked as well as its
        // wording, so it must not be narrowed on the way to the drawing call.
        EXPECT_EQ(texts[4].value, std::stoll(c.total));
    }
}

}
