/*
 * Exercises the stored history of daily maze results and the streak counted from it. The streak
 * cases build lists of results in memory, while the DailyHistory cases send results through
 * record_daily_result into a file and read them back with read_daily_history or in unscrambled
 * form with stored_text. Where a write is refused or fails, the raw bytes are compared before and
 * after instead. The later cases store a clear and a best time beside the history and then block
 * or kill its writes. Dates are passed in as text or fixed seconds, so results do not depend on
 * the real clock.
 */
#include "core/maze_choice.h"
#include "core/maze_code.h"
#include "fake_platform.h"
#include "platform/files.h"
#include "record_files.h"
#include "records/best_times.h"
#include "records/clear_counters.h"
#include "records/daily_history.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Relative paths, so they resolve against the working folder of the moment; put_history creates
// its folder the same way.
const std::string history_path = "save_data/daily_history.txt";
const std::string times_path = "save_data/best_times.txt";
const std::string clears_path = "save_data/level_1_times.txt";
// Stands for the present day. The literal dates in the cases below are chosen around it
// (2026-12-17 is yesterday, 2026-12-19 tomorrow), so changing it means changing them too.
const std::string today = "2026-12-18";

struct DailyHistory : InTempFolder {
    void SetUp() override
    {
        // This override replaces the base version, so the base has to be called by hand before
        // anything is stored.
        InTempFolder::SetUp();
        fake::reset();
    }
};

// Places text as the stored history without going through record_daily_result, so a case can begin
// with lines that function would refuse to write. It is scrambled first because the file is read
// back as scrambled text.
void put_history(const std::string& text)
{
    // The folder may already be there; the error_code overload reports a problem instead of
    // throwing, and the outcome is ignored.
    std::error_code ignored;
    std::filesystem::create_directory("save_data", ignored);
    put_file(history_path, scrambled(text));
}

// Goes by way of the day number, so month and year ends need no care here: 2026-12-18 less 399
// days comes out as 2025-11-14.
std::string days_before(const std::string& date, int days)
{
    std::int64_t number = 0;
    EXPECT_TRUE(day_number(date, number)) << date;
    return date_of_day(number - days);
}

// Gives each day and course the same 60000 ms, since the streak cases vary the days and courses
// and not the times.
std::vector<DailyResult> results(const std::vector<std::pair<std::string, int>>& days)
{
    std::vector<DailyResult> out;
    for (const auto& day : days)
        out.push_back(DailyResult{day.first, day.second, 60000});
    return out;
}

}

// Day 0 is 1970-01-01 and earlier days are negative. 2000 can be divided by 400 and so has a 29
// February (day 11016), while 2100 cannot and has none.
TEST(Dates, DayNumbersGoBothWaysAcrossMonthsYearsAndLeapDays)
{
    const struct {
        const char* date;
        std::int64_t days;
    } cases[] = {
        {"1970-01-01", 0}, {"1970-01-02", 1}, {"2000-02-29", 11016}, {"2000-03-01", 11017},
        {"2026-12-31", 20818}, {"2027-01-01", 20819}, {"1969-12-31", -1},
    };
    for (const auto& c : cases) {
        std::int64_t days = 0;
        EXPECT_TRUE(day_number(c.date, days)) << c.date;
        EXPECT_EQ(days, c.days) << c.date;
        EXPECT_EQ(date_of_day(c.days), c.date);
    }
    // The wrong dates fail for different reasons: a day or month the calendar lacks, a month of
    // one digit, and "20261210xx", which has the ten characters of a real date but no dashes.
    for (const char* bad : {"2026-02-29", "2026-13-01", "2026-00-10", "2026-1-10", "20261210xx", "", "2100-02-29"}) {
        std::int64_t days = 0;
        EXPECT_FALSE(day_number(bad, days)) << bad;
    }
}

// The days in a row end today, or yesterday while today is still to be played; a day is one
// day however many clears it had.
TEST(DailyStreak, CountsDaysInARowEndingTodayOrYesterday)
{
    // The lists run from oldest to newest, as the stored history does. In the gap case the count
    // goes back from the 18th to the 17th and stops at the missing 16th, giving 2 although four
    // days were played.
    const struct {
        const char* name;
        std::vector<std::pair<std::string, int>> days;
        int streak;
    } cases[] = {
        {"nothing yet", {}, 0},
        {"today alone", {{today, 0}}, 1},
        {"yesterday, today still to play", {{"2026-12-17", 1}}, 1},
        {"three days to today", {{"2026-12-16", 0}, {"2026-12-17", 0}, {today, 2}}, 3},
        {"a gap day breaks it", {{"2026-12-14", 0}, {"2026-12-15", 0}, {"2026-12-17", 0}, {today, 0}}, 2},
        {"two days ago only", {{"2026-12-16", 0}}, 0},
        {"two clears a day count once", {{"2026-12-17", 0}, {"2026-12-17", 2}, {today, 0}, {today, 1}}, 2},
        {"a day after today is no part of it", {{"2026-12-19", 0}}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(daily_streak(results(c.days), today), c.streak) << c.name;
    EXPECT_EQ(daily_streak(results({{"2026-12-31", 0}, {"2027-01-01", 0}}), "2027-01-01"), 2) << "a year's end";
    EXPECT_EQ(daily_streak(results({{today, 0}}), ""), 0) << "no clock, no streak";
}

// Each day and course keeps its best; two clears a day are one line, the faster.
TEST_F(DailyHistory, KeepsTheBestOfEachDayAndCourseOldestFirst)
{
    // The second time is slower (95000 against 90000) and still returns write_done: having nothing
    // better to keep is no failure. The 17th is recorded fourth yet stands first in the file,
    // because lines are ordered by date and then by course, not by when they were written.
    ASSERT_EQ(record_daily_result(today, 1, 90000, today), write_done);
    ASSERT_EQ(record_daily_result(today, 1, 95000, today), write_done);
    ASSERT_EQ(record_daily_result(today, 0, 40000, today), write_done);
    ASSERT_EQ(record_daily_result("2026-12-17", 2, 200000, today), write_done);
    ASSERT_EQ(record_daily_result(today, 1, 80000, today), write_done);
    EXPECT_EQ(stored_text(history_path), "2026-12-17 2 200000\n2026-12-18 0 40000\n2026-12-18 1 80000\n");
    const std::vector<DailyResult> history = read_daily_history();
    ASSERT_EQ(history.size(), 3u);
    EXPECT_EQ(history[0].date, "2026-12-17");
    EXPECT_EQ(history[2].ms, 80000);
    EXPECT_EQ(daily_streak(history, today), 2);
}

// The maze chosen before a UTC midnight and cleared after it is the day it was chosen on:
// its result is that day's, and the streak still reaches today.
TEST_F(DailyHistory, AMidnightBetweenTheChoiceAndTheClearKeepsTheDayChosen)
{
    // 2026-12-19 is day 20806 and begins at 20806 * 86400 = 1797638400, so this is the second
    // before it. The start two seconds later and the clear ninety seconds later both fall on the
    // 19th.
    const std::int64_t last_second = 1797638399;  // 2026-12-18 23:59:59 UTC
    MazeChoice asked = daily_maze(0, last_second);
    const MazeChoice maze = start_maze(0, asked, last_second + 2);
    ASSERT_EQ(maze.date, "2026-12-18");
    const std::string cleared_on = utc_date_text(last_second + 90);
    ASSERT_EQ(cleared_on, "2026-12-19");
    // The day of the result and the day of writing are separate arguments; here they differ by
    // one, which is allowed because the result's day is not after today.
    ASSERT_EQ(record_daily_result(maze.date, maze.course, 88000, cleared_on), write_done);
    EXPECT_EQ(stored_text(history_path), "2026-12-18 0 88000\n");
    EXPECT_EQ(daily_streak(read_daily_history(), cleared_on), 1) << "yesterday's clear, today still to play";
    ASSERT_EQ(record_daily_result("2026-12-19", 0, 91000, cleared_on), write_done);
    EXPECT_EQ(daily_streak(read_daily_history(), cleared_on), 2);
}

// More than a year is kept; a write drops days 400 or more before today and days after it
// (a clock that was wrong once), and refuses what cannot be a result.
TEST_F(DailyHistory, AWriteKeepsFourHundredDaysUpToToday)
{
    // The window is 400 days with today counted in, so 399 days back is its far edge and 400 back
    // is just outside.
    const std::string oldest_kept = days_before(today, 399);
    const std::string too_old = days_before(today, 400);
    // Of these five lines three read as results. "junk" does not, nor does the last line, whose
    // time has a leading zero. The day too old and the day in 2027 do read, and go at the next
    // write.
    put_history(too_old + " 0 1000\n" + oldest_kept + " 1 2000\n2027-05-01 2 3000\n" + "junk\n" + today +
                " 0 05000\n");
    EXPECT_EQ(read_daily_history().size(), 3u) << "what reads as a result is shown until the next write";
    ASSERT_EQ(record_daily_result(today, 2, 7000, today), write_done);
    EXPECT_EQ(stored_text(history_path), oldest_kept + " 1 2000\n" + today + " 2 7000\n");

    // Taken after the good write above, so each refusal is measured against a file known to hold
    // two valid lines.
    const std::string before = file_bytes(history_path);
    const struct {
        const char* name;
        std::string date;
        std::int32_t course;
        std::int64_t ms;
        std::string today;
    } refused[] = {
        {"a day after today", "2026-12-19", 0, 5000, today},
        {"400 days ago", too_old, 0, 5000, today},
        {"no date", "", 0, 5000, today},
        {"no today", today, 0, 5000, ""},
        {"no course", today, 3, 5000, today},
        {"no time", today, 0, 0, today},
        {"too long a time", today, 0, 1000000000000, today},
    };
    for (const auto& c : refused) {
        EXPECT_EQ(record_daily_result(c.date, c.course, c.ms, c.today), write_failed) << c.name;
        EXPECT_EQ(file_bytes(history_path), before) << c.name;
    }
    // A year of three courses a day stays far inside what is read.
    for (int day = 399; day >= 0; --day)
        for (int course = 0; course < 3; ++course)
            ASSERT_EQ(record_daily_result(days_before(today, day), course, 999999999, today), write_done);
    // 400 days of 3 courses make 1200 lines. With nine-digit times a line takes 23 bytes, 27600 in
    // all.
    EXPECT_EQ(read_daily_history().size(), 1200u);
}

// A longer file than the game writes is no file of ours: it is read as far as the bound and
// never written over.
TEST_F(DailyHistory, AFileLongerThanOursIsNotWrittenOver)
{
    // Each line is a valid result of 18 bytes, so the length of the file is the one reason left
    // for the refusal.
    std::string text;
    while (text.size() < 70000)
        text += today + " 0 1000\n";
    put_history(text);
    const std::string before = file_bytes(history_path);
    EXPECT_EQ(record_daily_result(today, 1, 5000, today), write_failed);
    EXPECT_EQ(file_bytes(history_path), before);
}

// The faults a clear and its best time survive: the history keeps what it had, nothing is
// left beside it, and the clear and the best stored before it stay.
TEST_F(DailyHistory, AResultThatCannotBeStoredCostsNoClearAndNoBest)
{
    const MazeChoice maze{MazeKind::daily, 0, 0, today, {}};
    const struct {
        const char* name;
        bool history_before;
    } cases[] = {{"the disk is full", true}, {"the disk is full before the first result", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The clear count of 1 expected at the end of both rounds depends on the counters starting
        // from nothing here.
        start_case();
        if (c.history_before)
            put_history("2026-12-17 0 9000\n");
        ASSERT_EQ(record_clear(0), write_done);
        bool new_best = false;
        ASSERT_EQ(record_time(maze, 8000, today, new_best), write_done);
        // The state is recorded after the clear and the best are stored and before the failing
        // write. The list of names would show a half-written file left behind, or a history
        // created in the round that began without one.
        const std::string clears = file_bytes(clears_path);
        const std::string times = file_bytes(times_path);
        const std::string history = file_bytes(history_path);
        const std::vector<std::string> names = folder_names("save_data");
        EXPECT_FALSE(with_writes_failing(history_path, [] { return record_daily_result(today, 0, 8000, today); }));
        EXPECT_EQ(file_bytes(history_path), history);
        EXPECT_EQ(folder_names("save_data"), names);
        EXPECT_EQ(file_bytes(clears_path), clears);
        EXPECT_EQ(file_bytes(times_path), times);
        EXPECT_EQ(read_clear_count(0), 1);
        EXPECT_EQ(read_best_of(maze), 8000);
    }
}

TEST_F(DailyHistory, AReadOnlyFolderKeepsTheHistoryTheClearAndTheBest)
{
    if (!why_no_child_processes().empty())
        GTEST_SKIP() << why_no_child_processes();
    using std::filesystem::perms;
    put_history("2026-12-17 0 9000\n");
    ASSERT_EQ(record_clear(0), write_done);
    bool new_best = false;
    const MazeChoice maze{MazeKind::daily, 0, 0, today, {}};
    ASSERT_EQ(record_time(maze, 8000, today, new_best), write_done);
    const std::string history = file_bytes(history_path);
    // The working folder is opened to everyone before the files change hands, so that a user other
    // than the owner can still pass through it to save_data.
    std::filesystem::permissions(".", perms::all);
    for (const std::string& path : {std::string("save_data"), history_path, times_path, clears_path})
        hand_to_nobody(path);
    // Reading and searching without writing: files in the folder can still be listed and opened,
    // but none can be created, renamed or removed there.
    std::filesystem::permissions("save_data", perms::owner_read | perms::owner_exec);
    // The outcome is returned as a number because a failed EXPECT inside a child process would not
    // be counted in this one.
    const int status = with_permissions_binding([&] {
        if (record_daily_result(today, 0, 8000, today) != write_failed)
            return 1;
        return read_daily_history().size() == 1 && read_clear_count(0) == 1 && read_best_of(maze) == 8000 ? 0 : 2;
    });
    // Write permission has to come back, or the files could not be removed from the folder
    // afterwards.
    std::filesystem::permissions("save_data", perms::owner_all);
    EXPECT_EQ(status, 0) << "1: stored; 2: the history, the clear or the best read otherwise";
    EXPECT_EQ(file_bytes(history_path), history);
    EXPECT_EQ(folder_names("save_data"),
              (std::vector<std::string>{"best_times.txt", "daily_history.txt", "level_1_times.txt"}));
}

// Each round stores ever smaller times for today in a process that is killed within 20 ms, then
// reads the file. It must hold the other day's line alone, or that line and one whole line for
// today whose time is no greater than the last one seen.
TEST_F(DailyHistory, KilledMidWriteTheHistoryStaysWholeAndNeverGetsWorse)
{
    if (!why_no_child_processes().empty())
        GTEST_SKIP() << why_no_child_processes();
    const unsigned seed = std::random_device{}();
    // A failure names its seed, so the same series of kill moments can be tried again.
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> moment_us(0, 20000);
    // A line of another day that every write carries over.
    const std::string other = "2026-12-17 2 700\n";
    put_history(other);
    std::int64_t last = 1000000000;
    for (int kill_number = 0; kill_number < 150; ++kill_number) {
        // Starts one below the last time seen, so each store is a new best and has to change the
        // file; a slower time would leave the line as it was.
        std::int64_t next = last - 1;
        run_then_kill([&] { (void)record_daily_result(today, 1, next--, today); }, moment_us(random));
        int error = 0;
        const std::unique_ptr<char[]> text = read_scrambled_text(history_path.c_str(), &error);
        ASSERT_TRUE(text) << "the history vanished after kill " << kill_number << ": " << error;
        const std::string stored = text.get();
        // The process can be killed before its first store is complete, which leaves the line the
        // file began with.
        if (stored == other)
            continue;
        // Everything but the time is fixed, so the time is what lies between this head and the
        // final newline: "2026-12-17 2 700", then "2026-12-18 1 999999998" gives 999999998.
        const std::string head = other + today + " 1 ";
        ASSERT_TRUE(stored.compare(0, head.size(), head) == 0 && stored.back() == '\n')
            << "after kill " << kill_number << ": \"" << stored << "\"";
        const std::string ms = stored.substr(head.size(), stored.size() - head.size() - 1);
        ASSERT_EQ(ms.find_first_not_of("0123456789"), std::string::npos) << ms;
        const std::int64_t value = std::stoll(ms);
        ASSERT_LE(value, last) << "after kill " << kill_number;
        last = value;
    }
    // Without this the case would also pass if every process died before storing anything.
    EXPECT_LT(last, 1000000000) << "the children kept no result";
}
