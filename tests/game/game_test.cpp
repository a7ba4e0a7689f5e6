/*
 * Runs the game from start-up to shut-down on a fake platform, and its command line on its own,
 * checking what a player would see. A case fills fake::state() with inputs, a settings folder and
 * a window, calls run_game, then reads back the recorded calls, texts and window state. Three
 * downs and a confirm recur because they walk the title to Quit, which lets run_game return. The
 * settings cases use a real settings.txt and compare its text after the run. The command-line
 * cases call handle_options and read the choice through maze_option. Globals outlive a run, so
 * cases put them back.
 */
#include "app/game.h"
#include "app/menu_state.h"
#include "app/options.h"
#include "core/maze_choice.h"
#include "core/maze_code.h"
#include "core/quit.h"
#include "core/language.h"
#include "core/run_text.h"
#include "screens/texts.h"
#include "fake_platform.h"
#include "maze_support.h"
#include "platform/input.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

using fake::Op;
using maze_test::solved_run_text;

namespace {

// The title cursor, the chosen course and the quit flag are globals that one run leaves for the
// next. Cases that loop over a table therefore call SetUp again for each row. The language is not
// reset here; cases that change it restore it themselves.
struct Game : ::testing::Test {
    void SetUp() override
    {
        fake::reset();
        quit_requested = 0;
        title_cursor = 0;
        selected_course = 0;
    }

    // A case afresh over a settings folder of its own, holding before as settings.txt
    // (nullptr: no file).
    void start_with_settings(const std::filesystem::path& config, const char* before)
    {
        // Has to come first: it resets the fake platform, and a config_folder set before it would
        // be lost.
        SetUp();
        std::filesystem::remove_all(config);
        std::filesystem::create_directories(config);
        // The stream is a temporary that closes at the end of its statement, so the file is
        // complete before the game reads it.
        if (before)
            std::ofstream(config / "settings.txt") << before;
        fake::state().config_folder = config.string();
    }
};

TEST_F(Game, LoadsTheAssetTableInOrderWithItsKeys)
{
    fake::state().inputs = {{key_down}, {key_down}, {key_down}, {key_enter}};
    EXPECT_EQ(run_game(), 0);
    const std::vector<fake::Call> loads = fake::calls_of(Op::load_picture);
    // Each pair is a path and the colour passed with it. The order matters beyond this comparison,
    // since the sheets that pictures are cut from are found below by their place in it.
    const std::vector<std::pair<std::string, std::uint32_t>> expected = {
        {"graphics\\system\\title.bmp", 0x000000},
        {"graphics\\system\\4446909.jpg", 0xffffff},
        {"graphics\\system\\window_ch.png", 0xffffff},
        {"graphics\\icon\\my0031.png", 0xffffff},
        {"graphics\\system\\4030539.jpg", 0xffffff},
        {"graphics\\system\\2894123.jpg", 0xffffff},
        {"graphics\\icon\\castle01_c.png", 0xffffff},
        {"graphics\\icon\\akich_b.png", 0x007575},
    };
    // An ASSERT, because loads is indexed up to 7 below and a shorter list must end the test here.
    ASSERT_EQ(loads.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(loads[i].text, expected[i].first);
        EXPECT_EQ(loads[i].colour, expected[i].second) << loads[i].text;
    }
    std::vector<std::vector<int>> cuts;
    // The fake keeps the handle of the picture that is cut from in value, so it is compared along
    // with the four numbers of the cut.
    for (const fake::Call& c : fake::calls_of(Op::cut_picture))
        cuts.push_back({c.x, c.y, c.x2, c.y2, static_cast<int>(c.value)});
    // Handles are taken from the recorded loads rather than written as numbers, so the case does
    // not depend on how the fake numbers pictures. Places 3, 6 and 7 are my0031.png,
    // castle01_c.png and akich_b.png.
    const int icons = loads[3].handle, castle = loads[6].handle, walker = loads[7].handle;
    // The eight walker cuts are two columns, x 72 and 120, on four rows that start at y 134 and
    // lie 32 apart: 134, 166, 198, 230.
    const std::vector<std::vector<int>> expected_cuts = {
        {48, 312, 24, 24, icons},
        {312, 360, 24, 24, icons},
        {0, 128, 24, 24, castle},
        {12, 216, 24, 24, castle},
        {72, 134, 24, 24, walker},
        {120, 134, 24, 24, walker},
        {72, 166, 24, 24, walker},
        {120, 166, 24, 24, walker},
        {72, 198, 24, 24, walker},
        {120, 198, 24, 24, walker},
        {72, 230, 24, 24, walker},
        {120, 230, 24, 24, walker},
    };
    EXPECT_EQ(cuts, expected_cuts);
    std::vector<std::string> sounds;
    for (const fake::Call& c : fake::calls_of(Op::load_sound))
        sounds.push_back(c.text);
    EXPECT_EQ(sounds, (std::vector<std::string>{"sounds\\sound_effect\\cursor.wav",
                                                "sounds\\sound_effect\\select.wav",
                                                "sounds\\sound_effect\\cancel.wav"}));
}

TEST_F(Game, QuitEntryWaits512MsThenShutsDown)
{
    fake::state().inputs = {{key_down}, {key_down}, {key_down}, {key_enter}};
    EXPECT_EQ(run_game(), 0);
    EXPECT_EQ(title_cursor, 3);
    EXPECT_EQ(quit_requested, 1);
    const std::vector<fake::Call>& calls = fake::state().calls;
    // Shutdown must be the very last call, as its time is what the pause is measured to.
    ASSERT_EQ(calls.back().op, Op::shutdown);
    const fake::Call last_present = fake::calls_of(Op::present).back();
    // Times are in microseconds, so 512000 is the 512 ms. The pause runs from the last frame shown
    // to the shutdown.
    EXPECT_GE(calls.back().time_us - last_present.time_us, 512000);
    // Nothing is drawn during the pause.
    EXPECT_EQ(fake::calls_of(Op::present).size(), 4u);
}

// Closing the window confirms no entry: the cursor stays where the downs left it and no other
// screen is drawn. Closing while the cursor is on Quit still goes through the pause, which the
// other entries do not have.
TEST_F(Game, ClosingTheWindowOnTheTitleEndsWithZero)
{
    // An input whose third field is true closes the window and carries no key. cursor is the entry
    // the downs have reached by then.
    struct Case {
        const char* name;
        std::vector<fake::Input> inputs;
        int cursor;
        bool pauses;
    };
    const Case cases[] = {
        {"on the prologue entry", {{0, 0, true}}, 0, false},
        {"on the records entry", {{key_down}, {key_down}, {0, 0, true}}, 2, false},
        {"on the quit entry: the pause comes first", {{key_down}, {key_down}, {key_down}, {0, 0, true}}, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        fake::state().inputs = c.inputs;
        EXPECT_EQ(run_game(), 0);
        EXPECT_EQ(title_cursor, c.cursor);
        EXPECT_EQ(fake::state().calls.back().op, Op::shutdown);
        // Compared as a yes or no against pauses, so the rows without a pause fail if they wait as
        // long as Quit does.
        const std::int64_t after = fake::state().calls.back().time_us - fake::calls_of(Op::present).back().time_us;
        EXPECT_EQ(after >= 512000, c.pauses);
        // One frame is drawn for each input, counting the one that closes the window; a screen
        // opened by the entry would add more.
        EXPECT_EQ(fake::calls_of(Op::present).size(), c.inputs.size()) << "the entry drew nothing";
    }
}

TEST_F(Game, OpensWithTheRememberedWindowAndKeepsWhatThePlayerLeftItAt)
{
    // The process number in the name keeps test processes that run at the same time out of each
    // other's folder.
    const std::filesystem::path config =
        std::filesystem::temp_directory_path() / ("orvandel-game-config-" + std::to_string(getpid()));
    std::filesystem::create_directories(config);
    std::ofstream(config / "settings.txt") << "# kept\nscale=3\nfullscreen=1\n";
    fake::state().config_folder = config.string();
    fake::state().inputs = {{key_down}, {key_down}, {key_down}, {key_enter}};
    int scale_shown = 0;
    int mode_shown = -1;
    // Runs at every frame, but acts at the first, while mode_shown is still -1. It notes how the
    // game opened the window, then changes the window as a player would, without going through the
    // options.
    fake::state().on_present = [&] {
        if (mode_shown == -1) {
            scale_shown = fake::state().window_scale;
            mode_shown = fake::state().windowed;
            // The player takes the game out of full screen and makes the window 2x.
            fake::state().window_scale = 2;
            fake::state().windowed = 1;
        }
    };
    EXPECT_EQ(run_game(), 0);
    EXPECT_EQ(scale_shown, 3);
    EXPECT_EQ(mode_shown, 0) << "full screen from the first frame";
    std::string saved;
    {
        // Closed before the folder goes: Windows cannot remove a file that is open.
        std::ifstream in(config / "settings.txt");
        saved.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Both values are replaced in place, 3 by 2 and 1 by 0, and the comment line above them comes
    // through unchanged.
    EXPECT_EQ(saved, "# kept\nscale=2\nfullscreen=0\n") << "only what the player changed";
    std::filesystem::remove_all(config);
}

TEST_F(Game, SettingsOrTheCommandLineOrTheSystemChooseTheLanguage)
{
    const std::filesystem::path config =
        std::filesystem::temp_directory_path() / ("orvandel-game-language-" + std::to_string(getpid()));
    std::filesystem::create_directories(config);
    // The command line goes before the settings file, and the file before the system. "auto", or
    // no language line, passes the question on to the system: Japanese gives Japanese, no answer
    // gives Japanese, and the other locales here give English. In the last row "auto" on the
    // command line overrules language=ja, so en-GB decides.
    const struct {
        const char* settings;
        const char* option;
        const char* system;
        const char* first_entry;
        const char* told;  // to the platform, for its own words
    } cases[] = {
        {"", nullptr, "", "プロローグ", "ja"},
        {"", nullptr, "en_US.UTF-8", "Prologue", "en"},
        {"", nullptr, "ja_JP.UTF-8", "プロローグ", "ja"},
        {"language=auto\n", nullptr, "fr-FR", "Prologue", "en"},
        {"language=ja\n", nullptr, "en_US.UTF-8", "プロローグ", "ja"},
        {"language=en\n", nullptr, "", "Prologue", "en"},
        {"language=en\n", "ja", "", "プロローグ", "ja"},
        {"language=ja\n", "en", "", "Prologue", "en"},
        {"language=ja\n", "auto", "en-GB", "Prologue", "en"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.settings) + " / " + (c.option ? c.option : "(none)") + " / " + c.system);
        SetUp();
        // Opening for output empties the file, so nothing of the row before remains; the empty
        // text still leaves a file, unlike having none.
        std::ofstream(config / "settings.txt") << c.settings;
        fake::state().config_folder = config.string();
        fake::state().system_language = c.system;
        fake::state().inputs = {{key_down}, {key_down}, {key_down}, {key_enter}};
        EXPECT_EQ(run_game(c.option), 0);
        // An ASSERT, since the next line reads the first text. That text is the title's first
        // entry, which tells the language in use.
        ASSERT_FALSE(fake::texts().empty());
        EXPECT_EQ(fake::texts()[0], c.first_entry);
        EXPECT_EQ(fake::state().text_language, c.told);
        std::ifstream in(config / "settings.txt");
        const std::string kept(std::istreambuf_iterator<char>(in), {});
        EXPECT_EQ(kept, c.settings) << "the command line's choice is for this run only";
    }
    std::filesystem::remove_all(config);
    // The last row leaves this global in English, and SetUp does not reset it.
    language = Language::japanese;
}

// The platform presses the player's keys (the page's touch controls) from the start, as the
// settings file binds them.
TEST_F(Game, StartUpTellsThePlatformTheKeysAsBound)
{
    const std::filesystem::path config =
        std::filesystem::temp_directory_path() / ("orvandel-game-keys-" + std::to_string(getpid()));
    std::filesystem::create_directories(config);
    constexpr int key_w = 0x11;
    constexpr int key_space = 0x39;
    // The numbers are written in decimal, so the file holds key_up=17 and key_confirm=57.
    std::ofstream(config / "settings.txt") << "key_up=" << key_w << "\nkey_confirm=" << key_space << "\n";
    fake::state().config_folder = config.string();
    fake::state().inputs = {{key_down}, {key_down}, {key_down}, {key_space}};  // Quit, confirmed by Space
    EXPECT_EQ(run_game(), 0);
    // The order is up, down, left, right, confirm, then Escape and P. The file names the first and
    // the fifth; the others keep their usual keys, which is why key_down still moves the cursor
    // above.
    EXPECT_EQ(fake::state().bound_keys,
              (std::vector<int>{key_w, key_down, key_left, key_right, key_space, key_escape, key_p}));
    std::filesystem::remove_all(config);
}

// The file is the player's: a run that changes nothing leaves it as it was (or absent), and
// a scale the screen cannot show today is cut down on screen only.
TEST_F(Game, TheSettingsFileIsWrittenOnlyWhenThePlayerChangesTheWindow)
{
    const std::filesystem::path config =
        std::filesystem::temp_directory_path() / ("orvandel-game-unchanged-" + std::to_string(getpid()));
    const std::string path = (config / "settings.txt").string();
    // What counts as a change is measured from the window as opened, not from the file. With
    // scale=5 and room for 2, the game opens at 2: leaving it there keeps the 5, even when full
    // screen is changed and saved, while making it 1 writes scale=1. With no file, a bigger window
    // creates one that holds the scale alone.
    const struct {
        const char* name;
        const char* before;  // nullptr: no file
        int largest_scale;
        int player_scale, player_windowed;  // 0, -1: as opened
        int shown_scale;
        const char* after;  // nullptr: no file
    } cases[] = {
        {"no file, nothing changed", nullptr, 64, 0, -1, 1, nullptr},
        {"a file, nothing changed", "# mine\nscale=2\n", 64, 0, -1, 2, "# mine\nscale=2\n"},
        {"a scale too big for today's screen", "scale=3\n", 1, 0, -1, 1, "scale=3\n"},
        {"cut down, then changed by the player", "scale=5\n", 2, 1, -1, 2, "scale=1\n"},
        {"cut down, full screen left", "scale=5\nfullscreen=1\n", 2, 0, 1, 2, "scale=5\nfullscreen=0\n"},
        {"no file, made bigger", nullptr, 64, 2, -1, 1, "scale=2\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start_with_settings(config, c.before);
        fake::state().largest_scale = c.largest_scale;
        fake::state().inputs = {{key_down}, {key_down}, {key_down}, {key_enter}};
        int shown = 0;
        // shown stays 0 until the first frame, so the player's change is made once, after the
        // opening scale has been noted.
        fake::state().on_present = [&] {
            if (shown)
                return;
            shown = fake::state().window_scale;
            if (c.player_scale)
                fake::state().window_scale = c.player_scale;
            if (c.player_windowed >= 0)
                fake::state().windowed = c.player_windowed;
        };
        EXPECT_EQ(run_game(), 0);
        EXPECT_EQ(shown, c.shown_scale);
        // A run without changes must not create the file either, and there is then no text to
        // compare.
        if (!c.after) {
            EXPECT_FALSE(std::filesystem::exists(path));
            continue;
        }
        std::ifstream in(path);
        const std::string kept(std::istreambuf_iterator<char>(in), {});
        EXPECT_EQ(kept, c.after);
    }
    std::filesystem::remove_all(config);
}

// The window's own changes (dragging its edge, F11) made after the options changed it are
// the player's last word: the options show them at once and the file keeps them.
TEST_F(Game, TheWindowsOwnChangeAfterTheOptionsIsShownAndSaved)
{
    const std::filesystem::path config =
        std::filesystem::temp_directory_path() / ("orvandel-game-window-change-" + std::to_string(getpid()));
    const std::string path = (config / "settings.txt").string();
    const fake::Input f1{key_f1}, down{key_down}, right{key_right}, escape{key_escape};
    // The fields after the text change the window as the key arrives: the fifth sets its scale,
    // the sixth its windowed flag. The key moves the cursor and does not alter a value, so a new
    // value on the row can come from the window alone.
    const fake::Input dragged_to_1x{key_down, 0, false, "", 1}, f11_to_a_window{key_up, 0, false, "", 0, 1};
    const std::vector<fake::Input> quit = {{key_down}, {key_down}, {key_down}, {key_enter}};
    // row_shown has one value for each input before Escape. In the first row F1 opens the options
    // at 1x, down leaves it at 1x, right makes it 2x, and the drag brings it back to 1x. The saved
    // scale then equals the opening one, so the file gains options_seen and no new scale; in the
    // last row it gets no scale line at all.
    const struct {
        const char* name;
        const char* before;                // nullptr: no file
        std::vector<fake::Input> options;  // from the title, back to it
        int row_y;                         // where the options draw the row's value
        std::vector<std::string> row_shown;
        const char* after;
    } cases[] = {
        {"2x in the options, the window dragged back to 1x", "scale=1\n", {f1, down, right, dragged_to_1x, escape},
         124, {"1x", "1x", "2x", "1x"}, "scale=1\noptions_seen=1\n"},
        {"full screen in the options, F11 back to a window", "fullscreen=0\n",
         {f1, down, down, right, f11_to_a_window, escape}, 152, {"オフ", "オフ", "オフ", "オン", "オフ"},
         "fullscreen=0\noptions_seen=1\n"},
        // A first start's scale is the display's choice, not yet the player's.
        {"no file: 2x in the options, dragged back to 1x", nullptr, {f1, down, right, dragged_to_1x, escape}, 124,
         {"1x", "1x", "2x", "1x"}, "options_seen=1\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start_with_settings(config, c.before);
        fake::state().inputs = c.options;
        // After the options close, the same run goes on from the title to Quit, which lets
        // run_game return and the settings be compared.
        fake::state().inputs.insert(fake::state().inputs.end(), quit.begin(), quit.end());
        EXPECT_EQ(run_game(), 0);
        std::vector<std::string> shown;
        // Picks the value of one row out of all the texts drawn, by its place: values stand at x
        // 280 and row_y names the row.
        for (const fake::Call& call : fake::calls_of(Op::text))
            if (call.x == 280 && call.y == c.row_y)
                shown.push_back(call.text);
        EXPECT_EQ(shown, c.row_shown);
        std::string saved;
        {
            std::ifstream in(path);
            saved.assign(std::istreambuf_iterator<char>(in), {});
        }
        EXPECT_EQ(saved, c.after);

        // The next start opens as the player left the window.
        SetUp();
        // The folder is set again without being emptied, because this second run has to read the
        // file the first one saved.
        fake::state().config_folder = config.string();
        // Cleared so that the 1 expected below is set by this run and not left from before it.
        fake::state().window_scale = 0;
        fake::state().inputs = quit;
        // The -1 marks that no frame has been seen; the pair is filled at the first frame and left
        // alone afterwards.
        std::pair<int, int> opened{0, -1};
        fake::state().on_present = [&] {
            if (opened.second == -1)
                opened = {fake::state().window_scale, fake::state().windowed};
        };
        EXPECT_EQ(run_game(), 0);
        // 1x and in a window for all three rows, whether the file names the scale or, as in the
        // last row, leaves it to the display.
        EXPECT_EQ(opened, std::make_pair(1, 1));
    }
    std::filesystem::remove_all(config);
}

// No inputs are queued because the title is never reached. A platform that did not start is not
// shut down either, so there must be no shutdown call.
TEST_F(Game, FailedInitialisationGivesMinusOneAndLoadsNothing)
{
    fake::state().initialise_fails = true;
    EXPECT_EQ(run_game(), -1);
    EXPECT_TRUE(fake::calls_of(Op::load_picture).empty());
    EXPECT_TRUE(fake::calls_of(Op::shutdown).empty());
}

// A file without a scale of the player's is a first start: the platform chooses the scale
// for the display (0); a scale named in it is asked for as it stands.
TEST_F(Game, OnlyAScaleNamedInTheSettingsIsAskedFor)
{
    const std::filesystem::path config =
        std::filesystem::temp_directory_path() / ("orvandel-game-first-scale-" + std::to_string(getpid()));
    std::filesystem::create_directories(config);
    // A scale that is not a number counts as none given and asks for 0. The last row begins with
    // the UTF-8 byte order mark, which must not hide the key that follows it.
    const struct {
        const char* settings;  // nullptr: no file
        int asked;
    } cases[] = {
        {nullptr, 0}, {"", 0}, {"language=en\nfullscreen=1\n", 0}, {"scale=banana\n", 0},
        {"scale=2\n", 2}, {"scale=1\n", 1}, {"# kept\nscale=3\nlanguage=ja\n", 3}, {"\xEF\xBB\xBFscale=2\n", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings ? c.settings : "(no file)");
        SetUp();
        // The row without a file needs it gone; removing a file that is not there is no error.
        std::filesystem::remove(config / "settings.txt");
        if (c.settings)
            std::ofstream(config / "settings.txt") << c.settings;
        fake::state().config_folder = config.string();
        // A value none of the rows expects, so the number seen at the first frame must have been
        // set by the game. asked begins at -1 as well, to mark that no frame has come yet.
        fake::state().window_scale = -1;
        fake::state().display_scale = 0;  // chooses nothing, so what was asked for shows
        fake::state().inputs = {{key_down}, {key_down}, {key_down}, {key_enter}};
        int asked = -1;
        fake::state().on_present = [&] {
            if (asked == -1)
                asked = fake::state().window_scale;
        };
        EXPECT_EQ(run_game(), 0);
        EXPECT_EQ(asked, c.asked);
    }
    std::filesystem::remove_all(config);
}

}

namespace {

// A file to stand for stdout or stderr, in the temporary folder (tmpfile() wants to write
// into the drive's root on Windows).
std::filesystem::path scratch_path(const char* name)
{
    // The name is the same on each call within one process, so a case can open the file and later
    // remove it by the same name.
    return std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(getpid()));
}

// What a stream holds, from its start.
std::string stream_text(std::FILE* stream)
{
    // Moving to the start is also what allows a stream that was just written to be read. The
    // character is held in an int so that EOF differs from every byte.
    std::rewind(stream);
    std::string text;
    for (int c = std::fgetc(stream); c != EOF; c = std::fgetc(stream))
        text += static_cast<char>(c);
    return text;
}

}

// Options that ask for two different mazes are a mistake, refused with the usage like any
// other; the same maze asked for twice is still that maze, and a code that is no maze's
// is said and the game starts.
TEST_F(Game, OptionsAskingForTwoDifferentMazesAreRefused)
{
    // A maze of another course and seed, as a valid code that differs from 439-RSB.
    const std::string other = maze_code_text(1, 4242);
    // A result of 2 is the refusal with the usage; options_start_game lets the game go on. 439-RSC
    // differs in its last letter and is no maze's code: alone it is reported and the game starts
    // fresh, but beside --daily it still counts as asking for something else. 439rsb is the same
    // maze as 439-RSB, since case and dash make no difference.
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        int code;
        MazeKind asked;  // when the game starts
        const char* said;  // part of stderr; "" : nothing
    } cases[] = {
        {"a code", {"--maze", "439-RSB"}, options_start_game, MazeKind::code, ""},
        {"the day's maze", {"--daily"}, options_start_game, MazeKind::daily, ""},
        {"a code, then the day's", {"--maze", "439-RSB", "--daily"}, 2, MazeKind::fresh,
         "'--maze 439-RSB' and '--daily' ask for two different mazes"},
        {"the day's, then a code", {"--daily", "--maze=439-RSB"}, 2, MazeKind::fresh,
         "'--daily' and '--maze 439-RSB' ask for two different mazes"},
        {"two codes", {"--maze", "439-RSB", "--maze", other}, 2, MazeKind::fresh, "ask for two different mazes"},
        {"no maze's code, then the day's", {"--maze", "439-RSC", "--daily"}, 2, MazeKind::fresh,
         "ask for two different mazes"},
        {"one code typed twice", {"--maze", "439-RSB", "--maze", "439rsb"}, options_start_game, MazeKind::code, ""},
        {"the day's twice", {"--daily", "--daily"}, options_start_game, MazeKind::daily, ""},
        {"no maze's code", {"--maze", "439-RSC"}, options_start_game, MazeKind::fresh, "is no maze's code"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first argument is the program's own name, as in a real argv.
        std::vector<std::string> arguments = {"orvandel"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        // Holds pointers into the strings of arguments, so that vector must not grow or change
        // once these are taken.
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        // Opened for writing and reading, because the messages are written by handle_options and
        // read back by stream_text.
        std::FILE* out = std::fopen(scratch_path("orvandel-options-out").string().c_str(), "w+");
        std::FILE* err = std::fopen(scratch_path("orvandel-options-err").string().c_str(), "w+");
        ASSERT_TRUE(out && err);
        EXPECT_EQ(handle_options(static_cast<int>(argv.size()), argv.data(), out, err), c.code);
        const std::string said = stream_text(err);
        EXPECT_EQ(stream_text(out), "");
        // An empty expectation means that nothing may be written at all, not that anything will
        // do.
        if (*c.said) {
            EXPECT_NE(said.find(c.said), std::string::npos) << said;
        } else {
            EXPECT_EQ(said, "");
        }
        // The usage has to appear exactly when the options are refused; a bad code that is merely
        // reported must not bring it up.
        EXPECT_EQ(said.find("Usage: orvandel") != std::string::npos, c.code == 2) << said;
        if (c.code == options_start_game) {
            // Each call has to start from no choice: the last row expects fresh although the row
            // before it asked for the day's maze.
            EXPECT_EQ(maze_option().kind, c.asked);
        }
        std::fclose(out);
        std::fclose(err);
    }
    std::filesystem::remove(scratch_path("orvandel-options-out"));
    std::filesystem::remove(scratch_path("orvandel-options-err"));
}

// --daily takes the course players count, 1 to 3, joined or apart, or none (chosen in the
// game); a course that is none of those is said and the choice is left to the game.
TEST_F(Game, TheDaysMazeOfACourseOrChosenInTheGame)
{
    // Players count courses from 1 and the program from 0, so --daily 1 gives course 0 and
    // --daily=3 gives 2; -1 means that none was chosen. The word after --daily is a course only if
    // it is not itself an option, as the row with --language shows.
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        int code;
        std::int32_t course;
        const char* said;
    } cases[] = {
        {"none", {"--daily"}, options_start_game, -1, ""},
        {"course 1, apart", {"--daily", "1"}, options_start_game, 0, ""},
        {"course 3, joined", {"--daily=3"}, options_start_game, 2, ""},
        {"before another option", {"--daily", "--language", "en"}, options_start_game, -1, ""},
        {"no such course", {"--daily", "4"}, options_start_game, -1, "no course '4'"},
        {"not a number", {"--daily=hard"}, options_start_game, -1, "no course 'hard'"},
        {"two courses", {"--daily", "1", "--daily", "2"}, 2, -1, "'--daily 1' and '--daily 2' ask for two"},
        {"the same course twice", {"--daily=2", "--daily", "2"}, options_start_game, 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> arguments = {"orvandel"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        std::FILE* out = std::fopen(scratch_path("orvandel-options-out").string().c_str(), "w+");
        std::FILE* err = std::fopen(scratch_path("orvandel-options-err").string().c_str(), "w+");
        ASSERT_TRUE(out && err);
        EXPECT_EQ(handle_options(static_cast<int>(argv.size()), argv.data(), out, err), c.code);
        const std::string said = stream_text(err);
        if (*c.said) {
            EXPECT_NE(said.find(c.said), std::string::npos) << said;
        } else {
            EXPECT_EQ(said, "");
        }
        // After a refusal the game does not start, so the choice is not looked at.
        if (c.code == options_start_game) {
            EXPECT_EQ(maze_option().kind, MazeKind::daily);
            EXPECT_EQ(maze_option().course, c.course);
            // With course 0, 1 or 2 the maze is ready to be played; with -1 the player still has
            // to choose one in the game.
            EXPECT_EQ(maze_waiting(maze_option()), c.course >= 0) << "a course given is played at once";
        }
        std::fclose(out);
        std::fclose(err);
    }
    std::filesystem::remove(scratch_path("orvandel-options-out"));
    std::filesystem::remove(scratch_path("orvandel-options-err"));
}

// A shared run is checked before the game starts: one that can be raced asks for its maze
// with the run; one that cannot is said, asks for nothing (a code asked for stays), and its
// page comes before the title.
TEST_F(Game, ARunIsCheckedBeforeItIsRaced)
{
    set_random_source(nullptr, nullptr);
    // The run and the code are for the same maze, course 0 with seed 777, so giving both is no
    // contradiction; other is a different maze.
    const std::string good = solved_run_text(0, 777);
    const std::string code = maze_code_text(0, 777);
    const std::string other = maze_code_text(1, 4242);
    std::string changed = good;
    // One character becomes another letter, A to B or anything else to A. The text keeps its
    // length, so it must be refused as edited and not as cut short.
    changed[12] = changed[12] == 'A' ? 'B' : 'A';
    // The good run is read, loses its last move and is turned into text again. That text is well
    // formed in itself, so the missing goal shows up when the moves are followed and not when the
    // text is read.
    RunRecording short_of_goal;
    ASSERT_EQ(read_run_text(good, short_of_goal), RunProblem::fine);
    short_of_goal.moves.pop_back();
    // asked is what remains to be played and refused is why the run was turned down. In the row
    // with another code, the run is refused as belonging to a different maze, but that code is
    // still asked for, so the kind stays MazeKind::code.
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        MazeKind asked;
        RunProblem refused;
    } cases[] = {
        {"a run", {"--race", good}, MazeKind::code, RunProblem::fine},
        {"its code and the run", {"--maze", code, "--race=" + good}, MazeKind::code, RunProblem::fine},
        {"another code and the run", {"--maze", other, "--race", good}, MazeKind::code, RunProblem::other_maze},
        {"cut short", {"--race", good.substr(0, good.size() / 2)}, MazeKind::fresh, RunProblem::cut_short},
        {"changed", {"--race", changed}, MazeKind::fresh, RunProblem::edited},
        {"a code given as a run", {"--race", code}, MazeKind::fresh, RunProblem::not_a_run},
        {"faster than its frames", {"--race", solved_run_text(0, 777, 15)}, MazeKind::fresh, RunProblem::too_fast},
        {"short of the goal", {"--race", run_text(short_of_goal)}, MazeKind::fresh, RunProblem::no_goal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> arguments = {"orvandel"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        std::FILE* err = std::fopen(scratch_path("orvandel-race-err").string().c_str(), "w+");
        ASSERT_TRUE(err);
        // A run that cannot be raced is not a usage mistake: every row starts the game, and the
        // reason is kept in race_refusal.
        EXPECT_EQ(handle_options(static_cast<int>(argv.size()), argv.data(), stdout, err), options_start_game);
        const std::string said = stream_text(err);
        std::fclose(err);
        EXPECT_EQ(race_refusal(), c.refused);
        EXPECT_EQ(maze_option().kind, c.asked);
        if (c.refused == RunProblem::fine) {
            EXPECT_EQ(said, "");
            // The seed has to be in both places: in the run to be raced and in the maze to be
            // played.
            EXPECT_EQ(maze_option().race.seed, 777u);
            EXPECT_EQ(maze_option().seed, 777u);
        } else {
            // RunProblem::fine has no text, so the texts start one number later than the problems:
            // cut_short is found at index 2, as further down.
            const std::string why = english_texts.run_problems[static_cast<int>(c.refused) - 1];
            EXPECT_NE(said.find(why), std::string::npos) << said;
            // -1 marks that there is no run to race, also when the maze of a code is still asked
            // for.
            EXPECT_EQ(maze_option().race.course, -1);
        }
    }
    std::filesystem::remove(scratch_path("orvandel-race-err"));

    // The refusal's page, then the title.
    SetUp();
    // The first Enter leaves the refusal's page. Up from the first title entry goes round to Quit,
    // and the second Enter confirms it, so the run ends.
    fake::state().inputs = {{key_enter}, {key_up}, {key_enter}};
    EXPECT_EQ(run_game("en", MazeChoice{}, RunProblem::cut_short), 0);
    const std::vector<std::string> t = fake::texts();
    // Texts are recorded in the order they are drawn, so comparing the two places found tells
    // which page came first.
    const auto said = std::find(t.begin(), t.end(), std::string(english_texts.run_problems[2]));
    const auto title = std::find(t.begin(), t.end(), std::string(english_texts.title_entries[0]));
    EXPECT_NE(said, t.end());
    EXPECT_NE(std::find(t.begin(), t.end(), std::string(english_texts.race_refused)), t.end());
    EXPECT_LT(said, title) << "before the title";
    // The keypad's Enter leaves the refusal as Enter does.
    SetUp();
    // If this key did not leave the page, the title would never be drawn and its first entry would
    // be missing from the texts.
    fake::state().inputs = {{key_numpad_enter}, {key_up}, {key_enter}};
    EXPECT_EQ(run_game("en", MazeChoice{}, RunProblem::cut_short), 0);
    const std::vector<std::string> after = fake::texts();
    EXPECT_NE(std::find(after.begin(), after.end(), std::string(english_texts.title_entries[0])), after.end());
    // These runs were in English, and the fixture does not put the language back.
    language = Language::japanese;
    set_random_source(nullptr, nullptr);
}
