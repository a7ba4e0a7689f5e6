/*
 * Records times with record_time and checks the text it leaves in the times file, together with
 * what read_best_times and read_best_of make of it. Three kinds of line share the file: a course's
 * best, a date's best on a course, and a code's best, and each kind has its own rule for what is
 * dropped. The first tests cover reading and those rules, the later ones refused input, the
 * player's folder and writes that fail or are killed. The files are compared in unscrambled form
 * where the content matters, and as raw bytes where nothing may change.
 */
#include "core/maze_choice.h"
#include "core/maze_code.h"
#include "fake_platform.h"
#include "platform/files.h"
#include "record_files.h"
#include "records/best_times.h"
#include "records/clear_counters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <random>

namespace {

const std::string times_path = "save_data/best_times.txt";
const std::string clears_path = "save_data/level_1_times.txt";
const std::string today = "2026-12-18";

// BestTimes without the underscore is the type that read_best_times returns, so the fixture needs
// a name of its own.
struct BestTimes_ : InTempFolder {
    void SetUp() override
    {
        InTempFolder::SetUp();
        fake::reset();
    }
    // One test points the player's folder elsewhere. Setting it back here keeps the tests that
    // follow from writing there.
    void TearDown() override
    {
        set_player_folder("");
        InTempFolder::TearDown();
    }
};

// Puts a times file in place without going through record_time, so that a test can start from
// lines the game itself would not write.
void put_times(const std::string& text)
{
    std::error_code ignored;
    std::filesystem::create_directory("save_data", ignored);
    put_file(times_path, scrambled(text));
}

// The seed stays 0 for fresh and daily mazes, because their lines in the file name only the
// course, or the date and the course.
MazeChoice fresh(std::int32_t course) { return MazeChoice{MazeKind::fresh, course, 0, today, {}}; }
MazeChoice daily(std::int32_t course, const std::string& date) { return MazeChoice{MazeKind::daily, course, 0, date, {}}; }
// The course of -1 is only a start value: read_maze_code fills in course and seed, and a code it
// cannot read fails the test here. The code 439-RSB used below belongs to course 0.
MazeChoice coded(const std::string& code)
{
    MazeChoice maze{MazeKind::code, -1, 0, today, {}};
    EXPECT_TRUE(read_maze_code(code, maze.course, maze.seed)) << code;
    return maze;
}

// Gives the three course bests, the date and the three bests of that date in one string, with -1
// for none, so that a single comparison also catches a time that landed in the wrong place.
std::string shown(const BestTimes& t)
{
    std::string text;
    for (int c = 0; c < 3; ++c)
        text += std::to_string(t.course_ms[c]) + " ";
    text += t.daily_date;
    for (int c = 0; c < 3; ++c)
        text += " " + std::to_string(t.daily_ms[c]);
    return text;
}

TEST_F(BestTimes_, ReadingKeepsTheBestAndPassesOverWhatIsNoTime)
{
    struct Case {
        const char* name;
        const char* text;  // nullptr: no file
        const char* shown;
    };
    // A time is a plain number above 0 of at most twelve digits: a sign, a leading zero, a letter
    // after the digits or a further word makes the line no time. In the long case only "1 400"
    // counts, which also shows that bad lines before and after it do not stop the reading.
    const Case cases[] = {
        {"no file", nullptr, "-1 -1 -1 2026-12-18 -1 -1 -1"},
        {"an empty file", "", "-1 -1 -1 2026-12-18 -1 -1 -1"},
        {"one of each", "0 83456\n1 120000\n2 300001\ndaily 2026-12-18 1 99000\n",
         "83456 120000 300001 2026-12-18 -1 99000 -1"},
        {"no line end at the end", "2 5000", "-1 -1 5000 2026-12-18 -1 -1 -1"},
        {"the best of repeated lines", "0 900\n0 700\n0 800\ndaily 2026-12-18 2 60\ndaily 2026-12-18 2 50\n",
         "700 -1 -1 2026-12-18 -1 -1 50"},
        {"other days are not today's", "daily 2026-12-17 0 10\ndaily 2026-12-19 0 20\ndaily 2026-12-18 0 30\n",
         "-1 -1 -1 2026-12-18 30 -1 -1"},
        {"lines that are no time",
         "3 500\n-1 500\n0 -500\n0 +500\n0 0\n0 0500\n0 12x\n0\n0 500 7\n00 500\nx 500\n"
         "0 1000000000000\ndaily 2026-12-18 3 50\ndaily 2026-12-1 0 50\ndaily 2026-12-18 0\n"
         "weekly 2026-12-18 0 50\ndaily 2026/12/18 0 50\n1 400\n\n\n",
         "-1 400 -1 2026-12-18 -1 -1 -1"},
        {"spaces around the words", "  0   700  \n", "700 -1 -1 2026-12-18 -1 -1 -1"},
        {"damaged beyond reading", "\x01\xff\x7f garbage", "-1 -1 -1 2026-12-18 -1 -1 -1"},
        {"a code's line is no course's", "code 439-RSB 900\ncode 1 900\n", "-1 -1 -1 2026-12-18 -1 -1 -1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start_case();
        // A null text leaves the file out altogether, while an empty one still creates it; both
        // have to read as no times.
        if (c.text)
            put_times(c.text);
        EXPECT_EQ(shown(read_best_times(today)), c.shown);
    }
}

TEST_F(BestTimes_, OnlyANewBestIsWritten)
{
    bool new_best = false;
    EXPECT_EQ(record_time(fresh(1), 83456, today, new_best), write_done);
    EXPECT_TRUE(new_best);
    EXPECT_EQ(stored_text(times_path), "1 83456\n");

    const std::string bytes = file_bytes(times_path);
    // An equal time is no new best, and neither is a slower one.
    for (std::int64_t ms : {83456, 90000}) {
        EXPECT_EQ(record_time(fresh(1), ms, today, new_best), write_done);
        EXPECT_FALSE(new_best) << ms;
        EXPECT_EQ(file_bytes(times_path), bytes) << "rewritten for " << ms;
    }
    EXPECT_EQ(record_time(fresh(1), 83455, today, new_best), write_done);
    EXPECT_TRUE(new_best);
    // The day's maze has its own best, whatever the course's.
    EXPECT_EQ(record_time(daily(1, today), 99999, today, new_best), write_done);
    EXPECT_TRUE(new_best);
    EXPECT_EQ(record_time(fresh(0), 5000, today, new_best), write_done);
    // A date's best is compared only with times of the same date: 99998 on the 17th is new
    // although the 18th already has a time, and 99999 on the 17th is then too slow.
    EXPECT_EQ(record_time(daily(1, "2026-12-17"), 99998, today, new_best), write_done);
    EXPECT_TRUE(new_best);
    EXPECT_EQ(record_time(daily(1, "2026-12-17"), 99999, today, new_best), write_done);
    EXPECT_FALSE(new_best);
    // The lines stand by course and then by date, not in the order they were recorded: course 0
    // came after course 1, and the 17th after the 18th.
    EXPECT_EQ(stored_text(times_path), "0 5000\n1 83455\ndaily 2026-12-17 1 99998\ndaily 2026-12-18 1 99999\n");
    EXPECT_EQ(shown(read_best_times(today)), "5000 83455 -1 2026-12-18 -1 99999 -1");
}

TEST_F(BestTimes_, TheNewestSevenDatesAreKeptAndNoTimesDropped)
{
    // The first of the month has lines for two courses. They have to go together, since it is
    // dates that are counted and not lines.
    put_times("garbage\n2 700\ndaily 2026-12-01 0 1\ndaily 2026-12-01 2 1\n");
    bool new_best = false;
    // Each date is also passed as today, so none of them lies in the future. With the 1st already
    // stored there are nine dates in all; the 8th pushes out the 1st and the 9th pushes out the
    // 2nd, which leaves the 3rd to the 9th.
    for (int day = 2; day <= 9; ++day) {
        const std::string date = "2026-12-0" + std::to_string(day);
        ASSERT_EQ(record_time(daily(0, date), 100 + day, date, new_best), write_done);
        ASSERT_TRUE(new_best);
    }
    // The course's time of 700 carries no date and is not dropped with the old days; the garbage
    // line is gone, because a write puts back only what was read as a time.
    EXPECT_EQ(stored_text(times_path),
              "2 700\n"
              "daily 2026-12-03 0 103\ndaily 2026-12-04 0 104\ndaily 2026-12-05 0 105\n"
              "daily 2026-12-06 0 106\ndaily 2026-12-07 0 107\ndaily 2026-12-08 0 108\n"
              "daily 2026-12-09 0 109\n");
}

// A clock that was wrong once leaves days that have not come: they never keep today's
// time out, and the next write drops them.
TEST_F(BestTimes_, DaysAfterTodayAreDroppedAndTodaysTimeIsKept)
{
    struct Case {
        const char* name;
        const char* before;
        MazeChoice maze;
        const char* today;
        bool new_best;
        const char* after;
    };
    // Seven dates already fill the places there are. If they counted, today's time would be the
    // oldest of eight and would be dropped as soon as it was written.
    const std::string year_ahead_week = "daily 2027-12-11 0 90\ndaily 2027-12-12 0 90\ndaily 2027-12-13 0 90\n"
                                        "daily 2027-12-14 0 90\ndaily 2027-12-15 0 90\ndaily 2027-12-16 0 90\n"
                                        "daily 2027-12-17 0 90\n";
    const std::string yesterday_and_week = "daily 2026-12-17 0 300\n" + year_ahead_week;
    // The cases hold bare pointers into the two strings above, so those strings have to outlive
    // the loop. "Later" is judged against the today argument, but the date just played is kept
    // even when it lies after today.
    const Case cases[] = {
        {"a week played a year ahead, then today's maze", yesterday_and_week.c_str(),
         daily(0, "2026-12-18"), "2026-12-18", true, "daily 2026-12-17 0 300\ndaily 2026-12-18 0 400\n"},
        {"a day a year ahead and an ordinary run", "0 900\ndaily 2027-06-01 1 50\ndaily 2026-12-18 1 60\n",
         fresh(0), "2026-12-18", true, "0 400\ndaily 2026-12-18 1 60\n"},
        {"a code's run drops them too", "daily 2030-01-01 2 50\n", coded("439-RSB"), "2026-12-18", true,
         "0 400\ncode 439-RSB 400\n"},
        {"the day played stays when the clock has gone back", "", daily(1, "2026-12-18"), "2026-12-17", true,
         "daily 2026-12-18 1 400\n"},
        {"without a date for today no day is dropped", "0 900\ndaily 2027-06-01 1 50\n", fresh(0), "", true,
         "0 400\ndaily 2027-06-01 1 50\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start_case();
        put_times(c.before);
        bool new_best = false;
        EXPECT_EQ(record_time(c.maze, 400, c.today, new_best), write_done);
        EXPECT_EQ(new_best, c.new_best);
        EXPECT_EQ(stored_text(times_path), c.after);
        // Reading through the maze itself checks each kind by its own key: the course, the date
        // with the course, or the code.
        EXPECT_EQ(read_best_of(c.maze), 400);
    }
    // The next day's time, after the week ahead was dropped, is the day's best too.
    start_case();
    put_times(year_ahead_week);
    bool new_best = false;
    // The first write clears out the week ahead, and the second has to find room beside the first
    // day's time.
    for (const char* date : {"2026-12-18", "2026-12-19"}) {
        SCOPED_TRACE(date);
        ASSERT_EQ(record_time(daily(2, date), 5000, date, new_best), write_done);
        EXPECT_TRUE(new_best);
        EXPECT_EQ(read_best_times(date).daily_ms[2], 5000);
    }
}

// A long file (edited, or from a version that keeps more) is read whole up to 64 KB, and
// past that never written over; the game's own, every kind at its most with the longest
// times, still fits in the 4 KB that earlier versions read, so they see every line of it.
TEST_F(BestTimes_, ALongFileIsReadWholeAndNeverCut)
{
    // The padding grows to 110 lines of 55 characters, 6050 in all, so the times placed after it
    // lie well beyond the first 4 KB.
    std::string padding;
    while (padding.size() < 6000)
        padding += "a line that is no time, as a later version might write\n";
    const std::string times = "0 500\ndaily 2026-12-18 2 700\ncode 439-RSB 900\n";

    put_times(padding + times);
    EXPECT_EQ(shown(read_best_times(today)), "500 -1 -1 2026-12-18 -1 -1 700");
    EXPECT_EQ(read_best_of(coded("439-RSB")), 900);
    bool new_best = false;
    EXPECT_EQ(record_time(fresh(1), 400, today, new_best), write_done);
    EXPECT_TRUE(new_best);
    // The write keeps the times found behind the padding and leaves the padding out, since its
    // lines are no times.
    EXPECT_EQ(stored_text(times_path), "0 500\n1 400\ndaily 2026-12-18 2 700\ncode 439-RSB 900\n");

    start_case();
    std::string huge;
    // Six rounds of the padding make 36300 characters. The scrambled file takes two bytes for
    // each, about 72600, which is past the limit of 65536.
    while (huge.size() < 33000)
        huge += padding;
    put_times(huge + times);
    const std::string bytes = file_bytes(times_path);
    // The time of 400 would be the first for course 1, but a write now would drop whatever lies
    // past the part that was read, so it has to be refused.
    EXPECT_EQ(record_time(fresh(1), 400, today, new_best), write_failed);
    EXPECT_EQ(file_bytes(times_path), bytes) << "written over times it did not read";

    start_case();
    // Twelve digits are the longest time that is accepted, so these lines are as long as a
    // course's line can get.
    for (std::int32_t course = 0; course < 3; ++course)
        ASSERT_EQ(record_time(fresh(course), 999999999999, today, new_best), write_done);
    for (int day = 1; day <= 9; ++day) {
        const std::string date = "2026-12-1" + std::to_string(day);
        for (std::int32_t course = 0; course < 3; ++course)
            ASSERT_EQ(record_time(daily(course, date), 999999999999, date, new_best), write_done);
    }
    // Sixty codes are more than the 40 that are kept, so that part of the file is full.
    for (std::uint32_t seed = 0; seed < 60; ++seed)
        ASSERT_EQ(record_time(MazeChoice{MazeKind::code, 2, seed, today, {}}, 999999999999, today, new_best), write_done);
    // The size is that of the scrambled file, at two bytes a character, so the text itself has to
    // fit in 2048 characters.
    EXPECT_LE(file_bytes(times_path).size(), 4096u);
}

// A code's maze has a best of its own, shown on its clear; its time is its course's too.
TEST_F(BestTimes_, ACodesBestIsItsOwn)
{
    bool new_best = false;
    const MazeChoice code = coded("439-RSB");
    EXPECT_EQ(read_best_of(code), -1);
    EXPECT_EQ(record_time(code, 9000, today, new_best), write_done);
    EXPECT_TRUE(new_best);
    // The code's run of 9000 already counted for course 0, so 5000 is a new best for the course by
    // beating it.
    EXPECT_EQ(record_time(fresh(0), 5000, today, new_best), write_done);
    EXPECT_TRUE(new_best);
    EXPECT_EQ(record_time(code, 9500, today, new_best), write_done);
    EXPECT_FALSE(new_best) << "the course's 5000 is not the code's";
    EXPECT_EQ(record_time(code, 8000, today, new_best), write_done);
    EXPECT_TRUE(new_best);
    const std::string other = maze_code_text(0, 777);
    EXPECT_EQ(record_time(coded(other), 4000, today, new_best), write_done);
    EXPECT_TRUE(new_best);
    EXPECT_EQ(read_best_of(code), 8000);
    EXPECT_EQ(read_best_of(coded(other)), 4000);
    // The course's best is now the 4000 run on the other code, ahead of the ordinary run of 5000.
    // The day's maze took no part, so it still has none.
    EXPECT_EQ(read_best_of(fresh(0)), 4000);
    EXPECT_EQ(read_best_of(daily(0, today)), -1);
    EXPECT_EQ(stored_text(times_path), "0 4000\ncode 439-RSB 8000\ncode " + other + " 4000\n");
}

// The codes kept are the 40 played last: a code played again, even without a new best,
// is kept over one not played since.
TEST_F(BestTimes_, TheCodesPlayedLastAreKept)
{
    bool new_best = false;
    const auto code = [](std::uint32_t seed) { return MazeChoice{MazeKind::code, 1, seed, today, {}}; };
    // Fills all 40 places, with seed 0 as the one played longest ago.
    for (std::uint32_t seed = 0; seed < 40; ++seed)
        ASSERT_EQ(record_time(code(seed), 1000 + seed, today, new_best), write_done);
    // At 2000 this is slower than the 1000 stored for seed 0, so the time stays. The play still
    // has to be written down, because it makes seed 1 the next to go.
    ASSERT_EQ(record_time(code(0), 2000, today, new_best), write_done);
    EXPECT_FALSE(new_best);
    ASSERT_EQ(record_time(code(100), 3000, today, new_best), write_done);
    EXPECT_EQ(read_best_of(code(0)), 1000);
    EXPECT_EQ(read_best_of(code(1)), -1) << "the code played longest ago goes";
    EXPECT_EQ(read_best_of(code(2)), 1002);
    EXPECT_EQ(read_best_of(code(100)), 3000);
    const std::string stored = stored_text(times_path);
    // The 40 codes and one line for course 1, whose best is the 1000 from seed 0.
    EXPECT_EQ(std::count(stored.begin(), stored.end(), '\n'), 41) << stored;
}

TEST_F(BestTimes_, WhatCannotBeATimeIsRefusedAndWritesNothing)
{
    struct Case {
        const char* name;
        MazeChoice maze;
        std::int64_t ms;
    };
    // The limits are tried from just outside: courses -1 and 3 around 0 to 2, a time of 0,
    // thirteen digits where twelve are allowed, and maze_seed_limit itself as a seed.
    const Case cases[] = {
        {"course -1", fresh(-1), 500},
        {"course 3", fresh(3), 500},
        {"no time", fresh(0), 0},
        {"a time below 0", fresh(0), -500},
        {"thirteen digits", fresh(0), 1000000000000},
        {"a one-digit day", daily(0, "2026-12-1"), 500},
        {"a date without dashes", daily(0, "20261218"), 500},
        {"a date and a space", daily(0, "2026-12-18 "), 500},
        {"a word for a date", daily(0, "today"), 500},
        // The clock past 9999 gives the day's maze no date: it is no ordinary run.
        {"the day's maze without a date", daily(0, ""), 500},
        {"a five-digit year", daily(0, "10000-01-01"), 500},
        {"a code's maze of no code", MazeChoice{MazeKind::code, 0, maze_seed_limit, today, {}}, 500},
        {"a code's maze of course 3", MazeChoice{MazeKind::code, 3, 0, today, {}}, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from true shows that record_time clears the flag itself when it refuses, so a
        // caller cannot take an old value for a new best.
        bool new_best = true;
        EXPECT_EQ(record_time(c.maze, c.ms, today, new_best), write_failed);
        EXPECT_FALSE(new_best);
        // No case may create the file, so the cases can follow one another without a fresh start
        // in between.
        EXPECT_FALSE(file_exists(times_path));
        EXPECT_EQ(read_best_of(c.maze), -1);
    }
}

TEST_F(BestTimes_, TimesGoIntoThePlayersFolderAndNowhereElse)
{
    ASSERT_TRUE(std::filesystem::create_directory("player"));
    ASSERT_TRUE(std::filesystem::create_directory("work"));
    // The working folder and the player's folder are now two different places, so a time stored in
    // the wrong one shows up.
    std::filesystem::current_path("work");
    set_player_folder(folder + "/player/");
    bool new_best = false;
    EXPECT_EQ(record_time(fresh(2), 4321, today, new_best), write_done);
    EXPECT_EQ(stored_text(folder + "/player/" + times_path), "2 4321\n");
    EXPECT_EQ(read_best_times(today).course_ms[2], 4321);

    // No folder can be made below a plain file, so the times have nowhere to go. The write has to
    // fail rather than fall back on the working folder or on the folder used before.
    put_file(folder + "/blocked", "not a folder");
    set_player_folder(folder + "/blocked/");
    EXPECT_EQ(record_time(fresh(2), 1234, today, new_best), write_failed);
    EXPECT_EQ(read_best_times(today).course_ms[2], -1);
    EXPECT_TRUE(folder_names(".").empty()) << "a time was kept in the working folder";
}

// The faults a clear count survives: the times file keeps what it had, nothing is left
// beside it, and the clear counted before it stays counted.
TEST_F(BestTimes_, ATimeThatCannotBeStoredLeavesEverythingAsItWas)
{
    struct Case {
        const char* name;
        std::function<void()> setup;
        std::string path;  // what must stay as it was
        bool writes_fail;
        bool new_best;  // whether the stored best could be read, and was beaten
    };
    const auto times_of_500 = [] { put_times("0 500\n"); };
    // With the disk full the stored best could still be read, as 500 or as none, so 400 is
    // reported as a new best although it is not stored. A folder in place of the file cannot be
    // read, so nothing can be said to be beaten.
    const Case cases[] = {
        {"the disk is full", times_of_500, times_path, true, true},
        {"the disk is full before the first time", [] {}, times_path, true, true},
        {"the times path is a folder", [] { ASSERT_TRUE(std::filesystem::create_directories(times_path)); },
         times_path, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start_case();
        c.setup();
        // Counting the clear before the failing write follows the order that matters here: the
        // clear must stay counted when its time is lost.
        ASSERT_EQ(record_clear(0), write_done);
        const std::string clears = file_bytes(clears_path);
        const std::string before = file_bytes(c.path);
        const std::vector<std::string> names = folder_names("save_data");

        bool new_best = false;
        const auto record = [&] { return record_time(fresh(0), 400, today, new_best); };
        EXPECT_EQ(c.writes_fail ? with_writes_failing(c.path, record) : record(), write_failed);
        EXPECT_EQ(new_best, c.new_best);
        EXPECT_EQ(file_bytes(c.path), before);
        // Comparing the names catches a helper file that the failed write did not remove.
        EXPECT_EQ(folder_names("save_data"), names);
        EXPECT_EQ(file_bytes(clears_path), clears);
        EXPECT_EQ(read_clear_count(0), 1);
    }
}

TEST_F(BestTimes_, AReadOnlyFolderKeepsTheOldTimesAndTheClear)
{
    if (!why_no_child_processes().empty())
        GTEST_SKIP() << why_no_child_processes();
    using std::filesystem::perms;
    put_times("0 500\n");
    ASSERT_EQ(record_clear(0), write_done);
    const std::string times = file_bytes(times_path);
    const std::string clears = file_bytes(clears_path);
    // The child has to get through this folder to reach save_data, so it is opened to everyone.
    std::filesystem::permissions(".", perms::all);
    hand_to_nobody("save_data");
    hand_to_nobody(times_path);
    hand_to_nobody(clears_path);
    // Reading stays possible, but no file can be created or renamed in the folder, so a new times
    // file cannot take the place of the old one.
    std::filesystem::permissions("save_data", perms::owner_read | perms::owner_exec);
    // The child reports through its exit status, since it is a separate process. It also reads the
    // times and the clear back after the failed write, under the same permissions.
    const int status = with_permissions_binding([] {
        bool new_best = false;
        if (record_time(fresh(0), 400, today, new_best) != write_failed)
            return 1;
        return read_best_times(today).course_ms[0] == 500 && read_clear_count(0) == 1 ? 0 : 2;
    });
    std::filesystem::permissions("save_data", perms::owner_all);
    EXPECT_EQ(status, 0) << "1: stored; 2: the times or the clear read otherwise";
    EXPECT_EQ(file_bytes(times_path), times);
    EXPECT_EQ(file_bytes(clears_path), clears);
    EXPECT_EQ(folder_names("save_data"), (std::vector<std::string>{"best_times.txt", "level_1_times.txt"}));
}

TEST_F(BestTimes_, TimesThatCannotBeReadAreNotOverwritten)
{
    if (!why_files_stay_readable().empty())
        GTEST_SKIP() << why_files_stay_readable();
    using std::filesystem::perms;
    std::filesystem::permissions(".", perms::all);
    put_times("0 500\n2 900\n");
    std::filesystem::permissions("save_data", perms::all);
    // The file allows writing but not reading, so a write would not be stopped by permissions.
    std::filesystem::permissions(times_path, perms::owner_write | perms::group_write | perms::others_write);
    const int status = with_permissions_binding([] {
        bool new_best = false;
        // Course 1 has no line in the file. If the failed read were taken for an empty file, the
        // result would be "1 400" alone, and the times of courses 0 and 2 would be lost.
        return record_time(fresh(1), 400, today, new_best) == write_failed ? 0 : 1;
    });
    EXPECT_EQ(status, 0) << "1: written over times it could not read";
    EXPECT_EQ(stored_text(times_path), "0 500\n2 900\n");
    EXPECT_EQ(folder_names("save_data"), std::vector<std::string>{"best_times.txt"});
}

TEST_F(BestTimes_, KilledMidWriteTheFileStaysWholeAndNeverGetsWorse)
{
    if (!why_no_child_processes().empty())
        GTEST_SKIP() << why_no_child_processes();
    const unsigned seed = std::random_device{}();
    // Naming the seed in the trace lets a failure be repeated with the same kill moments, which
    // fall up to 20 ms after the start.
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> moment_us(0, 20000);
    // Lines of other courses and days that every write carries over.
    const std::string others = "0 500\ndaily 2026-12-17 2 700\n";
    put_times(others);

    std::int64_t last = 1000000000;
    for (int kill_number = 0; kill_number < 150; ++kill_number) {
        // The child counts down from one below the last time read back, so each of its calls is a
        // new best and reaches the write. The value it got to is learnt from the file alone.
        std::int64_t next = last - 1;
        run_then_kill(
            [&] {
                bool new_best = false;
                (void)record_time(fresh(1), next--, today, new_best);
            },
            moment_us(random));

        int error = 0;
        const std::unique_ptr<char[]> text = read_scrambled_text(times_path.c_str(), &error);
        // The old file must be there until the new one has taken its place, so no kill may find
        // the path empty.
        ASSERT_TRUE(text) << "the times vanished after kill " << kill_number << ": " << error;
        const std::string stored = text.get();
        // The file still holds only the other lines, so no time for course 1 has been stored and
        // there is no value to compare.
        if (stored == others)
            continue;
        // Course 1 stands between course 0 and the dated line. A whole file is therefore this
        // head, digits and this tail, for example "0 500", "1 999999999" and the line of the 17th;
        // a write cut short would lose the tail.
        const std::string head = "0 500\n1 ";
        const std::string tail = "\ndaily 2026-12-17 2 700\n";
        // The size is tested before the tail is compared, because a shorter text would make the
        // subtraction wrap round. It also makes sure that at least one character is left for the
        // time.
        ASSERT_TRUE(stored.compare(0, head.size(), head) == 0 && stored.size() > head.size() + tail.size() &&
                    stored.compare(stored.size() - tail.size(), tail.size(), tail) == 0)
            << "after kill " << kill_number << ": \"" << stored << "\"";
        const std::string ms = stored.substr(head.size(), stored.size() - head.size() - tail.size());
        // stoll would stop quietly at the first character that is no digit, so a mixed-up number
        // has to be caught before it is converted.
        ASSERT_EQ(ms.find_first_not_of("0123456789"), std::string::npos) << ms;
        const std::int64_t value = std::stoll(ms);
        // The time may stay equal when a child is killed before its first write is done, but it
        // may not go back up to an older one.
        ASSERT_LE(value, last) << "after kill " << kill_number;
        last = value;
    }
    // Shows that at least one write got through; otherwise the checks above would have had nothing
    // to look at.
    EXPECT_LT(last, 1000000000) << "the children kept no time";
}

}
