// The player's settings file over real files: what is read, what is written back, and
// that a file or folder we cannot use costs nothing but a line on stderr.
#include "../fifo_watchdog.h"
#include "core/settings.h"
#include "fake_platform.h"
#include "platform/files.h"
#include "record_files.h"

#include <cerrno>
#include <functional>

#include <sys/stat.h>

namespace {

struct SettingsFileTest : InTempFolder {
    std::string config;
    std::string path;

    void SetUp() override
    {
        InTempFolder::SetUp();
        fake::reset();
        config = folder + "/orvandel";
        path = config + "/settings.txt";
        ASSERT_TRUE(std::filesystem::create_directory(config));
        fake::state().config_folder = config;
    }
};

bool same(const Settings& a, const Settings& b)
{
    return a.scale == b.scale && a.fullscreen == b.fullscreen && a.language == b.language;
}

std::string shown(const Settings& s)
{
    return std::to_string(s.scale) + "/" + std::to_string(s.fullscreen) + "/" + s.language;
}

TEST(Settings, ParseTakesWhatItUnderstandsAndDefaultsTheRest)
{
    const struct {
        const char* text;
        Settings expected;
    } cases[] = {
        {"", {}},
        {"scale=3\nfullscreen=1\nlanguage=en\n", {3, 1, "en"}},
        {"  scale = 2 \r\n# fullscreen=1\nlanguage = auto", {2, 0, "auto"}},
        {"scale=0\nfullscreen=2\nlanguage=fr\n", {}},
        {"scale=banana\nscale=-1\nscale=65\nscale=99999999999\nfullscreen=yes\n", {}},
        {"scale=64\n", {64, 0, "auto"}},
        {"\x01\xff\xfe\n=\n==\nscale\nlanguage=EN\n", {}},
        {"scale=2\nscale=4\n", {4, 0, "auto"}},  // the last one counts
    };
    for (const auto& c : cases) {
        const Settings got = parse_settings(c.text);
        EXPECT_TRUE(same(got, c.expected)) << "'" << c.text << "' gave " << shown(got);
    }
}

TEST(Settings, WritingBackKeepsEveryOtherLine)
{
    const struct {
        const char* before;
        Settings settings;
        const char* after;
    } cases[] = {
        {"", {}, "scale=1\nfullscreen=0\nlanguage=auto\n"},
        {"# mine\n scale = 3 \nvolume=7\nlanguage=en", {2, 1, "en"}, "# mine\nscale=2\nvolume=7\nlanguage=en\nfullscreen=1\n"},
        {"\x01junk\nscale=banana\n", {1, 0, "ja"}, "\x01junk\nscale=1\nfullscreen=0\nlanguage=ja\n"},
        {"scale=2\nscale=4\n", {3, 0, "ja"}, "scale=3\nscale=3\nfullscreen=0\nlanguage=ja\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(settings_text(c.before, c.settings), c.after) << c.before;
        EXPECT_TRUE(same(parse_settings(settings_text(c.before, c.settings)), c.settings));
    }
}

TEST_F(SettingsFileTest, MissingGarbageUnreadableOrUnwritableMeanDefaultsAndNothingLost)
{
    // Half the cases turn on permission bits that only POSIX has.
    if (!why_files_stay_readable().empty())
        GTEST_SKIP() << why_files_stay_readable();
    const Settings chosen{2, 1, "ja"};
    const std::string chosen_text = "scale=2\nfullscreen=1\nlanguage=ja\n";
    const std::string garbage(70 * 1024, '\x7f');
    const struct {
        const char* name;
        const char* content;  // nullptr: no file
        int file_mode, folder_mode;
        bool folder_in_its_place;
        bool big_garbage;
        Settings read;
        bool saved;
        std::string after;  // "" : as it was before
        const char* said;   // part of the stderr line; "" : nothing said
    } cases[] = {
        {"missing", nullptr, 0600, 0700, false, false, {}, true, chosen_text, ""},
        {"garbage", "\x01\xff\nscale=banana\n", 0600, 0700, false, false, {}, true, "\x01\xff\nscale=2\nfullscreen=1\nlanguage=ja\n", ""},
        {"ours, unchanged, in a folder we may not write", "scale=2\nfullscreen=1\nlanguage=ja\n", 0600, 0500, false,
         false, chosen, true, "", ""},
        {"unreadable", "scale=3\n", 0200, 0700, false, false, {}, false, "", "could not be read"},
        {"unwritable folder", nullptr, 0600, 0500, false, false, {}, false, "", "could not be written"},
        {"unwritable file", "scale=3\n", 0400, 0700, false, false, {3, 0, "auto"}, false, "", "could not be written"},
        {"a folder in its place", nullptr, 0600, 0700, true, false, {}, false, "", "could not be read"},
        {"far too big to be ours", nullptr, 0600, 0700, false, true, {}, false, "", "could not be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start_case();
        ASSERT_TRUE(std::filesystem::create_directory(config));
        if (c.content) {
            put_file(path, c.content);
        }
        if (c.big_garbage) {
            put_file(path, garbage);
        }
        if (c.folder_in_its_place) {
            ASSERT_TRUE(std::filesystem::create_directory(path));
        }
        const std::string before = file_bytes(path);
        ASSERT_EQ(chmod(path.c_str(), c.folder_in_its_place ? 0700 : c.file_mode), c.content || c.big_garbage || c.folder_in_its_place ? 0 : -1);
        ASSERT_EQ(chmod(config.c_str(), c.folder_mode), 0);
        ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
        // The player owns the folder and the file; as root, that player is nobody, for
        // whom the permission bits bind.
        hand_to_nobody(config);
        hand_to_nobody(path);
        const int status = with_permissions_binding([&] {
            const SettingsFile file = read_settings_file();
            const Settings read = parse_settings(file.text);
            ::testing::internal::CaptureStderr();
            const bool saved = save_settings(file, chosen);
            const std::string said = ::testing::internal::GetCapturedStderr();
            int wrong = 0;
            if (!same(read, c.read))
                wrong |= 1;
            if (saved != c.saved)
                wrong |= 2;
            const bool said_right = *c.said == '\0' ? said.empty()
                                                    : said.find(c.said) != std::string::npos &&
                                                          said.find("scale=2 fullscreen=1") != std::string::npos;
            if (!said_right)
                wrong |= 4;
            if (wrong)
                std::printf("read %s, saved %d, said '%s'\n", shown(read).c_str(), saved, said.c_str());
            return wrong;
        });
        EXPECT_EQ(status, 0);
        chmod(config.c_str(), 0700);
        EXPECT_EQ(file_bytes(path), c.after.empty() ? before : c.after);
        const bool there = c.content || c.big_garbage || c.folder_in_its_place || c.saved;
        EXPECT_EQ(folder_names(config), there ? std::vector<std::string>{"settings.txt"} : std::vector<std::string>{})
            << "no temporary file left behind";
    }
}

// Whatever stands at settings.txt, start-up goes on at once with the defaults, says why on
// stderr, and quitting leaves it as it was.
TEST_F(SettingsFileTest, WhatIsNoSettingsFileIsIgnoredAndLeftAlone)
{
    const std::size_t bound = 64 * 1024;
    const Settings chosen{2, 1, "en"};
    const std::string chosen_text = "scale=2\nfullscreen=1\nlanguage=en\n";
    const std::string at_bound = "scale=3\n" + std::string(bound - 8, '#');
    const struct {
        const char* name;
        std::function<void(const std::string&)> make;
        int error;  // 0 : read
        std::string text;
        std::string after;  // "" : as it was before
        bool pipe;
    } cases[] = {
        {"missing", [](const std::string&) {}, 0, "", chosen_text, false},
        {"a named pipe", make_named_pipe, EINVAL, "", "", true},
        {"a folder", [](const std::string& p) { std::filesystem::create_directory(p); }, EISDIR, "", "", false},
        {"one byte past the bound", [](const std::string& p) { put_file(p, std::string(bound + 1, '#')); }, EFBIG,
         "", "", false},
        {"at the bound", [&](const std::string& p) { put_file(p, at_bound); }, 0, at_bound,
         "scale=2\n" + std::string(bound - 8, '#') + "\nfullscreen=1\nlanguage=en\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.pipe && !why_no_links_or_pipes().empty()) {
            std::printf("skipped \"%s\": %s\n", c.name, why_no_links_or_pipes().c_str());
            continue;
        }
        start_case();
        ASSERT_TRUE(std::filesystem::create_directory(config));
        c.make(path);
        const std::string before = file_bytes(path);
        FifoWatchdog watchdog({path});
        ::testing::internal::CaptureStderr();
        const SettingsFile file = read_settings_file();
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(watchdog.stop()) << "blocked on the pipe";
        EXPECT_EQ(file.path, path);
        EXPECT_EQ(file.readable, c.error == 0);
        EXPECT_EQ(file.text, c.text);
        if (c.error) {
            EXPECT_NE(said.find(path + " ignored"), std::string::npos) << said;
            EXPECT_NE(said.find(file_error_text(c.error)), std::string::npos) << said;
        } else {
            EXPECT_EQ(said, "");
        }

        ::testing::internal::CaptureStderr();
        EXPECT_EQ(save_settings(file, chosen), c.error == 0);
        ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(file_bytes(path), c.after.empty() ? before : c.after);
        EXPECT_EQ(folder_names(config), std::vector<std::string>{"settings.txt"}) << "no temporary file left behind";
    }
}

TEST_F(SettingsFileTest, NoConfigFolderSaysSoAndStartsWithTheDefaults)
{
    fake::state().config_folder = "";
    const SettingsFile file = read_settings_file();
    EXPECT_EQ(file.path, "");
    EXPECT_TRUE(same(parse_settings(file.text), Settings{}));
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(save_settings(file, Settings{3, 0, "ja"}));
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("no config folder"), std::string::npos) << said;
    EXPECT_NE(said.find("scale=3"), std::string::npos) << said;
}

}
