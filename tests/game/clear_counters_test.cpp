/*
 * Exercises the count of clears kept for a course, from the bytes on disk to the line the records
 * screen draws. A test prepares the record files, calls record_clear, then compares its
 * WriteResult, read_clear_count and the stored text with what the prepared content should give.
 * Content passes through scrambled on its way in and stored_text on its way out, so expectations
 * are written as plain digits. The later tests turn to trouble: records that cannot be written or
 * read, a very large one, and a process killed during a clear.
 */
#include "../fifo_watchdog.h"
#include "core/assets.h"
#include "core/quit.h"
#include "fake_platform.h"
#include "platform/files.h"
#include "platform/input.h"
#include "record_files.h"
#include "records/clear_counters.h"
#include "screens/records_screen.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <optional>
#include <random>


namespace {

// Indexed by course, 0 to 2. The paths are relative, so they resolve against the working folder
// unless a player folder is set.
const std::string record_paths[3] = {
    "save_data/level_1_times.txt",
    "save_data/level_2_times.txt",
    "save_data/level_3_times.txt",
};
// Indexed like record_paths. A test appends the number and "回" and compares the whole drawn
// string, leading space included: one clear of course 0 must read " 初級コースのクリア回数:1回".
const std::string count_labels[3] = {
    " 初級コースのクリア回数:",
    " 中級コースのクリア回数:",
    " 上級コースのクリア回数:",
};

struct ClearCounters : InTempFolder {
    void SetUp() override
    {
        InTempFolder::SetUp();
        fake::reset();
        quit_requested = 0;
        load_assets();
    }
    // The working folder again, whatever a test set.
    void TearDown() override
    {
        set_player_folder("");
        InTempFolder::TearDown();
    }
};

// The count line of course i as the records screen draws it on one visit.
std::string shown_on_records_screen(int course)
{
    // Drops the calls of an earlier visit, so that frame 0 below belongs to this one. It also
    // empties the input queue, which is why Enter is queued afterwards.
    fake::reset();
    fake::state().inputs = {{key_enter}};
    show_records();
    // The line is found by its height alone: 39, 68 and 97 for courses 0, 1 and 2.
    for (const fake::Call& c : fake::frame(0))
        if (c.op == fake::Op::text && c.y == 39 + 29 * course)
            return c.text;
    // Returned instead of failing here, so the caller's comparison reports the missing line beside
    // the text it expected.
    return "(not drawn)";
}

TEST_F(ClearCounters, FirstClearCreatesTheFolderAndAFileOfOne)
{
    // Without this check the folder test below would prove nothing about who created it.
    ASSERT_FALSE(file_exists("save_data"));
    EXPECT_EQ(record_clear(0), write_done);
    EXPECT_TRUE(std::filesystem::is_directory("save_data"));
    // A stored character takes two bytes, so the single digit "1" makes a file of 2.
    EXPECT_EQ(file_bytes(record_paths[0]).size(), 2u);
    EXPECT_EQ(stored_text(record_paths[0]), "1");
    // Comparing the whole listing also shows that no temporary file stays behind and no other
    // course got a record.
    EXPECT_EQ(folder_names("save_data"), std::vector<std::string>{"level_1_times.txt"});
    EXPECT_EQ(read_clear_count(0), 1);
    EXPECT_EQ(read_clear_count(1), 0);
    EXPECT_EQ(read_clear_count(2), 0);
    EXPECT_EQ(shown_on_records_screen(0), count_labels[0] + "1回");
}

// For each content the count is read, drawn, increased by one clear and drawn again, so that file,
// reader and screen are held to the same number.
TEST_F(ClearCounters, WhatAFileHoldsWhatTheScreenShowsAndWhatTheNextClearStores)
{
    struct Case {
        const char* name;
        // Without a value no file is written, which keeps an absent record apart from one that
        // exists with no digits.
        std::optional<std::string> content;  // decoded; none: no file
        std::int32_t shown;
        std::string stored;
    };
    // The next clear stores the shown count plus one, held between 1 and 99999999: "007" shows 7
    // and stores 8, while "-5" shows -5 and stores 1. Digits beyond 32 bits show the nearest
    // limit, so "12345678901" shows 2147483647 and stores 99999999. The lowest limit is written as
    // -2147483647 - 1 because 2147483648 does not fit an int literal.
    const Case cases[] = {
        {"no file", std::nullopt, 0, "1"},
        {"empty file", "", 0, "1"},
        {"9 to 10: the file grows", "9", 9, "10"},
        {"leading zeros are dropped", "007", 7, "8"},
        {"a minus sign: no count, start from 0", "-5", -5, "1"},
        // A clear never stores less than the screen showed.
        {"a plus sign", "+12", 12, "13"},
        {"a leading space", " 42", 42, "43"},
        {"a trailing letter", "12a", 12, "13"},
        {"a line end after it", "57\r\n", 57, "58"},
        {"a long tail after it", "5" + std::string(200, 'x'), 5, "6"},
        {"no number at all", "abc", 0, "1"},
        {"eleven digits", "12345678901", 2147483647, "99999999"},
        {"eleven digits below zero", "-12345678901", -2147483647 - 1, "1"},
        {"one below the cap", "99999998", 99999998, "99999999"},
        {"at the cap", "99999999", 99999999, "99999999"},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start_case();
        // Rows take the courses in turn, 0, 1, 2, 0 and so on, so the fifteen rows give each
        // course five contents.
        const int course = row++ % 3;
        // create_directory returns false for a folder that already exists, so this also fails if
        // the previous row's folder is still there.
        ASSERT_TRUE(std::filesystem::create_directory("save_data"));
        // The other two courses hold counts of their own, which must stay byte for byte.
        for (int other = 0; other < 3; ++other)
            if (other != course)
                put_file(record_paths[other], scrambled(std::to_string(other + 5), char('a' + other)));
        if (c.content)
            put_file(record_paths[course], scrambled(*c.content));
        // Adding 1 and 2 modulo 3 names the two other courses whatever the current one is; the
        // same order is used again after the clear.
        const std::string others_before = file_bytes(record_paths[(course + 1) % 3]) +
                                          file_bytes(record_paths[(course + 2) % 3]);

        EXPECT_EQ(read_clear_count(course), c.shown);
        EXPECT_EQ(shown_on_records_screen(course), count_labels[course] + std::to_string(c.shown) + "回");

        EXPECT_EQ(record_clear(course), write_done);
        EXPECT_EQ(stored_text(record_paths[course]), c.stored);
        // Catches an old tail left behind: after "5" and 200 letters the record must shrink to the
        // 2 bytes of "6".
        EXPECT_EQ(file_bytes(record_paths[course]).size(), 2 * c.stored.size());
        EXPECT_EQ(file_bytes(record_paths[(course + 1) % 3]) + file_bytes(record_paths[(course + 2) % 3]),
                  others_before);
        EXPECT_EQ(folder_names("save_data").size(), 3u) << "no temporary file is left";
        EXPECT_EQ(shown_on_records_screen(course), count_labels[course] + c.stored + "回");
    }
}

// Records live in the player's folder once it is set, whatever the working folder; when that
// is no folder (a file of that name) a clear is stored nowhere, and certainly not in the
// working folder.
TEST_F(ClearCounters, RecordsGoIntoThePlayersFolderAndNowhereElse)
{
    ASSERT_TRUE(std::filesystem::create_directory("player"));
    ASSERT_TRUE(std::filesystem::create_directory("work"));
    // The working folder is made different from the player's, so a record that ignored
    // set_player_folder would show up here.
    std::filesystem::current_path("work");
    set_player_folder(folder + "/player/");
    EXPECT_EQ(record_clear(0), write_done);
    EXPECT_EQ(stored_text(folder + "/player/" + record_paths[0]), "1");
    EXPECT_EQ(read_clear_count(0), 1);

    // A regular file stands where a folder is needed, so save_data cannot be created beneath it.
    put_file(folder + "/blocked", "not a folder");
    set_player_folder(folder + "/blocked/");
    EXPECT_EQ(record_clear(0), write_failed);
    // The folder "player" still holds a count of 1; reading 0 shows that the count follows the
    // folder set now and is not remembered from before.
    EXPECT_EQ(read_clear_count(0), 0);
    EXPECT_EQ(file_bytes(folder + "/blocked"), "not a folder");
    EXPECT_TRUE(folder_names(".").empty()) << "a record was kept in the working folder";
    EXPECT_EQ(folder_names(folder), (std::vector<std::string>{"blocked", "player", "work"}));
}

// A clear that cannot be stored, or of a count that cannot be read, changes nothing on disk
// and says so.
TEST_F(ClearCounters, AClearThatCannotBeStoredLeavesEverythingAsItWas)
{
    // The setup puts something at or above the record's path that makes the clear fail; path names
    // the entry whose bytes are compared before and after.
    struct Case {
        const char* name;
        std::function<void()> setup;
        std::string path;  // what must stay as it was
        std::int32_t shown;
        bool writes_fail;
        // Has a default so that rows needing neither a link nor a pipe can leave it out.
        bool link_or_pipe = false;
    };
    // ASSERT_TRUE returns from the lambda alone, so a failed setup is reported but the case still
    // runs on.
    const auto record_of_41 = [] {
        ASSERT_TRUE(std::filesystem::create_directory("save_data"));
        put_file(record_paths[0], scrambled("41"));
    };
    const Case cases[] = {
        {"the record cannot be replaced", record_of_41, record_paths[0], 41, true},
        {"save_data is a regular file", [] { put_file("save_data", "not a folder"); }, "save_data", 0, false},
        {"the record path is a folder",
         [] {
             ASSERT_TRUE(std::filesystem::create_directory("save_data"));
             ASSERT_TRUE(std::filesystem::create_directory(record_paths[0]));
         },
         record_paths[0], 0, false},
        {"the record path is a link to itself",
         [] {
             ASSERT_TRUE(std::filesystem::create_directory("save_data"));
             // A relative link target is looked up from the link's own folder, so this name leads
             // back to the link and opening it cannot reach a file.
             make_link("level_1_times.txt", record_paths[0]);
         },
         record_paths[0], 0, false, true},
        {"the record path is a named pipe",
         [] {
             ASSERT_TRUE(std::filesystem::create_directory("save_data"));
             // Opening a named pipe can wait for someone at its other end, so a clear that opens
             // it like a plain file could hang.
             make_named_pipe(record_paths[0]);
         },
         record_paths[0], 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // GTEST_SKIP would end the whole test; printing and continuing loses just this row.
        if (c.link_or_pipe && !why_no_links_or_pipes().empty()) {
            std::printf("skipped \"%s\": %s\n", c.name, why_no_links_or_pipes().c_str());
            continue;
        }
        start_case();
        c.setup();
        const std::string before = file_bytes(c.path);
        const std::vector<std::string> names = folder_names("save_data");
        // Watches from before the clear until after the last read, so that a call stuck on the
        // pipe is reported by stop() below.
        FifoWatchdog watchdog({folder + "/" + record_paths[0]});

        // In the first row the write itself is made to fail over a good record; in the others the
        // obstacle is already at the path.
        const WriteResult result =
            c.writes_fail ? with_writes_failing(c.path, [] { return record_clear(0); }) : record_clear(0);
        EXPECT_EQ(result, write_failed);
        EXPECT_EQ(file_bytes(c.path), before);
        EXPECT_EQ(folder_names("save_data"), names);
        EXPECT_EQ(read_clear_count(0), c.shown);
        EXPECT_FALSE(watchdog.stop()) << "blocked on the pipe";
    }
}

TEST_F(ClearCounters, ACountThatCannotBeReadIsNotOverwritten)
{
    if (!why_files_stay_readable().empty())
        GTEST_SKIP() << why_files_stay_readable();
    // Write-only, in a folder where anyone may create and rename files: only the missing
    // read permission stands between the clear and a record of 1 over the count.
    using std::filesystem::perms;
    // The listed permissions go from the outside in, so the file's missing read bit is the one
    // obstacle left.
    std::filesystem::permissions(".", perms::all);
    ASSERT_TRUE(std::filesystem::create_directory("save_data"));
    std::filesystem::permissions("save_data", perms::all);
    put_file(record_paths[0], scrambled("41"));
    std::filesystem::permissions(record_paths[0], perms::owner_write | perms::group_write | perms::others_write);
    const int status = with_permissions_binding([] {
        if (record_clear(0) == write_done)
            return 1;
        return read_clear_count(0) == 0 ? 0 : 2;
    });
    EXPECT_EQ(status, 0) << "1: counted; 2: shown as other than 0";
    EXPECT_EQ(stored_text(record_paths[0]), "41");
    EXPECT_EQ(folder_names("save_data"), std::vector<std::string>{"level_1_times.txt"});
}

TEST_F(ClearCounters, AHugeRecordIsCountedInLittleMemory)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer cannot run under an address-space limit";
#else
    if (!why_no_child_processes().empty())
        GTEST_SKIP() << why_no_child_processes();
    // A count of four million digits: only its first bytes are read, so the clear needs no
    // buffer of the file's 8 MB. It shows 2147483647 and is stored at the cap. The file is
    // written in blocks, so that no freed buffer of its size is left for the child to reuse.
    ASSERT_TRUE(std::filesystem::create_directory("save_data"));
    // 64 digits in 65536 blocks make 4194304 digits, which at two bytes each are 8388608 bytes.
    const std::string block = scrambled(std::string(64, '9'));
    const int blocks = 1 << 16;
    {
        // The stream lives in this inner block so that it is flushed and closed before the record
        // is read.
        std::ofstream out(record_paths[0], std::ios::binary);
        for (int i = 0; i < blocks; ++i)
            out << block;
    }
    EXPECT_EQ(read_clear_count(0), 2147483647);
    // Room for the little a clear needs, not for a buffer of the file's 8 MB.
    const int status = with_little_memory([] { return record_clear(0) == write_failed ? 1 : 0; });
    EXPECT_EQ(status, 0) << "1: not counted; 3: no limit set";
    EXPECT_EQ(stored_text(record_paths[0]), "99999999");
#endif
}

TEST_F(ClearCounters, KilledMidClearTheCountStaysValidAndNeverGoesBack)
{
    if (!why_no_child_processes().empty())
        GTEST_SKIP() << why_no_child_processes();
    // Traced with any failure, so that the same series of moments can be drawn again.
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> moment_us(0, 20000);
    const int course = 1;
    const std::string& path = record_paths[course];

    // The highest count seen so far; 0 means that no record has appeared yet.
    std::int32_t last = 0;
    for (int kill_number = 0; kill_number < 150; ++kill_number) {
        run_then_kill([&] { (void)record_clear(course); }, moment_us(random));

        int error = 0;
        // Read directly because read_clear_count gives 0 both for a missing and for an unreadable
        // record, while error tells the two apart.
        const std::unique_ptr<char[]> text = read_scrambled_text(path.c_str(), &error);
        if (!text) {
            // A missing file is acceptable only until the first count has been stored. After that
            // the record must be replaced without a moment in which neither the old nor the new
            // one exists.
            ASSERT_EQ(error, ENOENT) << "after kill " << kill_number;
            ASSERT_EQ(last, 0) << "the record vanished after kill " << kill_number;
            continue;
        }
        ASSERT_EQ(error, 0);
        const std::string count = text.get();
        // An empty or half-written record fails here. At most eight digits also keeps std::stoi
        // below from overflowing.
        ASSERT_TRUE(count.size() >= 1 && count.size() <= 8 && count[0] != '0' &&
                    count.find_first_not_of("0123456789") == std::string::npos)
            << "after kill " << kill_number << ": \"" << count << "\"";
        const std::int32_t value = std::stoi(count);
        // Equal is allowed because the kill may come before the new count is stored: after 12,
        // both 12 and 13 pass, but 11 does not.
        ASSERT_GE(value, last) << "after kill " << kill_number;
        last = value;
    }
    // Had every child died before storing anything, the loop would pass without having checked a
    // single record.
    EXPECT_GT(last, 0) << "the children counted nothing";
}

}
