/*
 * Checks the scrambled text files from both sides: what the writer puts on disk, byte by byte, and
 * what the readers make of sound, damaged, huge, missing or forbidden files. A character takes two
 * bytes, its code shifted by an entry of a 64-character key and then a random filler that readers
 * skip. Expected bytes come from the separate encoder in record_files.h, so a mistake shared by
 * writer and reader would still show. Tests of failure compare the folder before and after,
 * because a write must either replace the record whole or change nothing. ScriptedRandom swaps the
 * random source for a counted one where the draws themselves matter.
 */
#include "../fifo_watchdog.h"
#include "core/random.h"
#include "record_files.h"
#include "records/scrambled_file.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>

#include <unistd.h>

namespace {

using ScrambledFile = InTempFolder;

// At namespace scope because the random source is handed over as plain functions, which can keep
// no state of their own. ScriptedRandom sets both back before each of its tests.
int draws_made = 0;
std::vector<unsigned> seeds;
// Draw i gives 1000 + 37 i, so each filler tells which draw made it.
int scripted_draw() { return 1000 + 37 * draws_made++; }
// Keeps the seed instead of using it, so a test can see how often the writer seeded and with what.
void recorded_seed(unsigned seed) { seeds.push_back(seed); }

// Makes the filler predictable. filler_seeded is cleared because an earlier write in the same
// process may have set it, and then the first write here would not seed.
struct ScriptedRandom : ScrambledFile {
    void SetUp() override
    {
        ScrambledFile::SetUp();
        draws_made = 0;
        seeds.clear();
        filler_seeded = false;
        set_random_source(scripted_draw, recorded_seed);
    }
    void TearDown() override
    {
        // Takes the script out again, so that later tests do not draw from it or move its counter.
        set_random_source(nullptr, nullptr);
        ScrambledFile::TearDown();
    }
};

// Runs from space (0x20) to the tilde (0x7E), 95 characters, and then starts over: index 95 is a
// space again. It holds no NUL, so c_str() hands over the full length.
std::string printable_run(std::size_t length)
{
    std::string text;
    for (std::size_t i = 0; i < length; ++i)
        text += static_cast<char>(0x20 + i % 95);
    return text;
}

// A key entry shifts by its distance from '0': a digit by 0 to 9, a letter by 17 ('A') to 42
// ('Z'). Other characters would bring other shifts, and a shorter key would break the step back to
// entry 0 after 64 characters.
TEST(ScrambleKey, IsSixtyFourUpperCaseLettersAndDigitsMixingBoth)
{
    ASSERT_EQ(std::strlen(scramble_key), 64u);
    int letters = 0;
    int digits = 0;
    for (const char c : std::string(scramble_key)) {
        letters += c >= 'A' && c <= 'Z';
        digits += c >= '0' && c <= '9';
    }
    // Letters and digits are counted apart, so a sum of 64 leaves no room for a character of
    // another kind.
    EXPECT_EQ(letters + digits, 64);
    EXPECT_GT(letters, 0);
    EXPECT_GT(digits, 0);
}

TEST_F(ScrambledFile, TextsRoundTripInTheStoredFormat)
{
    struct Case {
        const char* name;
        std::string text;
        std::size_t file_size;
    };
    const Case cases[] = {
        {"empty text, empty file", "", 0},
        {"one digit", "7", 2},
        {"two digits", "42", 4},
        {"eight digits", "99999999", 16},
        {"every printable character", printable_run(95), 190},
        {"65 characters: the last reuses the first key entry", printable_run(65), 130},
        {"longer than the key many times", printable_run(300), 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An old, longer content must not survive the rewrite.
        put_file("text.txt", std::string(700, '#'));
        ASSERT_EQ(write_scrambled_text("text.txt", c.text.c_str()), write_done);
        const std::string bytes = file_bytes("text.txt");
        const std::string expected = scrambled(c.text);
        ASSERT_EQ(bytes.size(), c.file_size);
        // Only the even bytes are compared with the encoder's, whose filler is a fixed 'x'. The
        // odd ones are random and need only be printable.
        for (std::size_t j = 0; j < c.text.size(); ++j) {
            ASSERT_EQ(bytes[2 * j], expected[2 * j]) << "character " << j;
            const unsigned char fill = static_cast<unsigned char>(bytes[2 * j + 1]);
            ASSERT_TRUE(fill >= 0x20 && fill <= 0x7E) << "filler " << j << " is " << int(fill);
        }
        EXPECT_EQ(stored_text("text.txt"), c.text);
    }
    // The 65th character is shifted by entry 0 again, not by an entry 64.
    ASSERT_EQ(write_scrambled_text("text.txt", std::string(65, 'A').c_str()), write_done);
    // Character 64 is stored at byte 2 * 64 = 128. The text is one letter throughout, so equal
    // bytes there and at 0 mean equal shifts.
    const std::string bytes = file_bytes("text.txt");
    EXPECT_EQ(bytes[128], bytes[0]);
}

TEST_F(ScriptedRandom, EachWriteDrawsTwiceTheLengthPlusOneAndSeedsOnlyOnce)
{
    // The seed is the clock in whole seconds, which may tick during the write, so it is held
    // between two readings. Both are cut to 32 bits, as the seed is.
    const std::uint32_t before = static_cast<std::uint32_t>(std::time(nullptr));
    ASSERT_EQ(write_scrambled_text("a.txt", "123"), write_done);
    const std::uint32_t after = static_cast<std::uint32_t>(std::time(nullptr));
    EXPECT_EQ(draws_made, 7);
    ASSERT_EQ(seeds.size(), 1u);
    EXPECT_GE(seeds[0], before);
    EXPECT_LE(seeds[0], after);
    EXPECT_TRUE(filler_seeded);
    // The filler after character j comes from draw 2j + 1.
    std::string bytes = file_bytes("a.txt");
    ASSERT_EQ(bytes.size(), 6u);
    // Worked for j = 0: draw 1 gives 1037, 1037 % 95 is 87, and 32 + 87 = 119 is 'w'. The
    // remainder keeps every filler between 32 and 126.
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(bytes[2 * j + 1], static_cast<char>(32 + (1000 + 37 * (2 * j + 1)) % 95)) << j;

    ASSERT_EQ(write_scrambled_text("b.txt", "45678901"), write_done);
    EXPECT_EQ(draws_made, 7 + 17);
    EXPECT_EQ(seeds.size(), 1u) << "the second write of a run does not seed again";
    bytes = file_bytes("b.txt");
    // The first write used draws 0 to 6, so this one starts at draw 7 and its first filler comes
    // from draw 8: 1296 % 95 is 61, and 32 + 61 = 93.
    for (int j = 0; j < 8; ++j)
        EXPECT_EQ(bytes[2 * j + 1], static_cast<char>(32 + (1000 + 37 * (7 + 2 * j + 1)) % 95)) << j;

    // The draws are made before the file is opened, so a failed write takes them too.
    EXPECT_EQ(write_scrambled_text("no_such_folder/c.txt", "12"), write_failed);
    // Two characters take 2 * 2 + 1 = 5 draws, 29 in all.
    EXPECT_EQ(draws_made, 7 + 17 + 5);
}

// Seeding once for a run matters here: if each write seeded from the clock, two within one second
// would draw the same filler and the files would be equal.
TEST_F(ScrambledFile, TwoWritesOfOneTextDifferButReadTheSame)
{
    ASSERT_EQ(write_scrambled_text("a.txt", "12345678"), write_done);
    ASSERT_EQ(write_scrambled_text("b.txt", "12345678"), write_done);
    EXPECT_NE(file_bytes("a.txt"), file_bytes("b.txt"));
    EXPECT_EQ(stored_text("a.txt"), "12345678");
    EXPECT_EQ(stored_text("b.txt"), "12345678");
}

TEST_F(ScrambledFile, ReadsAnyFileAsTheFormatSays)
{
    // Takes its bytes by value, so the caller's string stays whole. Position 4 is where character
    // 2 is stored, which is why "1234" cut there reads as "12".
    const auto with_nul_at = [](std::string bytes, std::size_t at) {
        bytes[at] = '\0';
        return bytes;
    };
    // The shifts of the first two key entries, used to work out by hand what the bytes 0x01 and
    // 0xFF decode to.
    const char s0 = scramble_key[0] - '0';
    const char s1 = scramble_key[1] - '0';
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;
    };
    const Case cases[] = {
        {"an empty file is the empty text", "", ""},
        {"one byte is the empty text", "A", ""},
        {"2m + 1 bytes are m characters", scrambled("123") + "Z", "123"},
        {"a NUL ends the text", with_nul_at(scrambled("1234"), 4), "12"},
        {"a NUL first leaves nothing", with_nul_at(scrambled("1234"), 0), ""},
        {"the filler is ignored whatever it holds", scrambled("55", '\xFF'), "55"},
        {"foreign bytes decode by the arithmetic", "\x01x\xFFx", std::string{char(1 - s0), char(0xFF - s1)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        put_file("r.txt", c.bytes);
        // A BEL on stdout stands for a file that could not be read, so for a file that is there,
        // however odd, the output must stay empty.
        testing::internal::CaptureStdout();
        // The count has room for a closing NUL: 7 bytes give 8, and an empty file gives 1. That
        // tells it from a missing file, which gives 0.
        EXPECT_EQ(count_file_chars("r.txt"), c.bytes.size() + 1);
        const std::unique_ptr<char[]> whole = read_whole_file("r.txt");
        ASSERT_NE(whole, nullptr);
        // read_whole_file gives the stored bytes undecoded. Both sides are cut at the first NUL,
        // so the comparison reaches that far and no further.
        EXPECT_EQ(std::string(whole.get()), std::string(c.bytes.c_str()));
        // Starts at -1 so that the 0 checked below must have been written by the reader.
        int error = -1;
        const std::unique_ptr<char[]> text = read_scrambled_text("r.txt", &error);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(std::string(text.get()), c.text);
        EXPECT_EQ(error, 0);
    }
}

// What the readers give, and what they say went wrong, for files that are not plainly there.
TEST_F(ScrambledFile, TellsAMissingFileFromOneThatCannotBeRead)
{
    // The outcome expected of both readers for one path: the error code, the decoded text, the
    // count with its closing NUL, and what goes to stdout.
    struct Case {
        const char* name;
        std::function<void()> setup;
        const char* path;
        int error;
        const char* text;  // nullptr: nothing
        std::size_t count;
        const char* output;
        bool link_or_pipe = false;
    };
    const Case cases[] = {
        {"readable", [] { put_file("r.txt", scrambled("5")); }, "r.txt", 0, "5", 3, ""},
        {"missing: nothing and one BEL", [] {}, "r.txt", ENOENT, nullptr, 0, "\a"},
        {"missing folder", [] {}, "none/r.txt", ENOENT, nullptr, 0, "\a"},
        {"a folder", [] { std::filesystem::create_directory("r.txt"); }, "r.txt", EISDIR, nullptr, 0, "\a"},
        {"through a regular file", [] { put_file("plain", "x"); }, "plain/r.txt", error_through_a_file, nullptr, 0, "\a"},
        {"a link to itself", [] { make_link("r.txt", "r.txt"); }, "r.txt", ELOOP, nullptr, 0, "\a", true},
        {"a named pipe", [] { make_named_pipe("r.txt"); }, "r.txt", EINVAL, nullptr, 0, "\a", true},
        {"a link to a named pipe",
         [] {
             make_named_pipe("pipe");
             make_link("pipe", "r.txt");
         },
         "r.txt", EINVAL, nullptr, 0, "\a", true},
        {"a device", [] { make_link("/dev/null", "r.txt"); }, "r.txt", EINVAL, nullptr, 0, "\a", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only this case is passed over; GTEST_SKIP would end the whole table.
        if (c.link_or_pipe && !why_no_links_or_pipes().empty()) {
            std::printf("skipped \"%s\": %s\n", c.name, why_no_links_or_pipes().c_str());
            continue;
        }
        start_case();
        c.setup();
        // Only regular files are read: a pipe must neither hang the open nor the read.
        FifoWatchdog watchdog({folder + "/r.txt", folder + "/pipe"});
        int error = -1;
        testing::internal::CaptureStdout();
        EXPECT_EQ(count_file_chars(c.path, &error), c.count);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.output) << "count_file_chars";
        EXPECT_EQ(error, c.error);

        // Set back to -1, or the code left by count_file_chars could pass for one given by
        // read_scrambled_text.
        error = -1;
        testing::internal::CaptureStdout();
        const std::unique_ptr<char[]> text = read_scrambled_text(c.path, &error);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.output) << "one BEL per file, not per open";
        EXPECT_EQ(error, c.error);
        if (c.text) {
            ASSERT_NE(text, nullptr);
            EXPECT_STREQ(text.get(), c.text);
        } else {
            EXPECT_EQ(text, nullptr);
        }
        // Stopped after both readers have run, so that one watchdog covers each of their opens. It
        // knows both r.txt and pipe, since the pipe may stand behind a link.
        EXPECT_FALSE(watchdog.stop()) << "blocked on the pipe";
    }
}

// A record is a few bytes: a huge file is read as its first record_read_limit bytes, in
// little time and memory, and both readings of it agree.
TEST_F(ScrambledFile, OnlyTheFirstBytesOfAHugeFileAreRead)
{
    // Twice the limit in characters makes a file four times the limit in bytes. The readers take
    // the first quarter, and as a character fills two bytes, record_read_limit / 2 characters come
    // out.
    const std::string digits(record_read_limit, '7');
    put_file("r.txt", scrambled(digits + digits));
    EXPECT_EQ(count_file_chars("r.txt"), record_read_limit + 1);
    const std::unique_ptr<char[]> whole = read_whole_file("r.txt");
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(std::strlen(whole.get()), record_read_limit);
    EXPECT_EQ(stored_text("r.txt"), std::string(record_read_limit / 2, '7'));
    // The bound is far beyond what the game stores, even a long text round-trips.
    EXPECT_GE(record_read_limit, 600u);
}

TEST_F(ScrambledFile, AFileWithoutReadPermissionIsNotMissing)
{
    if (!why_files_stay_readable().empty())
        GTEST_SKIP() << why_files_stay_readable();
    put_file("r.txt", scrambled("41"));
    std::filesystem::permissions("r.txt", std::filesystem::perms::none);
    // The reading may happen as another user, who must be able to get through the folder;
    // otherwise the refusal would come from there and not from the file.
    std::filesystem::permissions(".", std::filesystem::perms::all);
    const int status = with_permissions_binding([] {
        // The answer leaves the child as its exit status: 0 for EACCES, 1 when the text could be
        // read after all, 2 for another error. Starting at 0 makes an error that was never set end
        // as 2.
        int error = 0;
        const std::unique_ptr<char[]> text = read_scrambled_text("r.txt", &error);
        return text ? 1 : error == EACCES ? 0
                                          : 2;
    });
    EXPECT_EQ(status, 0);
}

// Every way a write can fail leaves the old file as it was and nothing else behind.
TEST_F(ScrambledFile, AFailedWriteLeavesTheOldFileAndNoTemporary)
{
    // With writes_fail the write runs under with_writes_failing; the other cases fail through what
    // setup put in the way.
    struct Case {
        const char* name;
        std::function<void()> setup;
        const char* path;
        bool writes_fail;
        bool link_or_pipe = false;
    };
    const Case cases[] = {
        {"the file cannot be replaced", [] { put_file("r.txt", scrambled("41")); }, "r.txt", true},
        {"the record path is a folder", [] { std::filesystem::create_directory("r.txt"); }, "r.txt", false},
        {"the folder is a regular file", [] { put_file("save", "old"); }, "save/r.txt", false},
        {"the folder is missing", [] {}, "none/r.txt", false},
        {"a link into a missing folder", [] { make_link("gone/r.txt", "r.txt"); }, "r.txt", false, true},
        {"a link to itself", [] { make_link("r.txt", "r.txt"); }, "r.txt", false, true},
        {"the record path is a named pipe", [] { make_named_pipe("r.txt"); }, "r.txt", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.link_or_pipe && !why_no_links_or_pipes().empty()) {
            std::printf("skipped \"%s\": %s\n", c.name, why_no_links_or_pipes().c_str());
            continue;
        }
        start_case();
        c.setup();
        // Taken after setup and before the write. file_bytes also describes what is no regular
        // file, such as "(missing)", "(folder)" or a link with its target, so one comparison
        // serves every case.
        const std::vector<std::string> names = folder_names(".");
        const std::string old_bytes = file_bytes("r.txt");
        const std::string old_save = file_bytes("save");

        const auto write = [&] { return write_scrambled_text(c.path, "42"); };
        const WriteResult result = c.writes_fail ? with_writes_failing("r.txt", write) : write();
        EXPECT_EQ(result, write_failed);
        EXPECT_EQ(folder_names("."), names);
        EXPECT_EQ(file_bytes("r.txt"), old_bytes);
        EXPECT_EQ(file_bytes("save"), old_save);
        if (c.writes_fail) {
            EXPECT_EQ(stored_text("r.txt"), "41");
        }
    }
}

// A record linked into another folder (a synced one, say) stays a link: the new content
// replaces the link's target, atomically, in the target's own folder.
TEST_F(ScrambledFile, AWriteGoesThroughALinkToItsTarget)
{
    if (!why_no_links_or_pipes().empty())
        GTEST_SKIP() << why_no_links_or_pipes();
    struct Case {
        const char* name;
        std::function<void()> setup;
        const char* target;
    };
    const Case cases[] = {
        {"a relative link", [] { make_link("synced/r.txt", "r.txt"); }, "synced/r.txt"},
        {"a link to a link",
         [] {
             // The second link is read from where it lies: ../elsewhere/r.txt seen from synced is
             // elsewhere/r.txt in the test's folder.
             make_link("synced/middle", "r.txt");
             make_link("../elsewhere/r.txt", "synced/middle");
         },
         "elsewhere/r.txt"},
        {"an absolute link", [this] { make_link(folder + "/elsewhere/r.txt", "r.txt"); }, "elsewhere/r.txt"},
    };
    for (const Case& c : cases) {
        for (const bool target_there : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (target_there ? ", target there" : ", target missing"));
            start_case();
            ASSERT_TRUE(std::filesystem::create_directory("synced"));
            ASSERT_TRUE(std::filesystem::create_directory("elsewhere"));
            c.setup();
            if (target_there)
                put_file(c.target, scrambled("41"));
            // For a link this is "(link to ...)", not the content behind it. The same string after
            // the write shows that the link was neither replaced nor pointed elsewhere.
            const std::string link_before = file_bytes("r.txt");
            const std::vector<std::string> synced = folder_names("synced");
            const std::vector<std::string> elsewhere = folder_names("elsewhere");

            EXPECT_EQ(write_scrambled_text("r.txt", "42"), write_done);
            EXPECT_EQ(file_bytes("r.txt"), link_before);
            EXPECT_EQ(stored_text(c.target), "42");
            EXPECT_EQ(stored_text("r.txt"), "42");
            EXPECT_EQ(folder_names("."), (std::vector<std::string>{"elsewhere", "r.txt", "synced"}));
            // Only the target is new, and no temporary is left beside it.
            std::vector<std::string> expected = std::string(c.target).rfind("synced", 0) == 0 ? synced : elsewhere;
            // A missing target is made by the write, so its folder gains exactly that name. The
            // list is sorted again because folder_names gives sorted names.
            if (!target_there) {
                expected.push_back("r.txt");
                std::sort(expected.begin(), expected.end());
            }
            // Cuts the target at its first slash, so "elsewhere/r.txt" lists the folder
            // "elsewhere".
            EXPECT_EQ(folder_names(std::string(c.target).substr(0, std::string(c.target).find('/'))), expected);
        }
    }
}

TEST_F(ScrambledFile, AReadOnlyFileIsLeftAsItWas)
{
    // The folder would let a new file be renamed over it; the file itself says no.
    put_file("r.txt", scrambled("41"));
    using std::filesystem::perms;
    // Write permission is taken from the file alone, and the folder is opened to everyone, so the
    // file's own mode is the one thing that can make the write fail.
    std::filesystem::permissions("r.txt", perms::owner_read | perms::group_read | perms::others_read);
    std::filesystem::permissions(".", perms::all);
    const int status =
        with_permissions_binding([] { return write_scrambled_text("r.txt", "42") == write_failed ? 0 : 1; });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(stored_text("r.txt"), "41");
    EXPECT_EQ(folder_names("."), std::vector<std::string>{"r.txt"});
}

TEST_F(ScrambledFile, NeverWritesIntoANameThatIsAlreadyThere)
{
    // Links to a victim at every temporary name this process could pick (files of their
    // own where the system has no links): the writer must neither write through them nor
    // replace them, and gives up rather than do so.
    put_file("victim", "untouched");
    const bool links = why_no_links_or_pipes().empty();
    // These names follow the writer's own pattern: record name, process id, serial number and
    // .tmp. If that pattern changes, the names here must change with it, or the writer finds a
    // free one and the test fails.
    for (int serial = 0; serial < 5000; ++serial) {
        const std::string name = "r.txt." + std::to_string(getpid()) + "." + std::to_string(serial) + ".tmp";
        if (links)
            make_link("victim", name);
        else
            put_file(name, "untouched");
    }
    EXPECT_EQ(write_scrambled_text("r.txt", "42"), write_failed);
    EXPECT_EQ(file_bytes("victim"), "untouched");
    EXPECT_EQ(file_bytes("r.txt." + std::to_string(getpid()) + ".0.tmp"), links ? "(link to victim)" : "untouched");
    EXPECT_FALSE(file_exists("r.txt"));
    // The 5000 planted names and the victim; a record or another temporary would make it more.
    EXPECT_EQ(folder_names(".").size(), 5001u);
}

}
