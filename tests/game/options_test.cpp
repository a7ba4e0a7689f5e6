// The options screen over the fake platform: its rows, their ends, the controls page with
// its swaps and defaults, and every change applied and saved at once.
#include "core/assets.h"
#include "core/controls.h"
#include "core/language.h"
#include "core/maze_choice.h"
#include "core/maze_code.h"
#include "core/player_settings.h"
#include "core/quit.h"
#include "core/settings.h"
#include "fake_platform.h"
#include "maze_support.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/text.h"
#include "screens/key_names.h"
#include "screens/options_screen.h"
#include "screens/texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

using fake::Input;

namespace {

// The maze the options gave back.
MazeChoice asked;

constexpr int key_w = 0x11;
constexpr int key_q = 0x10;
constexpr int key_space = 0x39;

// The DirectInput scan code of a letter or digit key, as a player types a code.
int scan_code_of(char c)
{
    for (int code = 1; code < 256; ++code)
        if (key_name(code) == std::string(1, c))
            return code;
    return 0;
}

struct Options : ::testing::Test {
    std::string folder;

    void SetUp() override
    {
        fake::reset();
        quit_requested = 0;
        player_settings = Settings{};  // the system's language, which is Japanese here
        player_settings.scale = 1;     // as start-up leaves it, chosen for the display
        fake::state().system_language = "ja_JP.UTF-8";
        language = Language::japanese;
        load_assets();
        folder = (std::filesystem::temp_directory_path() / ("orvandel-options-" + std::to_string(getpid()))).string();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        fake::state().config_folder = folder;
        fake::state().largest_scale = 3;
    }
    void TearDown() override
    {
        std::filesystem::remove_all(folder);
        // What a case bound or asked for would reach the screens tested after.
        player_settings = Settings{};
        asked = MazeChoice{};
        playing_maze = MazeChoice{};
    }

    // The options run over the inputs, then Escape.
    void run(std::vector<Input> inputs)
    {
        inputs.push_back({key_escape});
        fake::state().inputs = inputs;
        asked = run_options_screen();
    }
};

Input down{key_down};
Input up{key_up};
Input left{key_left};
Input right{key_right};
Input enter{key_enter};

TEST_F(Options, RowsChangeWithinTheirEndsAndApplyAtOnce)
{
    struct Case {
        const char* name;
        std::vector<Input> inputs;
        std::function<bool(const Settings&, const fake::State&)> holds;
    };
    const Case cases[] = {
        {"language: Right goes to Japanese", {right},
         [](const Settings& s, const fake::State& f) { return s.language == "ja" && f.text_language == "ja"; }},
        {"language: Left goes round to English", {left},
         [](const Settings& s, const fake::State& f) { return s.language == "en" && f.text_language == "en"; }},
        {"language: three Rights come back to the system's", {right, right, right},
         [](const Settings& s, const fake::State& f) { return s.language == "auto" && f.text_language == "ja"; }},
        {"language: confirm goes round too, for a joypad", {enter},
         [](const Settings& s, const fake::State&) { return s.language == "ja"; }},
        {"scale stops at the largest that fits", {down, right, right, right, right},
         [](const Settings& s, const fake::State& f) { return s.scale == 3 && f.window_scale == 3; }},
        {"scale stops at 1", {down, left, left},
         [](const Settings& s, const fake::State& f) { return s.scale == 1 && f.window_scale == 1; }},
        {"full screen on", {down, down, right},
         [](const Settings& s, const fake::State& f) { return s.fullscreen == 1 && f.windowed == 0; }},
        {"fill on and off again", {down, down, down, right, left},
         [](const Settings& s, const fake::State& f) { return s.fill == 0 && f.fill_screen == 0; }},
        {"music volume stops at 0", {down, down, down, down, left, left, left, left, left, left, left, left, left, left, left, left},
         [](const Settings& s, const fake::State& f) { return s.music_volume == 0 && f.music_volume == 0; }},
        {"effects volume stops at 10", {down, down, down, down, down, right},
         [](const Settings& s, const fake::State& f) { return s.effects_volume == 10 && f.effects_volume == 10; }},
        {"effects volume down by one", {down, down, down, down, down, left},
         [](const Settings& s, const fake::State& f) { return s.effects_volume == 9 && f.effects_volume == 9; }},
        {"the joypad alone: down, right, then button 1 goes round", {{-1, pad_down}, {-1, pad_right}, {-1, pad_button_1}},
         [](const Settings& s, const fake::State& f) { return s.scale == 3 && f.window_scale == 3; }},
        {"up at the top stays on the language", {up, left},
         [](const Settings& s, const fake::State&) { return s.language == "en"; }},
        {"ghosts off", {down, down, down, down, down, down, down, down, down, down, right},
         [](const Settings& s, const fake::State&) { return s.ghosts == 0; }},
        {"the timer on every maze, on the last row", {down, down, down, down, down, down, down, down, down, down, down, down, right},
         [](const Settings& s, const fake::State&) { return s.race_timer == 2 && s.ghosts == 1; }},
        {"the timer goes round to none with Left", {down, down, down, down, down, down, down, down, down, down, down, left},
         [](const Settings& s, const fake::State&) { return s.race_timer == 0; }},
        {"the timer goes round with confirm", {down, down, down, down, down, down, down, down, down, down, down, enter, enter},
         [](const Settings& s, const fake::State&) { return s.race_timer == 0; }},
        {"ghosts off and on again with confirm", {down, down, down, down, down, down, down, down, down, down, enter, enter},
         [](const Settings& s, const fake::State&) { return s.ghosts == 1 && s.language == "auto"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        run(c.inputs);
        EXPECT_TRUE(c.holds(player_settings, fake::state()));
        EXPECT_EQ(player_settings.options_seen, 1);
        // Saved at once: the file says what the game now has.
        const Settings saved = parse_settings(read_settings_file().text);
        EXPECT_EQ(saved.language, player_settings.language);
        EXPECT_EQ(saved.music_volume, player_settings.music_volume);
        EXPECT_EQ(saved.effects_volume, player_settings.effects_volume);
        // The scale start-up chose (1 here) is no choice of the player's until changed.
        EXPECT_EQ(saved.scale, player_settings.scale == 1 ? 0 : player_settings.scale);
        EXPECT_EQ(saved.fill, player_settings.fill);
        EXPECT_EQ(saved.ghosts, player_settings.ghosts);
        EXPECT_EQ(saved.options_seen, 1);
        TearDown();
    }
}

// A file that names no fill fills in a page and keeps whole steps on a desktop: the row
// shows what the window does, and turning it over writes the one line.
TEST_F(Options, TheFillRowStartsAtThePlatformsDefault)
{
    const struct {
        const char* port;
        int fills_by_default;
        int shown;
        const char* written;
    } cases[] = {
        {"desktop", 0, 0, "options_seen=1\nfill=1\n"},
        {"page", 1, 1, "options_seen=1\nfill=0\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.port);
        SetUp();
        fake::state().fills_by_default = c.fills_by_default;
        start_player_settings(nullptr);
        EXPECT_EQ(player_settings.fill, c.shown);
        EXPECT_EQ(fake::state().fill_screen, c.shown) << "applied at start";
        run({down, down, down, right});
        // Where the options draw the fill row's value.
        const int value_x = 280, fill_y = 96 + 28 * 3;
        std::vector<std::string> values;
        for (const fake::Call& call : fake::calls_of(fake::Op::text))
            if (call.x == value_x && call.y == fill_y)
                values.push_back(call.text);
        ASSERT_GE(values.size(), 2u);
        EXPECT_EQ(values.front(), screen_texts().off_on[c.shown]) << "the row as the options open";
        EXPECT_EQ(values.back(), screen_texts().off_on[1 - c.shown]) << "and once turned over";
        EXPECT_EQ(fake::state().fill_screen, 1 - c.shown);
        EXPECT_EQ(read_settings_file().text, c.written);
        TearDown();
    }
}

// The controls page is the seventh row; its rows are the seven keys, the three buttons,
// then restoring the defaults.
std::vector<Input> to_controls(int row)
{
    std::vector<Input> in(6, down);
    in.push_back(enter);
    in.insert(in.end(), static_cast<std::size_t>(row), down);
    return in;
}

TEST_F(Options, BindingAKeySwapsWithTheControlThatHadIt)
{
    // Up to W, then Down to W: Up takes Down's old key.
    std::vector<Input> in = to_controls(control_up);
    in.insert(in.end(), {enter, {key_w}, down, enter, {key_w}, {key_escape}});
    run(in);
    EXPECT_EQ(player_settings.key_down, key_w);
    EXPECT_EQ(player_settings.key_up, key_down) << "Down's old key";
    EXPECT_EQ(parse_settings(read_settings_file().text).key_down, key_w);
}

TEST_F(Options, JoypadButtonsBindAndSwapAmongThemselves)
{
    // Pad cancel (the ninth row) to button 1: pad confirm takes button 2.
    std::vector<Input> in = to_controls(control_count + 1);
    in.insert(in.end(), {enter, {-1, pad_button_1}, {key_escape}});
    run(in);
    EXPECT_EQ(player_settings.pad_cancel, 1);
    EXPECT_EQ(player_settings.pad_confirm, 2);
    EXPECT_EQ(player_settings.pad_pause, 8);
}

TEST_F(Options, EscapeKeepsTheOldKeyAndF1IsNeverTaken)
{
    struct Case {
        const char* name;
        int control;
        int pressed;
        int expected;
    };
    const Case cases[] = {
        {"Escape on the Up row", control_up, key_escape, key_up},
        {"F1 on the Up row", control_up, key_f1, key_up},
        {"Escape on the cancel row is the key asked for", control_cancel, key_escape, key_escape},
        {"a joypad button on a key row", control_up, -1, key_up},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        player_settings.key_cancel = key_q;
        std::vector<Input> in = to_controls(c.control);
        in.insert(in.end(), {enter, {c.pressed, c.pressed == -1 ? pad_button_1 : 0}, {key_escape}});
        run(in);
        EXPECT_EQ(key_of_control(player_settings, c.control), c.expected);
        TearDown();
    }
}

TEST_F(Options, ArrowsEnterAndEscapeAlwaysWorkAndDefaultsCanBeRestored)
{
    // Every key moved away from the arrows, Enter and Escape: the player still reaches the
    // restore row with the arrows and Enter, and leaves with Escape.
    player_settings.key_up = key_w;
    player_settings.key_down = 0x1F;
    player_settings.key_left = 0x1E;
    player_settings.key_right = 0x20;
    player_settings.key_confirm = key_space;
    player_settings.key_cancel = key_q;
    player_settings.key_pause = 0x2C;
    player_settings.pad_confirm = 4;
    player_settings.music_volume = 3;
    std::vector<Input> in = to_controls(control_count + 3);
    in.push_back(enter);
    in.push_back({key_escape});
    run(in);
    Settings defaults;
    for (int control = 0; control < control_count; ++control)
        EXPECT_EQ(key_of_control(player_settings, control), key_of_control(defaults, control))
                << control;
    EXPECT_EQ(player_settings.pad_confirm, 1);
    EXPECT_EQ(player_settings.music_volume, 3) << "the other choices stay";
    EXPECT_EQ(fake::state().next_input, fake::state().inputs.size()) << "Escape left both pages";
    EXPECT_EQ(quit_requested, 0);
}

// The help page names every key and button that does something, in both languages, the
// pause's Start apart from the options' Start; every line stays on the parchment.
TEST_F(Options, TheHelpPageNamesEveryKeyAndButtonOnTheParchment)
{
    for (const Language shown : {Language::japanese, Language::english}) {
        SetUp();
        language = shown;
        // Down to the help row, then Enter opens it and Enter leaves it.
        run({down, down, down, down, down, down, down, enter, enter});
        const Texts& texts = screen_texts();
        std::vector<std::string> lines;
        for (const fake::Call& c : fake::calls_of(fake::Op::text))
            if (c.y >= 96) {
                lines.push_back(c.text);
                EXPECT_LE(c.y + 18, 444) << c.text;
                EXPECT_LE(c.x + fake::width_of(c.text), 448) << c.text;
            }
        for (const char* line : texts.help_lines)
            EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
        const std::string pause = std::string(texts.control_names[control_pause]) + ": P, " +
                format_value(texts.button_name, 8);
        EXPECT_NE(std::find(lines.begin(), lines.end(), pause), lines.end()) << pause;
        const std::string all = [&] {
            std::string joined;
            for (const char* line : texts.help_lines)
                joined += line;
            return joined;
        }();
        for (const char* key : {"F1", "F2", "C", "M", "F11", "START"})
            EXPECT_NE(all.find(key), std::string::npos) << key;
    }
    language = Language::japanese;
}

// The platform presses the keys as bound (the page's touch controls): it is told each change
// the controls page makes, swaps and defaults included.
TEST_F(Options, ThePlatformIsToldTheKeysAsBound)
{
    struct Case {
        const char* name;
        std::vector<Input> inputs;
        std::vector<int> told;  // up, down, left, right, confirm, cancel, pause
    };
    std::vector<Input> swap = to_controls(control_up);
    swap.insert(swap.end(), {enter, {key_w}, down, enter, {key_w}, {key_escape}});
    std::vector<Input> confirm = to_controls(control_confirm);
    confirm.insert(confirm.end(), {enter, {key_space}, {key_escape}});
    std::vector<Input> restore = to_controls(control_count + 3);
    restore.insert(restore.end(), {enter, {key_escape}});
    const Case cases[] = {
        {"Up to W, then Down to W", swap, {key_down, key_w, key_left, key_right, key_enter, key_q, key_p}},
        {"confirm to Space", confirm, {key_up, key_down, key_left, key_right, key_space, key_q, key_p}},
        {"the defaults restored", restore, {key_up, key_down, key_left, key_right, key_enter, key_escape, key_p}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        player_settings.key_cancel = key_q;  // so that restoring the defaults changes a key
        run(c.inputs);
        EXPECT_EQ(fake::state().bound_keys, c.told);
        TearDown();
    }
}

// The rows that start a maze: a code typed on its page (with keys, or letter by letter with
// the arrows), and the day's maze of a course. A code that is no maze's says so and changes
// nothing.
TEST_F(Options, CodesAndTheDaysMazeAreAskedFor)
{
    const std::string code = maze_code_text(2, 77);  // "XXX-XXX"
    std::vector<Input> typed;
    for (const char c : code)
        if (c != '-')
            typed.push_back({scan_code_of(c), 0, false, std::string(1, c)});
    struct Case {
        const char* name;
        std::vector<Input> inputs;
        MazeKind kind;
        std::int32_t course;
        bool refused;
    };
    std::vector<Input> to_code(8, down);
    to_code.push_back(enter);
    std::vector<Input> good = to_code;
    good.insert(good.end(), typed.begin(), typed.end());
    good.push_back(enter);
    std::vector<Input> bad = to_code;
    bad.insert(bad.end(), typed.begin(), typed.end());
    bad.push_back(up);  // one letter changed: the check refuses it
    bad.push_back(enter);
    bad.push_back({key_escape});
    std::vector<Input> daily(9, down);
    daily.insert(daily.end(), {right, enter});
    const Case cases[] = {
        {"a typed code", good, MazeKind::code, 2, false},
        {"a code one letter off", bad, MazeKind::fresh, -1, true},
        {"the day's maze of the intermediate course", daily, MazeKind::daily, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        asked = MazeChoice{};
        fake::state().inputs = c.inputs;
        fake::state().inputs.push_back({key_escape});
        asked = run_options_screen();
        EXPECT_EQ(asked.kind, c.kind);
        EXPECT_EQ(asked.course, c.course);
        if (c.kind == MazeKind::code) {
            EXPECT_EQ(asked.seed, 77u);
        }
        if (c.kind == MazeKind::daily) {
            EXPECT_EQ(asked.date.size(), 10u);
        }
        const std::vector<std::string> t = fake::texts();
        EXPECT_EQ(std::find(t.begin(), t.end(), "そのコードの迷路はありません") != t.end(), c.refused);
        TearDown();
    }
}

// Ctrl+V on the code page races the run a pasted share line, link or run text carries, at
// once; one that cannot be raced is said there and nothing is asked for.
TEST_F(Options, APastedRunIsRacedOrRefusedOnTheCodePage)
{
    set_random_source(nullptr, nullptr);
    const std::string run = maze_test::solved_run_text(1, 555);
    const std::string code = maze_code_text(1, 555);
    const struct {
        const char* name;
        std::string clipboard;
        bool raced;
        const char* said;
    } cases[] = {
        {"a share line", "ORVANDEL 2026-12-18 Intermediate 1:02.3 " + code + " " + run, true, nullptr},
        {"a link", "https://orvandel.example.org/?maze=" + code + "&run=" + run, true, nullptr},
        {"a run alone", run + "\n", true, nullptr},
        {"a run cut short", "ORVANDEL " + code + " " + run.substr(0, run.size() - 9), false,
         "途中で切れた記録です。全部コピーを"},
        {"nothing of ours", "hello", false, "プレイの記録ではありません"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        fake::state().clipboard = c.clipboard;
        // Control held from the start: nothing before the V minds it.
        fake::state().held = {key_left_ctrl};
        std::vector<Input> inputs(8, down);
        inputs.push_back(enter);
        inputs.push_back({key_v});
        inputs.push_back({key_escape});
        inputs.push_back({key_escape});
        fake::state().inputs = inputs;
        const MazeChoice asked = run_options_screen();
        EXPECT_EQ(asked.kind, c.raced ? MazeKind::code : MazeKind::fresh);
        EXPECT_EQ(asked.race.course, c.raced ? 1 : -1);
        if (c.raced) {
            EXPECT_EQ(asked.seed, 555u);
            EXPECT_EQ(run_text(asked.race), run);
        }
        const std::vector<std::string> t = fake::texts();
        if (c.said) {
            EXPECT_NE(std::find(t.begin(), t.end(), c.said), t.end());
        }
        TearDown();
    }
    set_random_source(nullptr, nullptr);
}

// A key as a player types a letter with it: where it sits (a DirectInput scan code) and what
// it types in the player's layout.
Input typing(int key, const char* text) { return {key, 0, false, text}; }

// Letters come from what the keys type, not from where the keys sit: on a German keyboard
// Y and Z trade places, on a French one most letters move and the US M key types a comma.
// Lower case counts; what is no letter or digit is passed over.
TEST_F(Options, ACodeIsTypedAsTheKeyboardsLayoutTypesIt)
{
    ASSERT_EQ(maze_code_text(0, 320), "YMR-SZP");
    const Input y = typing(scan_code_of('Y'), "y");
    const Input m = typing(scan_code_of('M'), "m");
    const Input r = typing(scan_code_of('R'), "r");
    const Input s = typing(scan_code_of('S'), "s");
    const Input z = typing(scan_code_of('Z'), "z");
    const Input p = typing(scan_code_of('P'), "p");
    struct Case {
        const char* name;
        int up_key;  // bound to Move up, when not 0
        std::vector<Input> typed;  // after the page opens, its Enter included
    };
    const Case cases[] = {
        {"US, in lower case", 0, {y, m, r, s, z, p, enter}},
        {"German: Y and Z from each other's places, a dash and an umlaut passed over", 0,
         {typing(scan_code_of('Z'), "Y"), typing(scan_code_of('M'), "M"), typing(scan_code_of('R'), "R"),
          typing(0x35, "-"), typing(0x1A, "\xc3\xbc"), typing(scan_code_of('S'), "S"),
          typing(scan_code_of('Y'), "Z"), typing(scan_code_of('P'), "P"), enter}},
        {"French: M beside L, Z on the US W, the US M key a comma", 0,
         {y, typing(0x32, ","), typing(0x27, "m"), r, s, typing(scan_code_of('W'), "z"), p, enter}},
        {"a letter bound to Move up types and moves nothing", scan_code_of('P'), {y, m, r, s, z, p, enter}},
        {"Enter confirms with a letter typed while another key was held", 0,
         {y, m, r, s, z, typing(key_enter, "p")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        if (c.up_key)
            bind_key(player_settings, control_up, c.up_key);
        std::vector<Input> in(8, down);
        in.push_back(enter);
        in.insert(in.end(), c.typed.begin(), c.typed.end());
        fake::state().inputs = in;
        bool typing_on_the_page = false;
        fake::state().on_present = [&] { typing_on_the_page = typing_on_the_page || fake::state().typing; };
        asked = run_options_screen();
        fake::state().on_present = nullptr;
        EXPECT_EQ(asked.kind, MazeKind::code);
        EXPECT_EQ(asked.course, 0);
        EXPECT_EQ(asked.seed, 320u);
        EXPECT_TRUE(typing_on_the_page);
        EXPECT_FALSE(fake::state().typing) << "off once the page is left";
        TearDown();
    }
}

// The options' own keys (arrows, Enter, Escape) keep their meaning whatever is bound to
// them, on the options, the controls page and the code page: a binding never locks the
// player out of the row that undoes it.
TEST_F(Options, TheOwnKeysOutrankTheBindingsOnThem)
{
    // The code page starts from the maze last played, here "YMR-SZP": Up then Down on its
    // last letter leave the code as it was.
    ASSERT_EQ(maze_code_text(0, 320), "YMR-SZP");
    std::vector<Input> up_and_down(8, down);
    up_and_down.insert(up_and_down.end(), {enter, left, up, down, enter});
    std::vector<Input> restore = to_controls(control_count + 3);
    restore.insert(restore.end(), {enter, {key_escape}});
    struct Case {
        const char* name;
        int control;
        int key;
        std::vector<Input> inputs;
        std::function<bool()> holds;
    };
    const Case cases[] = {
        {"Move up on the Down arrow: Down reaches the restore row", control_up, key_down, restore,
         [] { return player_settings.key_up == key_up && player_settings.key_down == key_down; }},
        {"Move left on the Right arrow: Right still raises the scale", control_left, key_right, {down, right},
         [] { return player_settings.scale == 2; }},
        {"Cancel on Enter, so Confirm on Escape: Enter confirms, Escape leaves", control_cancel, key_enter,
         {enter, {key_escape}, right},
         [] { return player_settings.language == "ja" && fake::state().next_input == 2; }},
        {"Move up on the Down arrow: Down steps a code's letter down", control_up, key_down, up_and_down,
         [] { return asked.kind == MazeKind::code && asked.seed == 320u; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        playing_maze = MazeChoice{MazeKind::code, 0, 320, "", {}};
        bind_key(player_settings, c.control, c.key);
        ASSERT_EQ(key_of_control(player_settings, c.control), c.key);
        run(c.inputs);
        EXPECT_TRUE(c.holds());
        TearDown();
    }
}

}
