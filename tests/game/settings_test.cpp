// The player's settings file over real files: what is read, what is written back, and
// that a file or folder we cannot use costs nothing but a line on stderr.
#include "../fifo_watchdog.h"
#include "core/settings.h"
#include "fake_platform.h"
#include "platform/files.h"
#include "platform/input.h"
#include "record_files.h"

#include <cerrno>
#include <functional>

#include <sys/stat.h>

namespace {

// The tests here come in two kinds. Those on plain strings call the parser and the text writer
// directly and touch no file. Those on this fixture put real files under a temporary folder, point
// the fake platform's config folder at it, then load, save a change, and compare the bytes, the
// folder's names and stderr with what they expect. config_folder is state shared through
// fake::state(), so it has to be set before anything is read or saved.
struct SettingsFileTest : InTempFolder {
    std::string config;
    std::string path;

    void SetUp() override
    {
        // The base set-up runs first because the paths below are built from folder. The fake is
        // reset before config_folder is set, so the reset cannot undo it.
        InTempFolder::SetUp();
        fake::reset();
        config = folder + "/orvandel";
        path = config + "/settings.txt";
        // create_directory gives false when the folder is already there, so this also checks that
        // the test starts with no settings left from another.
        ASSERT_TRUE(std::filesystem::create_directory(config));
        fake::state().config_folder = config;
    }
};

bool same(const Settings& a, const Settings& b) { return same_settings(a, b); }

// Takes its settings by value, so the caller's stay as they were and calls can be nested to change
// several fields. The pointer to member lets one helper, and the table of bounds below, reach any
// int field; language is a string and needs its own helper.
Settings with(Settings s, int Settings::*member, int value)
{
    s.*member = value;
    return s;
}

Settings with_language(Settings s, const char* language)
{
    s.language = language;
    return s;
}

// Text as UTF-16 with its byte-order mark.
std::string utf16(const std::u16string& text, bool big_endian)
{
    // The mark is U+FEFF written in the chosen byte order: FE FF for big-endian, FF FE for
    // little-endian.
    std::string out = big_endian ? "\xfe\xff" : "\xff\xfe";
    for (char16_t unit : text) {
        // Splits each 16-bit unit into two bytes: U+8A2D has high 8A and low 2D, so little-endian
        // writes 2D 8A. A character beyond the first plane needs no care here, since the u""
        // literal already holds it as two surrogate units.
        const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xff);
        out += big_endian ? high : low;
        out += big_endian ? low : high;
    }
    return out;
}

// Names only three fields for failure messages, the defaults as "0/0/auto". When two settings
// print alike and still differ, the difference is in a volume, key, pad or other field.
std::string shown(const Settings& s)
{
    return std::to_string(s.scale) + "/" + std::to_string(s.fullscreen) + "/" + s.language;
}

// Fill is the one default the platform gives: a page fills the browser's window, a desktop
// keeps whole steps; a fill line says the player's own either way.
TEST(Settings, FillDefaultsToThePlatformsUnlessTheFileNamesIt)
{
    const struct {
        int fills_by_default;
        const char* text;
        int fill;
    } cases[] = {
        {0, "", 0},
        {1, "", 1},
        {1, "scale=2\n", 1},
        {0, "fill=1\n", 1},
        {1, "fill=0\n", 0},
        {1, "fill=2\n", 1},  // ignored: the default stands
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.fills_by_default) + " '" + c.text + "'");
        fake::reset();
        // Set after the reset and before the parse, because the parse call is what has to pick the
        // default up.
        fake::state().fills_by_default = c.fills_by_default;
        EXPECT_EQ(parse_settings(c.text).fill, c.fill);
    }
    // The last case leaves fills_by_default at 1. Without this reset it would carry over into
    // later tests in the same process, and the test of the defaults expects fill to be 0.
    fake::reset();
}

TEST(Settings, ParseTakesWhatItUnderstandsAndDefaultsTheRest)
{
    // The braces fill scale, fullscreen and language in that order and leave the other fields at
    // their defaults. A refused line is skipped by itself: scale=99999999999, too large for a
    // 32-bit int, leaves the default just as scale=65 does. Spaces around the key and value are
    // dropped, and language is matched by case, so EN is refused.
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

// The defaults are the game as it was: the keys and buttons the prologue names, full volume.
TEST(Settings, DefaultsAreTheKeysAndButtonsTheGameAlwaysHad)
{
    const Settings d;
    EXPECT_EQ((std::vector<int>{d.key_up, d.key_down, d.key_left, d.key_right, d.key_confirm, d.key_cancel}),
              (std::vector<int>{key_up, key_down, key_left, key_right, key_enter, key_escape}));
    EXPECT_EQ(d.key_pause, 25) << "P";
    // The pad settings count buttons from 1 while the input constants are bit masks, hence the
    // minus one: pad_confirm 1 shifts by 0 and gives pad_button_1 itself.
    EXPECT_EQ(pad_button_1 << (d.pad_confirm - 1), pad_button_1);
    EXPECT_EQ(pad_button_1 << (d.pad_cancel - 1), pad_button_2);
    // Scale 0 names none: the first window is sized for the display.
    EXPECT_EQ((std::vector<int>{d.scale, d.fullscreen, d.music_volume, d.effects_volume, d.fill, d.options_seen}),
              (std::vector<int>{0, 0, 10, 10, 0, 0}));
    EXPECT_EQ(d.language, "auto");
}

// Each whole-number setting takes its bounds and nothing past them; what it does not take
// leaves its default and is told with its line.
TEST(Settings, EachSettingWithinItsBoundsElseItsDefaultAndALine)
{
    // One row for each whole-number setting, with the lowest and highest value it takes. A new
    // setting needs a row here to have its bounds, its round trip and its message checked.
    const struct {
        const char* key;
        int Settings::*member;
        int low, high;
    } fields[] = {
        {"scale", &Settings::scale, 1, 64},
        {"fullscreen", &Settings::fullscreen, 0, 1},
        {"music_volume", &Settings::music_volume, 0, 10},
        {"effects_volume", &Settings::effects_volume, 0, 10},
        {"fill", &Settings::fill, 0, 1},
        {"options_seen", &Settings::options_seen, 0, 1},
        {"key_up", &Settings::key_up, 1, 255},
        {"key_down", &Settings::key_down, 1, 255},
        {"key_left", &Settings::key_left, 1, 255},
        {"key_right", &Settings::key_right, 1, 255},
        {"key_confirm", &Settings::key_confirm, 1, 255},
        {"key_cancel", &Settings::key_cancel, 1, 255},
        {"key_pause", &Settings::key_pause, 1, 255},
        {"pad_confirm", &Settings::pad_confirm, 1, 24},
        {"pad_cancel", &Settings::pad_cancel, 1, 24},
        {"pad_pause", &Settings::pad_pause, 1, 24},
        {"daily_seen", &Settings::daily_seen, 0, 1},
        {"race_timer", &Settings::race_timer, 0, 2},
    };
    const Settings defaults;
    for (const auto& f : fields) {
        SCOPED_TRACE(f.key);
        const std::string key = f.key;
        // Only the two ends are tried on the accepting side; the loop further down tries the
        // values just outside them.
        for (int value : {f.low, f.high}) {
            std::vector<std::string> ignored;
            EXPECT_EQ(parse_settings(key + "=" + std::to_string(value) + "\n", &ignored).*f.member, value);
            EXPECT_TRUE(ignored.empty());
            // Written back and read again, it is the same.
            const Settings changed = with(defaults, f.member, value);
            // When the bound is also the default, as with fullscreen=0, nothing has changed, so
            // the written text is empty and the parse gives the default back. Otherwise the text
            // holds one line for the changed field.
            EXPECT_TRUE(same(parse_settings(settings_text("", defaults, changed)), changed));
        }
        const std::string bounds =
            "(a whole number from " + std::to_string(f.low) + " to " + std::to_string(f.high) + ")";
        for (int value : {f.low - 1, f.high + 1}) {
            std::vector<std::string> ignored;
            const std::string line = key + "=" + std::to_string(value);
            EXPECT_EQ(parse_settings("# mine\n" + line + "\n", &ignored).*f.member, defaults.*f.member);
            // For scale the refused 0 is the same number as the default, so the value alone could
            // not show that the line was refused; the ignored list does.
            EXPECT_EQ(ignored, std::vector<std::string>{"line 2: " + line + " " + bounds});
        }
    }
}

TEST(Settings, WhatIsIgnoredIsToldWithItsLine)
{
    // The text of a told line loses its outer spaces and line end but keeps the inner ones:
    // "language = EN " is told as "language = EN". Long lines are cut to 60 characters: x and 59
    // equals signs, then three dots. That line splits at its first equals sign, so its key is x
    // and it counts as an unknown setting, not as a line without a key.
    const struct {
        std::string text;
        std::vector<std::string> ignored;
    } cases[] = {
        {"", {}},
        {"# a comment\n\n   \n  # another\r\nscale=2\r\n", {}},
        {"scale=banana\n", {"line 1: scale=banana (a whole number from 1 to 64)"}},
        {"language=fr\r\nlanguage = EN \n", {"line 1: language=fr (ja, en or auto)", "line 2: language = EN (ja, en or auto)"}},
        {"volume=7\njust words\nscale=2", {"line 1: volume=7 (no such setting)", "line 2: just words (not a key=value line)"}},
        {"scale=\n", {"line 1: scale= (a whole number from 1 to 64)"}},
        {"key_up=200x\n", {"line 1: key_up=200x (a whole number from 1 to 255)"}},
        {"# " + std::string(100, 'x') + "\nx" + std::string(100, '=') + "\n",
         {"line 2: x" + std::string(59, '=') + "... (no such setting)"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> ignored;
        // The settings themselves are dropped here; only the list of ignored lines matters.
        parse_settings(c.text, &ignored);
        EXPECT_EQ(ignored, c.ignored) << c.text;
    }
}

TEST(Settings, ReadsUtf8WithOrWithoutAMarkAndUtf16WithOne)
{
    // What cannot be decoded becomes U+FFFD (EF BF BD) and does not stop the reading: a lone
    // surrogate gives one, and so does a single byte left over at the end. UTF-16 is recognised by
    // its mark alone, so the last case passes through unchanged. That case gives its length of 4
    // because a string built from the bare literal would end at the first zero byte.
    const struct {
        const char* name;
        std::string bytes;
        std::string text;
        bool bom;
    } cases[] = {
        {"UTF-8", "scale=2\n# \xe8\xa8\xad\xe5\xae\x9a\n", "scale=2\n# \xe8\xa8\xad\xe5\xae\x9a\n", false},
        {"UTF-8 with a mark", "\xef\xbb\xbfscale=2\r\n", "scale=2\r\n", true},
        {"UTF-16 LE", utf16(u"scale=2\r\n# \u8a2d\u5b9a\r\n", false), "scale=2\r\n# \xe8\xa8\xad\xe5\xae\x9a\r\n", true},
        {"UTF-16 BE", utf16(u"language=en\n", true), "language=en\n", true},
        {"UTF-16 beyond the first plane", utf16(u"# \U0001F600\n", false), "# \xf0\x9f\x98\x80\n", true},
        {"UTF-16 with a lone surrogate", utf16(u"#\xd800x\n", false), "#\xef\xbf\xbdx\n", true},
        {"UTF-16 with an odd byte at the end", utf16(u"#\n", false) + "x", "#\n\xef\xbf\xbd", true},
        {"only a mark", "\xff\xfe", "", true},
        {"no mark, no UTF-16", std::string("s\0c\0", 4), std::string("s\0c\0", 4), false},
    };
    for (const auto& c : cases) {
        // Starts as the opposite of the expected answer, so the check fails if the function leaves
        // it unset in either case.
        bool bom = !c.bom;
        EXPECT_EQ(settings_file_text(c.bytes, &bom), c.text) << c.name;
        EXPECT_EQ(bom, c.bom) << c.name;
    }
    // Runs both steps as loading does, bytes to text and then text to settings, and leaves out the
    // optional mark argument.
    EXPECT_TRUE(same(parse_settings(settings_file_text(utf16(u"scale=3\r\nlanguage=en\r\n", false))),
                     Settings{3, 0, "en"}));
}

TEST(Settings, WritingBackChangesOnlyTheLinesOfWhatChanged)
{
    const Settings d;
    // settings_text compares before with after, not with the text. In the edit made meanwhile,
    // scale is 2 in both, so the file's scale=5 stays and only fullscreen is added. A changed key
    // is rewritten on each line that has it, without its old spaces; a key with no line is added
    // at the end, using the file's own line ends and first closing an unfinished last line. A
    // change back to a default is written out as a value, and the line is not removed.
    const struct {
        const char* name;
        const char* text;
        Settings before, after;
        const char* written;
    } cases[] = {
        {"nothing changed, nothing added", "", d, d, ""},
        {"added when missing", "", d, Settings{2}, "scale=2\n"},
        {"in file order", "", d, Settings{2, 1, "ja"}, "scale=2\nfullscreen=1\nlanguage=ja\n"},
        {"only the changed line", "# mine\n scale = 3 \nvolume=7\nlanguage=en", Settings{3, 0, "en"},
         Settings{2, 1, "en"}, "# mine\nscale=2\nvolume=7\nlanguage=en\nfullscreen=1\n"},
        {"an edit made meanwhile stays", "scale=5\nmusic_volume=3\n", Settings{2}, Settings{2, 1},
         "scale=5\nmusic_volume=3\nfullscreen=1\n"},
        {"a bad value is replaced", "\x01junk\nscale=banana\n", d, Settings{4}, "\x01junk\nscale=4\n"},
        {"every line of the key", "scale=2\nscale=4\n", Settings{4}, Settings{3}, "scale=3\nscale=3\n"},
        {"Windows line ends kept", "scale=3\r\nlanguage=en\r\n", Settings{3, 0, "en"}, Settings{3, 1, "ja"},
         "scale=3\r\nlanguage=ja\r\nfullscreen=1\r\n"},
        {"a last line without its end", "fullscreen=0", d, Settings{0, 1}, "fullscreen=1"},
        {"a line added after a last line without its end", "# mine", d, Settings{0, 1}, "# mine\nfullscreen=1\n"},
        {"the options' settings", "scale=2\n", Settings{2},
         with(with(with_language(Settings{2}, "en"), &Settings::music_volume, 5), &Settings::key_pause, 57),
         "scale=2\nlanguage=en\nmusic_volume=5\nkey_pause=57\n"},
        {"back to a default is a change too", "pad_pause=9\n", with(d, &Settings::pad_pause, 9), d, "pad_pause=8\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(settings_text(c.text, c.before, c.after), c.written) << c.name;
    }
}

// Each case prepares one file or folder, sets its permission bits, then reads and saves as a user
// those bits apply to. Afterwards the file must hold either the new text or exactly what it held
// before.
TEST_F(SettingsFileTest, MissingGarbageUnreadableOrUnwritableMeanDefaultsAndNothingLost)
{
    // Half the cases turn on permission bits that only POSIX has.
    if (!why_files_stay_readable().empty())
        GTEST_SKIP() << why_files_stay_readable();
    const Settings chosen{2, 1, "ja"};
    const std::string chosen_text = "scale=2\nfullscreen=1\nlanguage=ja\n";
    // 70 KB, so past the 64 KB bound, and without a line end, so that there is no whole line to
    // read settings from.
    const std::string garbage(70 * 1024, '\x7f');
    // The unchanged case counts as saved although its folder refuses writing, because there is
    // nothing to write. The unwritable file stands in a folder that does allow writing, where a
    // rename could replace it; the case holds the save to the file's own mode as well.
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
        {"far too big to be ours", nullptr, 0600, 0700, false, true, {}, false, "", "is longer than 64 KB"},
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
        // Kept for the cases whose after is empty, which must end with the same bytes they began
        // with.
        const std::string before = file_bytes(path);
        // With nothing at the path chmod has to fail, so -1 is expected there. A folder in the
        // file's place gets 0700, since the file modes lack the search bit that a folder needs.
        ASSERT_EQ(chmod(path.c_str(), c.folder_in_its_place ? 0700 : c.file_mode), c.content || c.big_garbage || c.folder_in_its_place ? 0 : -1);
        ASSERT_EQ(chmod(config.c_str(), c.folder_mode), 0);
        // The user the code runs as has to pass through this outer folder. Without the search bit
        // every case would fail on the way to the file and not on the permission it is about.
        ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
        // The player owns the folder and the file; as root, that player is nobody, for
        // whom the permission bits bind.
        hand_to_nobody(config);
        hand_to_nobody(path);
        // The lambda answers with a number and prints its own details, and the EXPECT on that
        // number stands outside. Zero means that everything matched.
        const int status = with_permissions_binding([&] {
            const SettingsFile file = read_settings_file();
            const Settings read = parse_settings(file.text);
            ::testing::internal::CaptureStderr();
            // Capturing begins after the first read, so what is checked is said by the save alone.
            // It reads the file again before writing, which is why a save can report that the file
            // could not be read.
            const bool saved = save_setting_change(read, chosen);
            const std::string said = ::testing::internal::GetCapturedStderr();
            // One bit for each check: 1 for the settings read, 2 for the result of the save, 4 for
            // the stderr line. A status of 5 would mean wrong settings and a wrong message.
            int wrong = 0;
            if (!same(read, c.read))
                wrong |= 1;
            if (saved != c.saved)
                wrong |= 2;
            // A failed save has to give its reason and also name the values that were not kept. A
            // case with no expected text must leave stderr empty, so an extra message fails it
            // too.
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
        // A folder at 0500 does not let its entries be removed, so the write bit comes back before
        // the next case clears up.
        chmod(config.c_str(), 0700);
        EXPECT_EQ(file_bytes(path), c.after.empty() ? before : c.after);
        // settings.txt is expected if something stood there from the start or if the save made it.
        // For the unwritable folder neither holds, and the list must be empty.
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
    // "scale=3" and its line end take 8 bytes, so the whole is exactly 65536 bytes, the longest
    // text still read in full. The bound applies to reading: the saved result is 26 bytes longer.
    const std::string at_bound = "scale=3\n" + std::string(bound - 8, '#');
    // make puts the case's object at the path it is given. error is the errno whose text must
    // appear on stderr, and 0 stands for a file that is read, or is missing, without complaint.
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
        {"at the bound", [&](const std::string& p) { put_file(p, at_bound); }, 0, at_bound,
         "scale=2\n" + std::string(bound - 8, '#') + "\nfullscreen=1\nlanguage=en\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only this case is passed over where pipes cannot be made; the others still run.
        if (c.pipe && !why_no_links_or_pipes().empty()) {
            std::printf("skipped \"%s\": %s\n", c.name, why_no_links_or_pipes().c_str());
            continue;
        }
        start_case();
        ASSERT_TRUE(std::filesystem::create_directory(config));
        c.make(path);
        const std::string before = file_bytes(path);
        // Opening a pipe for reading normally waits until something opens it for writing, so a
        // careless open would hang the test. The watchdog starts before the read and is stopped
        // after the save, and so covers both.
        FifoWatchdog watchdog({path});
        ::testing::internal::CaptureStderr();
        const SettingsFile file = read_settings_file();
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(file.path, path);
        // A missing file counts as readable with empty text. That is what lets the save further
        // down create it, while a pipe or folder makes the save fail.
        EXPECT_EQ(file.readable, c.error == 0);
        EXPECT_EQ(file.text, c.text);
        if (c.error) {
            EXPECT_NE(said.find(path + " ignored"), std::string::npos) << said;
            EXPECT_NE(said.find(file_error_text(c.error)), std::string::npos) << said;
        } else {
            EXPECT_EQ(said, "");
        }

        ::testing::internal::CaptureStderr();
        // The save looks at the path again by itself, so a pipe or folder must be refused a second
        // time. What it says is captured only to keep it out of the test output.
        EXPECT_EQ(save_setting_change(parse_settings(file.text), chosen), c.error == 0);
        ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(watchdog.stop()) << "blocked on the pipe when saving";
        EXPECT_EQ(file_bytes(path), c.after.empty() ? before : c.after);
        EXPECT_EQ(folder_names(config), std::vector<std::string>{"settings.txt"}) << "no temporary file left behind";
    }
}

// A file longer than the bound gives the whole lines within it, says that the rest was
// ignored, and is never rewritten: from its first part it would be cut down.
TEST_F(SettingsFileTest, AFileLongerThanTheBoundGivesItsWholeLinesAndIsLeftWhole)
{
    const std::size_t bound = 64 * 1024;
    // A comment line that makes what comes before it n bytes long.
    const auto filler = [](std::size_t before, std::size_t n) { return "#" + std::string(n - before - 2, 'x') + "\n"; };
    const std::string head = "scale=3\nmusic_volume=4\n";
    // The bound falls inside "scale=12", which must not read as scale=1.
    const std::string across = head + filler(head.size(), bound - 7) + "scale=12\nfullscreen=1\n";
    std::u16string wide = u"scale=2\r\n#";
    // 40000 characters make about 80 KB as UTF-16 but only about 40 KB as UTF-8. The case shows
    // that the bound counts the bytes in the file and not the converted text, so the fullscreen
    // line at the end is not read.
    wide += std::u16string(40000, u'x');
    wide += u"\r\nfullscreen=1\r\n";
    const struct {
        const char* name;
        std::string bytes;
        Settings read;
        const char* said;
    } cases[] = {
        {"a line across the bound", across, with(Settings{3}, &Settings::music_volume, 4), "lines from 4 on"},
        {"UTF-16, its second line across the bound", utf16(wide, false), Settings{2}, "lines from 2 on"},
        {"one byte past the bound, no line ended", std::string(bound + 1, '#'), Settings{}, "lines from 1 on"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Guards the table itself: a case that fits within the bound would test nothing here.
        ASSERT_GT(c.bytes.size(), bound);
        put_file(path, c.bytes);
        ::testing::internal::CaptureStderr();
        const Settings read = load_settings();
        std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(same(read, c.read)) << shown(read);
        EXPECT_NE(said.find("orvandel: " + path + ", " + c.said + " ignored (past the first 64 KB)\n"), std::string::npos)
            << said;

        ::testing::internal::CaptureStderr();
        // The language is changed so that there is something to save; an unchanged setting would
        // count as saved without a write. The refusal then names the lost change, language=en.
        EXPECT_FALSE(save_setting_change(read, with_language(read, "en")));
        said = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("orvandel: settings not saved, " + path + " is longer than 64 KB, so it is left as it is: "
                            "language=en"),
                  std::string::npos)
            << said;
        EXPECT_EQ(file_bytes(path), c.bytes);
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
    // With nowhere to write, the save answers false, and its message must carry both the reason
    // and the values that are lost.
    EXPECT_FALSE(save_setting_change(Settings{}, Settings{3, 0, "ja"}));
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("no config folder"), std::string::npos) << said;
    EXPECT_NE(said.find("scale=3"), std::string::npos) << said;
}

// A settings file kept elsewhere and linked, or made private: a change is written into the
// file the link names, the link stays, and the file keeps who may read it.
TEST_F(SettingsFileTest, ALinkIsWrittenThroughAndTheFileKeepsItsPermissions)
{
    if (!why_no_links_or_pipes().empty())
        GTEST_SKIP() << why_no_links_or_pipes();
    if (!why_files_stay_readable().empty())
        GTEST_SKIP() << why_files_stay_readable();
    const struct {
        const char* name;
        bool linked;
        int mode;
    } cases[] = {
        {"a private file", false, 0600},
        {"a linked private file", true, 0600},
        {"a linked file others may read", true, 0644},
        {"a linked file its group may write", true, 0660},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start_case();
        ASSERT_TRUE(std::filesystem::create_directory(config));
        // Made for the unlinked case too, so that its listing at the end can show that nothing was
        // written there.
        ASSERT_TRUE(std::filesystem::create_directory(folder + "/dotfiles"));
        // The file that really holds the text. In the linked cases path is only a link to it, so
        // the bytes and the mode are checked on target.
        const std::string target = c.linked ? folder + "/dotfiles/orvandel.txt" : path;
        put_file(target, "# mine\nscale=2\n");
        ASSERT_EQ(chmod(target.c_str(), c.mode), 0);
        // A relative link is resolved from the folder it stands in, so from the config folder this
        // leads up one level and into dotfiles.
        if (c.linked)
            make_link("../dotfiles/orvandel.txt", path);
        const Settings before = load_settings();
        EXPECT_TRUE(save_setting_change(before, with_language(before, "en")));
        EXPECT_EQ(file_bytes(target), "# mine\nscale=2\nlanguage=en\n");
        if (c.linked) {
            // file_bytes describes a link and does not follow it, so this fails if the save put an
            // ordinary file in the link's place.
            EXPECT_EQ(file_bytes(path), "(link to ../dotfiles/orvandel.txt)");
        }
        struct stat info;
        ASSERT_EQ(stat(target.c_str(), &info), 0);
        // The mask drops the file type and keeps the permission bits. 0660 is the telling case: a
        // file newly created under the common umask of 022 would lose its group write bit.
        EXPECT_EQ(info.st_mode & 07777, static_cast<unsigned>(c.mode));
        EXPECT_EQ(folder_names(config), std::vector<std::string>{"settings.txt"});
        // Both folders are listed, since a temporary file could be left beside the link or beside
        // its target.
        EXPECT_EQ(folder_names(folder + "/dotfiles"),
                  c.linked ? std::vector<std::string>{"orvandel.txt"} : std::vector<std::string>{});
    }
}

// What the player writes into the file while the game runs stays when the game saves a
// change of its own; so does a line the game does not know.
TEST_F(SettingsFileTest, EditsMadeWhileTheGameRunsSurviveItsNextChange)
{
    put_file(path, "# mine\nscale=2\nfullscreen=1\n");
    const Settings started = load_settings();
    put_file(path, "# mine, edited\nscale=3\nfullscreen=1\nlanguage=en\nfrom_a_later_version=1\n");
    // The player leaves full screen in the game.
    Settings now = started;
    // The change is built on the settings read at the start, where scale is still 2. It is 2 both
    // before and after, so the scale=3 the player wrote meanwhile is not touched.
    now.fullscreen = 0;
    EXPECT_TRUE(save_setting_change(started, now));
    EXPECT_EQ(file_bytes(path), "# mine, edited\nscale=3\nfullscreen=0\nlanguage=en\nfrom_a_later_version=1\n");
    // Then turns the music down in the options; the file is read again each time.
    Settings quieter = now;
    // Built on what was last saved, so music_volume is the only difference, and it is added after
    // the line the game does not know.
    quieter.music_volume = 4;
    EXPECT_TRUE(save_setting_change(now, quieter));
    EXPECT_EQ(file_bytes(path),
              "# mine, edited\nscale=3\nfullscreen=0\nlanguage=en\nfrom_a_later_version=1\nmusic_volume=4\n");
    // No change, no write: the file the player deleted meanwhile stays deleted.
    std::filesystem::remove(path);
    EXPECT_TRUE(save_setting_change(quieter, quieter));
    EXPECT_FALSE(file_exists(path));
}

// A file saved by Notepad, with a byte-order mark: read as its text, written as UTF-8 (with
// a mark, as it had one), line ends kept.
TEST_F(SettingsFileTest, AFileWithAByteOrderMarkIsReadAndWrittenAsUtf8)
{
    // The converted file keeps a mark, now the UTF-8 one, so a UTF-16 file comes back as EF BB BF
    // followed by UTF-8 text. The last case has plain line ends, and the added line follows them.
    const struct {
        const char* name;
        std::string bytes;
        std::string written;
    } cases[] = {
        {"UTF-8 with a mark", "\xef\xbb\xbf# \xe8\xa8\xad\xe5\xae\x9a\r\nlanguage=en\r\nscale=2\r\n",
         "\xef\xbb\xbf# \xe8\xa8\xad\xe5\xae\x9a\r\nlanguage=en\r\nscale=2\r\nfullscreen=1\r\n"},
        {"UTF-16 LE", utf16(u"# \u8a2d\u5b9a\r\nlanguage=en\r\nscale=2\r\n", false),
         "\xef\xbb\xbf# \xe8\xa8\xad\xe5\xae\x9a\r\nlanguage=en\r\nscale=2\r\nfullscreen=1\r\n"},
        {"UTF-16 BE", utf16(u"language=en\nscale=2\n", true), "\xef\xbb\xbflanguage=en\nscale=2\nfullscreen=1\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        put_file(path, c.bytes);
        ::testing::internal::CaptureStderr();
        const Settings read = load_settings();
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "nothing in it is ignored";
        EXPECT_TRUE(same(read, Settings{2, 0, "en"})) << shown(read);
        Settings now = read;
        now.fullscreen = 1;
        EXPECT_TRUE(save_setting_change(read, now));
        EXPECT_EQ(file_bytes(path), c.written);
        // Reads the game's own output back, which shows that the new mark and the added line are
        // understood at the next start.
        EXPECT_TRUE(same(load_settings(), now));
    }
}

TEST_F(SettingsFileTest, WhatIsIgnoredIsSaidOnStderrWithItsLine)
{
    std::string text = "scale=2\nscale=banana\nlanguage=fr\nmusic_volume=11\nkey_up=200\n";
    for (int i = 0; i < 12; ++i)
        text += "nonsense\n";
    put_file(path, text);
    ::testing::internal::CaptureStderr();
    const Settings read = load_settings();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(same(read, Settings{2})) << shown(read);
    for (const std::string& line :
         {"orvandel: " + path + ", line 2: scale=banana (a whole number from 1 to 64) ignored\n",
          "orvandel: " + path + ", line 3: language=fr (ja, en or auto) ignored\n",
          "orvandel: " + path + ", line 4: music_volume=11 (a whole number from 0 to 10) ignored\n",
          "orvandel: " + path + ", line 6: nonsense (not a key=value line) ignored\n",
          "orvandel: " + path + ", 5 more lines ignored\n"})
        EXPECT_NE(said.find(line), std::string::npos) << line << " in\n"
                                                      << said;
    // Ten lines are told singly and the other five in one closing line, which makes 11.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 11) << said;
    EXPECT_EQ(file_bytes(path), text) << "reading writes nothing";
}

// A player whose name is not in ASCII (C:\\users\\ユーザー名\\AppData on Windows): the folder's
// UTF-8 name reaches the system whole, so the file is read and written there.
TEST_F(SettingsFileTest, AFolderNamedInAnyScriptIsReadAndWritten)
{
    const std::string named = folder + "/\xe3\x83\xa6\xe3\x83\xbc\xe3\x82\xb6\xe3\x83\xbc\xe5\x90\x8d/orvandel";
    // u8path takes the bytes as UTF-8. On Windows a path built from a plain narrow string would go
    // through the system code page and could name another folder.
    const std::filesystem::path where = std::filesystem::u8path(named);
    ASSERT_TRUE(std::filesystem::create_directories(where));
    // The stream is a temporary, so it is closed at the end of this statement and the file is
    // complete before it is loaded. Binary mode keeps the line ends as written on Windows.
    std::ofstream(where / "settings.txt", std::ios::binary) << "# mine\nlanguage=en\n";
    // Replaces the folder that SetUp chose, which stays behind empty and appears in the listing at
    // the end.
    fake::state().config_folder = named;
    ::testing::internal::CaptureStderr();
    const Settings read = load_settings();
    Settings now = read;
    now.scale = 2;
    EXPECT_TRUE(save_setting_change(read, now));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(read.language, "en");
    std::ifstream in(where / "settings.txt", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "# mine\nlanguage=en\nscale=2\n");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::u8path(folder)))
        names.push_back(entry.path().filename().u8string());
    // directory_iterator gives no fixed order. Strings compare by unsigned byte, so "orvandel"
    // comes before the name that starts with E3.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"orvandel", "\xe3\x83\xa6\xe3\x83\xbc\xe3\x82\xb6\xe3\x83\xbc\xe5\x90\x8d"}))
        << "nothing written under a mangled name";
}

}
