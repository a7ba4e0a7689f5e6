#include "fake_platform.h"
#include "platform/files.h"
#include "record_files.h"
#include "records/best_times.h"
#include "records/clear_counters.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <random>

namespace {

const std::string times_path = "save_data/best_times.txt";
const std::string clears_path = "save_data/level_1_times.txt";
const std::string today = "2026-12-18";

struct BestTimes_ : InTempFolder {
    void SetUp() override
    {
        InTempFolder::SetUp();
        fake::reset();
    }
    void TearDown() override
    {
        set_player_folder("");
        InTempFolder::TearDown();
    }
};

void put_times(const std::string& text)
{
    std::error_code ignored;
    std::filesystem::create_directory("save_data", ignored);
    put_file(times_path, scrambled(text));
}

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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start_case();
        if (c.text)
            put_times(c.text);
        EXPECT_EQ(shown(read_best_times(today)), c.shown);
    }
}

TEST_F(BestTimes_, OnlyANewBestIsWritten)
{
    bool new_best = false;
    EXPECT_EQ(record_time(1, 83456, "", new_best), write_done);
    EXPECT_TRUE(new_best);
    EXPECT_EQ(stored_text(times_path), "1 83456\n");

    const std::string bytes = file_bytes(times_path);
    for (std::int64_t ms : {83456, 90000}) {
        EXPECT_EQ(record_time(1, ms, "", new_best), write_done);
        EXPECT_FALSE(new_best) << ms;
        EXPECT_EQ(file_bytes(times_path), bytes) << "rewritten for " << ms;
    }
    EXPECT_EQ(record_time(1, 83455, "", new_best), write_done);
    EXPECT_TRUE(new_best);
    // The day's maze has its own best, whatever the course's.
    EXPECT_EQ(record_time(1, 99999, today, new_best), write_done);
    EXPECT_TRUE(new_best);
    EXPECT_EQ(record_time(0, 5000, "", new_best), write_done);
    EXPECT_EQ(record_time(1, 99998, "2026-12-17", new_best), write_done);
    EXPECT_TRUE(new_best);
    EXPECT_EQ(record_time(1, 99999, "2026-12-17", new_best), write_done);
    EXPECT_FALSE(new_best);
    EXPECT_EQ(stored_text(times_path), "0 5000\n1 83455\ndaily 2026-12-17 1 99998\ndaily 2026-12-18 1 99999\n");
    EXPECT_EQ(shown(read_best_times(today)), "5000 83455 -1 2026-12-18 -1 99999 -1");
}

TEST_F(BestTimes_, TheNewestSevenDatesAreKeptAndNoTimesDropped)
{
    put_times("garbage\n2 700\ndaily 2026-12-01 0 1\ndaily 2026-12-01 2 1\n");
    bool new_best = false;
    for (int day = 2; day <= 9; ++day) {
        const std::string date = "2026-12-0" + std::to_string(day);
        ASSERT_EQ(record_time(0, 100 + day, date, new_best), write_done);
        ASSERT_TRUE(new_best);
    }
    EXPECT_EQ(stored_text(times_path),
              "2 700\n"
              "daily 2026-12-03 0 103\ndaily 2026-12-04 0 104\ndaily 2026-12-05 0 105\n"
              "daily 2026-12-06 0 106\ndaily 2026-12-07 0 107\ndaily 2026-12-08 0 108\n"
              "daily 2026-12-09 0 109\n");
}

TEST_F(BestTimes_, WhatCannotBeATimeIsRefusedAndWritesNothing)
{
    struct Case {
        std::int32_t course;
        std::int64_t ms;
        const char* date;
    };
    const Case cases[] = {
        {-1, 500, ""}, {3, 500, ""}, {0, 0, ""}, {0, -500, ""}, {0, 1000000000000, ""},
        {0, 500, "2026-12-1"}, {0, 500, "20261218"}, {0, 500, "2026-12-18 "}, {0, 500, "today"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.course) + " " + std::to_string(c.ms) + " '" + c.date + "'");
        bool new_best = true;
        EXPECT_EQ(record_time(c.course, c.ms, c.date, new_best), write_failed);
        EXPECT_FALSE(new_best);
        EXPECT_FALSE(file_exists(times_path));
    }
}

TEST_F(BestTimes_, TimesGoIntoThePlayersFolderAndNowhereElse)
{
    ASSERT_TRUE(std::filesystem::create_directory("player"));
    ASSERT_TRUE(std::filesystem::create_directory("work"));
    std::filesystem::current_path("work");
    set_player_folder(folder + "/player/");
    bool new_best = false;
    EXPECT_EQ(record_time(2, 4321, "", new_best), write_done);
    EXPECT_EQ(stored_text(folder + "/player/" + times_path), "2 4321\n");
    EXPECT_EQ(read_best_times(today).course_ms[2], 4321);

    put_file(folder + "/blocked", "not a folder");
    set_player_folder(folder + "/blocked/");
    EXPECT_EQ(record_time(2, 1234, "", new_best), write_failed);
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
        ASSERT_EQ(record_clear(0), write_done);
        const std::string clears = file_bytes(clears_path);
        const std::string before = file_bytes(c.path);
        const std::vector<std::string> names = folder_names("save_data");

        bool new_best = false;
        const auto record = [&] { return record_time(0, 400, "", new_best); };
        EXPECT_EQ(c.writes_fail ? with_writes_failing(c.path, record) : record(), write_failed);
        EXPECT_EQ(new_best, c.new_best);
        EXPECT_EQ(file_bytes(c.path), before);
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
    std::filesystem::permissions(".", perms::all);
    hand_to_nobody("save_data");
    hand_to_nobody(times_path);
    hand_to_nobody(clears_path);
    std::filesystem::permissions("save_data", perms::owner_read | perms::owner_exec);
    const int status = with_permissions_binding([] {
        bool new_best = false;
        if (record_time(0, 400, "", new_best) != write_failed)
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
    std::filesystem::permissions(times_path, perms::owner_write | perms::group_write | perms::others_write);
    const int status = with_permissions_binding([] {
        bool new_best = false;
        return record_time(1, 400, "", new_best) == write_failed ? 0 : 1;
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
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> moment_us(0, 20000);
    // Lines of other courses and days that every write carries over.
    const std::string others = "0 500\ndaily 2026-12-17 2 700\n";
    put_times(others);

    std::int64_t last = 1000000000;
    for (int kill_number = 0; kill_number < 150; ++kill_number) {
        std::int64_t next = last - 1;
        run_then_kill(
            [&] {
                bool new_best = false;
                (void)record_time(1, next--, "", new_best);
            },
            moment_us(random));

        int error = 0;
        const std::unique_ptr<char[]> text = read_scrambled_text(times_path.c_str(), &error);
        ASSERT_TRUE(text) << "the times vanished after kill " << kill_number << ": " << error;
        const std::string stored = text.get();
        if (stored == others)
            continue;
        const std::string head = "0 500\n1 ";
        const std::string tail = "\ndaily 2026-12-17 2 700\n";
        ASSERT_TRUE(stored.compare(0, head.size(), head) == 0 && stored.size() > head.size() + tail.size() &&
                    stored.compare(stored.size() - tail.size(), tail.size(), tail) == 0)
            << "after kill " << kill_number << ": \"" << stored << "\"";
        const std::string ms = stored.substr(head.size(), stored.size() - head.size() - tail.size());
        ASSERT_EQ(ms.find_first_not_of("0123456789"), std::string::npos) << ms;
        const std::int64_t value = std::stoll(ms);
        ASSERT_LE(value, last) << "after kill " << kill_number;
        last = value;
    }
    EXPECT_LT(last, 1000000000) << "the children kept no time";
}

}
