#include "app/game.h"
#include "app/journey.h"
#include "app/menu_state.h"
#include "core/assets.h"
#include "core/controls.h"
#include "core/language.h"
#include "core/maze_choice.h"
#include "core/maze_code.h"
#include "core/quit.h"
#include "core/run_text.h"
#include "fake_platform.h"
#include "maze_support.h"
#include "platform/input.h"
#include "platform/text.h"
#include "record_files.h"
#include "records/best_runs.h"
#include "records/best_times.h"
#include "records/clear_counters.h"
#include "records/daily_history.h"
#include "screens/texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>


using fake::Input;
using fake::Op;
using namespace maze_test;

namespace {

// The maze waiting for the journey, as the command line or the options leave it.
MazeChoice asked;

constexpr int direction_keys[4] = {key_up, key_right, key_down, key_left};

// What the player does in each maze run of a journey, in order.
enum class Plan { solve,
                  cancel,
                  close_mid_run,
                  close_in_goal_pause };

// Drives whole journeys: course selection by scripted inputs, each maze run by held keys
// that walk the shortest path to the goal (or cancel, or close the window).
struct Journey : InTempFolder {
    std::vector<Plan> runs;
    std::size_t run_index = 0;
    std::size_t run_frames = 0;  // presents of the current maze run
    std::vector<int> path;
    std::vector<std::int64_t> run_start_us;  // clear of each run's first frame
    std::size_t away_at_frame = 0;           // the player leaves the run open at this frame
    std::int64_t away_us = 0;                // for this long
    std::size_t ghost_draws = 0;             // see-through walkers drawn in maze frames

    void SetUp() override
    {
        InTempFolder::SetUp();
        fake::reset();
        quit_requested = 0;
        title_cursor = 0;
        selected_course = 0;
        maze_seeded = true;
        asked = MazeChoice{};
        load_assets();
        runs.clear();
        away_at_frame = 0;
        away_us = 0;
        run_index = 0;
        run_frames = 0;
        run_start_us.clear();
        ghost_draws = 0;
        fake::State& s = fake::state();
        s.on_present = [this]() { on_present(); };
        s.key_hook = [this](int code) { return held(code); };
    }

    void TearDown() override
    {
        language = Language::japanese;
        player_settings.ghosts = 1;
        set_random_source(nullptr, nullptr);
        InTempFolder::TearDown();
    }

    Plan current() const { return run_index < runs.size() ? runs[run_index] : Plan::cancel; }

    void on_present()
    {
        fake::State& s = fake::state();
        auto clear = std::find_if(s.calls.rbegin(), s.calls.rend(), [](const fake::Call& c) { return c.op == Op::clear; });
        const bool course_frame = std::any_of(s.calls.rbegin(), clear, [](const fake::Call& c) {
            return c.op == Op::draw_stretched && c.handle == course_picture;
        });
        const bool maze_frame = std::any_of(s.calls.rbegin(), clear, [](const fake::Call& c) {
            return c.op == Op::draw && c.handle == floor_tile;
        });
        if (course_frame) {
            if (run_frames > 0)
                ++run_index;
            run_frames = 0;
            // Nothing draws between this frame and the run's generator: rewind the draws
            // so that the next maze is one whose path is known.
            const int side = 30 * selected_course + 31;
            path = path_to_goal(grid_for_seed(side, 1234 + static_cast<unsigned>(run_index)), side);
        }
        if (maze_frame) {
            if (run_frames == 0)
                run_start_us.push_back(clear->time_us);
            ++run_frames;
            ghost_draws += static_cast<std::size_t>(
                    std::count_if(s.calls.rbegin(), clear, [](const fake::Call& c) { return c.op == Op::draw_faded; }));
            // Keep memory small: a run presents hundreds of frames of 842 pictures.
            s.calls.erase(std::remove_if(s.calls.begin(), s.calls.end(),
                                         [](const fake::Call& c) { return c.op == Op::draw || c.op == Op::draw_faded; }),
                          s.calls.end());
            if (current() == Plan::close_mid_run && run_frames == 10)
                s.window_open = false;
            if (away_at_frame > 0 && run_frames == away_at_frame)
                s.now_us += away_us;
        }
    }

    int held(int code)
    {
        if (run_frames == 0)
            return 0;
        switch (current()) {
        case Plan::cancel:
            return code == key_escape;
        case Plan::close_mid_run:
            return 0;
        case Plan::solve:
        case Plan::close_in_goal_pause: {
            // One step is taken every fourth frame, from the first.
            const std::size_t step = (run_frames - 1) / 4;
            if (step >= path.size())
                return 0;
            if (current() == Plan::close_in_goal_pause && step + 1 == path.size())
                fake::state().close_at_us = fake::state().now_us + 40000;  // in the 512 ms pause
            return code == direction_keys[path[step]];
        }
        }
        return 0;
    }

    bool congratulated() const
    {
        const std::vector<std::string> t = fake::texts();
        return std::find(t.begin(), t.end(), "おめでとうございます。") != t.end();
    }
};

TEST_F(Journey, EndsInFourWays)
{
    struct Case {
        const char* name;
        int start;
        std::vector<Input> inputs;
        std::vector<Plan> runs;
        int course_after;
        int clears;
        std::uint8_t quit;
    };
    const Case cases[] = {
        {"cancel in course selection", 0, {{key_down}, {key_escape}}, {}, 1, 0, 0},
        {"a cleared run", 0, {{key_enter}, {key_enter}}, {Plan::solve}, 0, 1, 0},
        {"a run closed before the goal", 1, {{key_enter}}, {Plan::close_mid_run}, 1, 0, 255},
        {"a cancelled run, then back to selection and cancel", 2, {{key_enter}, {key_up}, {key_escape}}, {Plan::cancel}, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        start_case();
        selected_course = c.start;
        runs = c.runs;
        fake::state().inputs = c.inputs;
        run_journey(asked);
        EXPECT_EQ(selected_course, c.course_after);
        EXPECT_EQ(read_clear_count(c.course_after), c.clears);
        EXPECT_EQ(quit_requested, c.quit);
        EXPECT_EQ(congratulated(), c.clears == 1);
        EXPECT_EQ(run_start_us.size(), c.runs.size());
        EXPECT_EQ(fake::state().next_input, c.inputs.size()) << "every scripted input was used";
    }
}

// The clear is on disk from the goal frame on, through the pauses that follow: a page
// reloaded or a tab closed meanwhile does not lose it.
TEST_F(Journey, AClearIsStoredBeforeThePausesAfterTheGoal)
{
    start_case();
    runs = {Plan::solve};
    fake::State& s = fake::state();
    s.inputs = {{key_enter}, {key_enter}};
    std::vector<int> counts_in_pauses;
    s.on_sleep = [&] {
        // After the goal's sound in the maze, before the congratulation.
        const bool goal_sound = !run_start_us.empty() && std::any_of(s.calls.begin(), s.calls.end(), [&](const fake::Call& c) {
            return c.op == Op::play_sound && c.handle == select_sound && c.time_us >= run_start_us.back();
        });
        if (goal_sound && !congratulated())
            counts_in_pauses.push_back(read_clear_count(0));
    };
    run_journey(asked);
    ASSERT_GE(counts_in_pauses.size(), 100u) << "the pauses after the goal sleep";
    EXPECT_EQ(std::count(counts_in_pauses.begin(), counts_in_pauses.end(), 1),
              static_cast<std::ptrdiff_t>(counts_in_pauses.size()))
        << "the clear is counted before the first pause";
    EXPECT_TRUE(congratulated());
}

// A clear that could not be stored is not shown as stored: the congratulation says so in
// one more line, and stderr says why.
TEST_F(Journey, AClearThatCannotBeSavedIsToldToThePlayer)
{
    const std::string not_saved = "ただし、記録を保存できませんでした。";
    struct Case {
        const char* name;
        std::function<void()> setup;
        bool full_disk;
        bool saved;
    };
    const Case cases[] = {
        {"saved", [] {}, false, true},
        {"save_data is a regular file", [] { put_file("save_data", "not a folder"); }, false, false},
        {"the record is a folder",
         [] {
             ASSERT_TRUE(std::filesystem::create_directory("save_data"));
             ASSERT_TRUE(std::filesystem::create_directory("save_data/level_1_times.txt"));
         },
         false, false},
        {"the disk is full", [] {}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        start_case();
        c.setup();
        runs = {Plan::solve};
        fake::state().inputs = {{key_enter}, {key_enter}};
        testing::internal::CaptureStderr();
        if (c.full_disk)
            with_writes_failing("save_data/level_1_times.txt", [] {
                run_journey(asked);
                return true;
            });
        else
            run_journey(asked);
        const std::string errors = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(congratulated());
        const std::vector<fake::Call> texts = fake::calls_of(Op::text);
        const auto line = std::find_if(texts.begin(), texts.end(), [&](const fake::Call& t) { return t.text == not_saved; });
        EXPECT_EQ(line != texts.end(), !c.saved);
        if (line != texts.end()) {
            EXPECT_EQ((std::vector<int>{line->x, line->y}), (std::vector<int>{50, 260}));
            EXPECT_EQ(line->colour, make_colour(0, 0, 0));
        }
        EXPECT_EQ(read_clear_count(0), c.saved ? 1 : 0);
        if (c.saved) {
            EXPECT_EQ(errors, "");
        } else if (!c.full_disk) {
            // (With the file size limit, the capture of stderr, itself a file, stays empty.)
            // One line on the clear, first; the time kept beside it may have failed as well.
            EXPECT_EQ(errors.rfind("orvandel: ", 0), 0u) << errors;
            const std::string first = errors.substr(0, errors.find('\n'));
            EXPECT_NE(first.find("level_1_times.txt"), std::string::npos) << errors;
        }
    }
}

TEST_F(Journey, CancelInCourseSelectionReturnsAtOnce)
{
    fake::state().inputs = {{key_escape}};
    run_journey(asked);
    EXPECT_TRUE(fake::calls_of(Op::sleep).empty());
    EXPECT_TRUE(fake::calls_of(Op::play_music).empty());
    EXPECT_EQ(fake::sounds(), std::vector<int>{cancel_sound});
}

TEST_F(Journey, CancelledRunsThenOneClearCountOneClear)
{
    selected_course = 1;
    runs = {Plan::cancel, Plan::cancel, Plan::solve};
    fake::state().inputs = {{key_enter}, {key_enter}, {key_enter}, {key_enter}};
    run_journey(asked);
    EXPECT_EQ(read_clear_count(1), 1);
    EXPECT_EQ(read_clear_count(0), 0);
    EXPECT_EQ(read_clear_count(2), 0);
    EXPECT_EQ(file_bytes("save_data/level_2_times.txt").size(), 2u);
    EXPECT_EQ(selected_course, 1);
    // Each selection after a run opens on the course just played.
    for (const fake::Call& c : fake::calls_of(Op::text)) {
        if (c.colour == make_colour(200, 100, 100) && c.x == 38) {
            EXPECT_EQ(c.text, "中級");
        }
    }
    // The second line of the congratulation carries the course's award.
    const std::vector<std::string> t = fake::texts();
    EXPECT_NE(std::find(t.begin(), t.end(), "ケスバライトを8個獲得しました。"), t.end());
}

TEST_F(Journey, MusicPlaysFromTheFirstPauseToTheSecondForEveryRun)
{
    runs = {Plan::cancel, Plan::solve};
    fake::state().inputs = {{key_enter}, {key_enter}, {key_enter}};
    run_journey(asked);
    const std::vector<fake::Call> plays = fake::calls_of(Op::play_music);
    const std::vector<fake::Call> stops = fake::calls_of(Op::stop_music);
    const std::vector<fake::Call> waits = fake::calls_of(Op::wait_for_input);
    ASSERT_EQ(plays.size(), 2u);
    ASSERT_EQ(stops.size(), 2u);
    ASSERT_EQ(run_start_us.size(), 2u);
    for (std::size_t run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        EXPECT_EQ(plays[run].text, "sounds\\music\\loop_16.wav");
        // Confirmed in course selection, 1024 ms of stillness, then the music and the maze.
        const std::int64_t confirmed = waits[run].time_us;
        EXPECT_GE(plays[run].time_us - confirmed, 1024000);
        EXPECT_LT(plays[run].time_us - confirmed, 1030000);
        EXPECT_LE(plays[run].time_us, run_start_us[run]);
        // Stopped when the run returns, then another 1024 ms before anything is drawn.
        EXPECT_LT(stops[run].time_us, waits[run + 1].time_us);
        const fake::Call next_clear = *std::find_if(fake::state().calls.begin(), fake::state().calls.end(),
                                                    [&](const fake::Call& c) { return c.op == Op::clear && c.time_us > stops[run].time_us; });
        EXPECT_GE(next_clear.time_us - stops[run].time_us, 1024000);
    }
    EXPECT_FALSE(fake::state().music_playing);
}

TEST_F(Journey, MissingMusicChangesNothingButTheSound)
{
    fake::state().missing.insert("sounds\\music\\loop_16.wav");
    runs = {Plan::cancel, Plan::solve};
    fake::state().inputs = {{key_enter}, {key_enter}, {key_enter}};
    run_journey(asked);
    EXPECT_EQ(read_clear_count(0), 1);
    EXPECT_TRUE(congratulated());
    EXPECT_EQ(fake::calls_of(Op::stop_music).size(), 2u);
}

// Closing the window anywhere in a journey ends the program with 0; only a run that
// reached the goal is counted.
TEST_F(Journey, ClosingTheWindowEndsTheProgram)
{
    struct Case {
        const char* name;
        std::vector<Input> inputs;  // title first, then course selection, congratulation
        std::vector<Plan> runs;
        int clears;
        std::size_t maze_runs;
    };
    const Case cases[] = {
        {"during course selection", {{key_down}, {key_enter}, {0, 0, true}}, {Plan::solve}, 0, 0},
        {"mid-run", {{key_down}, {key_enter}, {key_enter}}, {Plan::close_mid_run}, 0, 1},
        {"in the goal pause", {{key_down}, {key_enter}, {key_enter}}, {Plan::close_in_goal_pause}, 1, 1},
        {"during the congratulation", {{key_down}, {key_enter}, {key_enter}, {0, 0, true}}, {Plan::solve}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        start_case();
        runs = c.runs;
        fake::state().inputs = c.inputs;
        EXPECT_EQ(run_game(), 0);
        EXPECT_EQ(read_clear_count(0), c.clears);
        EXPECT_EQ(run_start_us.size(), c.maze_runs);
        EXPECT_EQ(title_cursor, 1);
        EXPECT_EQ(fake::state().calls.back().op, Op::shutdown);
        EXPECT_FALSE(fake::state().music_playing);
        if (c.maze_runs == 0) {
            // The closed selection still counts as a confirm: both pauses, music, no run drawn.
            EXPECT_EQ(fake::calls_of(Op::play_music).size(), 1u);
            EXPECT_EQ(fake::calls_of(Op::stop_music).size(), 1u);
        }
        EXPECT_EQ(fake::state().next_input, c.inputs.size());
    }
}

TEST_F(Journey, TitleReopensOnTheEntryThatLedAway)
{
    // Journey (cancelled at once), then the quit entry from where the title reopened.
    fake::state().inputs = {{key_down}, {key_enter}, {key_escape}, {key_down}, {key_down}, {key_enter}};
    EXPECT_EQ(run_game(), 0);
    std::vector<std::string> highlights;
    for (const fake::Call& c : fake::calls_of(Op::text))
        if (c.colour == make_colour(200, 100, 100) && c.x == 195)
            highlights.push_back(c.text);
    EXPECT_EQ(highlights, (std::vector<std::string>{"プロローグ", "旅に出る", "旅に出る", "成績照会", "終了"}));
}

// A maze asked for by its code: no course selection, the code's seed, the code and the
// time on the congratulation, a share line C copies, and the time kept beside the records.
TEST_F(Journey, ACodesMazeIsPlayedAtOnceAndItsResultShared)
{
    start_case();
    script() = Script();
    std::int32_t course = -1;
    std::uint32_t seed = 0;
    ASSERT_TRUE(read_maze_code(maze_code_text(1, 4242), course, seed));
    asked = MazeChoice{MazeKind::code, course, seed, "", {}};
    // The course picture never shows, so the known maze is rewound here.
    path = path_to_goal(grid_for_seed(61, 99), 61);
    runs = {Plan::solve};
    fake::state().inputs = {{key_c}, {key_enter}};
    run_journey(asked);
    EXPECT_EQ(selected_course, 1);
    EXPECT_EQ(read_clear_count(1), 1);
    ASSERT_FALSE(script().seeds.empty());
    EXPECT_EQ(script().seeds.front(), 4242u) << "the run was seeded with the code's seed";
    const std::vector<std::string> t = fake::texts();
    const std::string code = maze_code_text(1, 4242);
    EXPECT_NE(std::find(t.begin(), t.end(), "コード: " + code), t.end());
    // The result, then the run to race: a text on the desktop, with every step walked.
    const std::string& copied = fake::state().clipboard;
    EXPECT_EQ(copied.rfind("ORVANDEL ", 0), 0u) << copied;
    EXPECT_NE(copied.find(" 中級 "), std::string::npos) << copied;
    const std::size_t run_at = copied.find(" " + code + " r1");
    ASSERT_NE(run_at, std::string::npos) << copied;
    RunRecording shared;
    ASSERT_EQ(read_run_text(copied.substr(run_at + code.size() + 2), shared), RunProblem::fine) << copied;
    EXPECT_EQ(shared.seed, 4242u);
    EXPECT_EQ(shared.course, 1);
    EXPECT_EQ(shared.moves.size(), path.size());
    // Drawn from its start.
    EXPECT_NE(std::find_if(t.begin(), t.end(), [&](const std::string& line) { return copied.rfind(line, 0) == 0 && line.find(code) != std::string::npos; }), t.end());
    EXPECT_NE(std::find(t.begin(), t.end(), "結果をコピーしました"), t.end());
    EXPECT_GT(read_best_times(playing_maze.date).course_ms[1], 0);
    EXPECT_EQ(asked.kind, MazeKind::fresh) << "taken by the run";
}

// M on the clear shows the whole maze of the run just played, every cell it walked marked.
TEST_F(Journey, TheClearShowsTheWholeMazeWithTheWayJustWalked)
{
    start_case();
    asked = MazeChoice{MazeKind::code, 1, 4242, "", {}};
    path = path_to_goal(grid_for_seed(61, 99), 61);
    const std::string grid = grid_for_seed(61, 99);
    runs = {Plan::solve};
    // The whole maze makes its grid again from the seed; the tests' generator is rewound
    // for it once the congratulation shows.
    bool rewound = false;
    fake::state().on_present = [&]() {
        on_present();
        if (!rewound && congratulated()) {
            (void)grid_for_seed(61, 99);
            rewound = true;
        }
    };
    fake::state().inputs = {{key_m}, {key_escape}, {key_enter}};
    run_journey(asked);
    ASSERT_EQ(read_clear_count(1), 1);
    // The first frame of many fills: the maze frames before it have one, the timer's box.
    std::vector<fake::Call> fills;
    for (std::size_t n = 0; fills.size() <= 1 && !fake::frame(n).empty(); ++n) {
        fills.clear();
        for (const fake::Call& c : fake::frame(n))
            if (c.op == Op::fill)
                fills.push_back(c);
    }
    ASSERT_GT(fills.size(), 1u) << "no whole maze shown";
    // The 61 x 61 course at 7 px a cell from (26, 26); the last fill over a point is its colour.
    const auto colour_at = [&](int row, int col) {
        const int x = 26 + 7 * col + 3, y = 26 + 7 * row + 3;
        std::uint32_t colour = 1;
        for (const fake::Call& c : fills)
            if (x >= c.x && x < c.x + c.x2 && y >= c.y && y < c.y + c.y2)
                colour = c.colour;
        return colour;
    };
    const std::uint32_t walked = colour_at(1, 1);
    EXPECT_NE(walked, colour_at(0, 0)) << "the way walked stands out from the walls";
    int row = 1, col = 1;
    std::size_t marked = 0;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        row += row_steps[path[i]];
        col += col_steps[path[i]];
        marked += colour_at(row, col) == walked;
    }
    EXPECT_EQ(marked, path.size() - 1) << "every cell walked but the goal";
    std::size_t floor_marked = 0;
    for (int r = 0; r < 61; ++r)
        for (int c = 0; c < 61; ++c)
            floor_marked += at(grid, 61, r, c) == '0' && colour_at(r, c) == walked;
    EXPECT_EQ(floor_marked, path.size()) << "and no other cell";
}

// Runs of the default game get a maze of their own each, with a code but nothing to share.
TEST_F(Journey, EveryRunIsSeededAfreshAndShowsItsCode)
{
    start_case();
    script() = Script();
    runs = {Plan::cancel, Plan::solve};
    fake::state().inputs = {{key_enter}, {key_enter}, {key_enter}};
    run_journey(asked);
    // The two runs' seeds, then perhaps the record writer's own.
    ASSERT_GE(script().seeds.size(), 2u);
    EXPECT_NE(script().seeds[0], script().seeds[1]);
    EXPECT_LT(script().seeds[1], maze_seed_limit);
    const std::vector<std::string> t = fake::texts();
    EXPECT_NE(std::find(t.begin(), t.end(), "コード: " + maze_code_text(0, script().seeds[1])), t.end());
    EXPECT_TRUE(std::none_of(t.begin(), t.end(), [](const std::string& line) { return line.rfind("ORVANDEL ", 0) == 0; }));
}

// The run's time from a drawn "m:ss.t", in ms; -1 when it is none.
std::int64_t drawn_ms(const std::string& text)
{
    long long minutes = 0;
    int seconds = 0;
    int tenths = 0;
    if (std::sscanf(text.c_str(), "%lld:%d.%d", &minutes, &seconds, &tenths) != 3)
        return -1;
    return (minutes * 60 + seconds) * 1000 + tenths * 100;
}

// A run left open past 2^31 ms (24.8 days) keeps its time: shown whole on the clear, inside
// the screen, and kept as the course's best.
TEST_F(Journey, ARunLeftOpenForWeeksKeepsItsTime)
{
    start_case();
    runs = {Plan::solve};
    away_at_frame = 20;
    away_us = 25LL * 24 * 3600 * 1000000;
    fake::state().inputs = {{key_enter}, {key_enter}};
    run_journey(asked);
    ASSERT_TRUE(congratulated());
    const std::vector<fake::Call> texts = fake::calls_of(Op::text);
    const auto time = std::find_if(texts.begin(), texts.end(), [](const fake::Call& t) {
        return t.text.rfind("タイム ", 0) == 0;
    });
    ASSERT_NE(time, texts.end());
    const std::int64_t shown = drawn_ms(time->text.substr(std::string("タイム ").size()));
    EXPECT_GE(shown, away_us / 1000) << time->text;
    EXPECT_LT(shown, away_us / 1000 + 60000) << time->text;
    EXPECT_LE(time->x + fake::width_of(time->text), 480) << time->text;
    const std::int64_t kept = read_best_times(playing_maze.date).course_ms[0];
    EXPECT_GE(kept, shown);
    EXPECT_LT(kept, shown + 100);
}

// A day's maze cleared goes into the history under the day it was chosen on, after the
// clear and its time; a code's maze does not. A history that cannot be written costs
// neither the clear nor the time.
TEST_F(Journey, ADaysClearGoesIntoTheHistoryAfterTheClearAndItsTime)
{
    const struct {
        const char* name;
        MazeKind kind;
        bool history_a_folder;
        std::size_t results;
    } cases[] = {
        {"the day's maze", MazeKind::daily, false, 1},
        {"a code's maze", MazeKind::code, false, 0},
        {"the day's maze, its history a folder", MazeKind::daily, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        start_case();
        if (c.history_a_folder) {
            ASSERT_TRUE(std::filesystem::create_directories("save_data/daily_history.txt"));
        }
        asked = c.kind == MazeKind::code ? MazeChoice{MazeKind::code, 1, 4242, "", {}}
                                         : daily_maze(1, static_cast<std::int64_t>(std::time(nullptr)));
        const std::string day = asked.date;
        path = path_to_goal(grid_for_seed(61, 99), 61);
        runs = {Plan::solve};
        fake::state().inputs = {{key_enter}};
        testing::internal::CaptureStderr();
        run_journey(asked);
        const std::string said = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(congratulated());
        EXPECT_EQ(read_clear_count(1), 1);
        const std::vector<DailyResult> history = read_daily_history();
        ASSERT_EQ(history.size(), c.results);
        if (c.results) {
            EXPECT_EQ(history[0].date, day);
            EXPECT_EQ(history[0].course, 1);
            EXPECT_EQ(history[0].ms, read_best_of(playing_maze));
        }
        if (c.history_a_folder) {
            EXPECT_NE(said.find("day's result was not kept"), std::string::npos) << said;
            EXPECT_GT(read_best_of(playing_maze), 0) << "the time was kept all the same";
        }
    }
}

// The timer stands over a code's and the day's maze unless the player turned it off, and
// over every maze when asked; the journey's fresh mazes keep the plain view by default. It
// starts at nought and shows the best to beat.
TEST_F(Journey, TheTimerStandsOverTheMazesWhoseTimesArePlayedFor)
{
    const struct {
        const char* name;
        MazeKind kind;
        int race_timer;
        bool shown;
    } cases[] = {
        {"a fresh maze, by default", MazeKind::fresh, 1, false},
        {"a code's maze, by default", MazeKind::code, 1, true},
        {"the day's maze, by default", MazeKind::daily, 1, true},
        {"a code's maze, turned off", MazeKind::code, 0, false},
        {"a fresh maze, on every maze", MazeKind::fresh, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        start_case();
        player_settings.race_timer = c.race_timer;
        std::filesystem::create_directory("save_data");
        put_file("save_data/best_times.txt", scrambled("0 83400\ncode " + maze_code_text(0, 4242) + " 61200\n"));
        if (c.kind == MazeKind::code)
            asked = MazeChoice{MazeKind::code, 0, 4242, "", {}};
        else if (c.kind == MazeKind::daily)
            asked = daily_maze(0, static_cast<std::int64_t>(std::time(nullptr)));
        runs = {Plan::cancel};
        fake::state().inputs = c.kind == MazeKind::fresh ? std::vector<Input>{{key_enter}, {key_escape}}
                                                         : std::vector<Input>{{key_escape}};
        run_journey(asked);
        player_settings.race_timer = 1;
        ASSERT_GT(run_start_us.size(), 0u) << "no maze was played";
        // The first maze frame's timer: its labels at the top left, each time a character at a time.
        std::string time;
        std::string best;
        bool labelled = false;
        bool past_first = false;
        for (const fake::Call& call : fake::state().calls) {
            if (call.op == Op::present && labelled)
                past_first = true;
            if (call.op != Op::text || past_first)
                continue;
            labelled = labelled || (call.x == 8 && call.y == 6 && call.text == "タイム");
            if (call.y == 6 && call.x > 8)
                time += call.text;
            if (call.y == 20 && call.x > 8)
                best += call.text;
        }
        EXPECT_EQ(labelled, c.shown);
        if (c.shown) {
            EXPECT_EQ(time, "0:00.0");
            EXPECT_EQ(best, c.kind == MazeKind::code ? "1:01.2" : c.kind == MazeKind::fresh ? "1:23.4" : "-:--.-");
        }
    }
}

// With the clock past the year 9999 the day's maze has no date: its time is kept nowhere,
// least of all as the course's best, and the clear shows no best for it.
TEST_F(Journey, ADaysMazeWithoutADateKeepsNoTime)
{
    start_case();
    asked = daily_maze(1, 253402300800LL);  // 10000-01-01
    path = path_to_goal(grid_for_seed(61, 99), 61);
    runs = {Plan::solve};
    fake::state().inputs = {{key_enter}};
    testing::internal::CaptureStderr();
    run_journey(asked);
    testing::internal::GetCapturedStderr();
    ASSERT_TRUE(congratulated());
    EXPECT_EQ(read_best_times("").course_ms[1], -1) << "kept as the course's best";
    const std::vector<std::string> t = fake::texts();
    EXPECT_NE(std::find(t.begin(), t.end(), "最高 -:--.-"), t.end());
}

// A code's or the day's clear, in both languages, with and without the page's link: every
// line drawn fits in the 480 px screen, the share line is drawn whole over as many lines
// as it takes, and the best is that of what was played.
TEST_F(Journey, AClearsShareLineFitsTheScreenAndItsBestIsWhatWasPlayed)
{
    struct Case {
        const char* name;
        Language language;
        MazeKind kind;
        std::string page_address;
    };
    const Case cases[] = {
        {"a code, English", Language::english, MazeKind::code, ""},
        {"a code, Japanese", Language::japanese, MazeKind::code, ""},
        {"a code, English, with the page's link", Language::english, MazeKind::code,
         "https://orvandel.example.org/play/"},
        {"a code, Japanese, with the page's link", Language::japanese, MazeKind::code,
         "https://orvandel.example.org/play/"},
        {"the day's maze, English", Language::english, MazeKind::daily, ""},
        {"the day's maze, Japanese, with the page's link", Language::japanese, MazeKind::daily,
         "https://orvandel.example.org/play/"},
        {"a link longer than a line", Language::english, MazeKind::code,
         "https://orvandel.example.org/" + std::string(60, 'x') + "/index.html"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        start_case();
        language = c.language;
        const Texts& texts = screen_texts();
        fake::state().page_address = c.page_address;
        // A course's best the run cannot beat: the clear must not show it.
        std::filesystem::create_directory("save_data");
        put_file("save_data/best_times.txt", scrambled("1 1000\n"));
        if (c.kind == MazeKind::code)
            asked = MazeChoice{MazeKind::code, 1, 4242, "", {}};
        else
            asked = daily_maze(1, static_cast<std::int64_t>(std::time(nullptr)));
        path = path_to_goal(grid_for_seed(61, 99), 61);
        runs = {Plan::solve};
        fake::state().inputs = {{key_c}, {key_enter}};
        run_journey(asked);
        ASSERT_TRUE(fake::state().clipboard.rfind("ORVANDEL ", 0) == 0) << fake::state().clipboard;

        const std::vector<fake::Call> last = fake::frame(fake::calls_of(Op::present).size() - 1);
        std::string time;
        std::string best;
        std::string share;
        bool address_on_a_line = false;
        for (const fake::Call& call : last) {
            if (call.op != Op::text)
                continue;
            EXPECT_GE(call.x, 0) << call.text;
            EXPECT_LE(call.x + fake::width_of(call.text), 480) << call.text;
            if (call.text.rfind(std::string(texts.time_label) + " ", 0) == 0)
                time = call.text.substr(std::strlen(texts.time_label) + 1);
            if (call.text.rfind(std::string(texts.best_label) + " ", 0) == 0)
                best = call.text;
            if (call.y >= 360 && call.text != texts.copied)
                share += call.text;
            address_on_a_line = address_on_a_line || (!c.page_address.empty() && call.text.find(c.page_address) != std::string::npos);
        }
        std::string whole = fake::state().clipboard;
        whole.erase(std::remove(whole.begin(), whole.end(), ' '), whole.end());
        share.erase(std::remove(share.begin(), share.end(), ' '), share.end());
        // Drawn from its start, as far as four lines hold it; the run makes it longer.
        if (share.size() >= 3 && share.compare(share.size() - 3, 3, "...") == 0) {
            EXPECT_EQ(whole.rfind(share.substr(0, share.size() - 3), 0), 0u) << share;
        } else {
            EXPECT_EQ(share, whole) << "the share line drawn whole";
        }
        EXPECT_NE(fake::state().clipboard.find(c.page_address.empty() ? " r1" : "&run=r1"), std::string::npos)
                << fake::state().clipboard;
        if (!c.page_address.empty()) {
            EXPECT_NE(fake::state().clipboard.find(c.page_address), std::string::npos);
            // An address a line holds is not cut.
            if (fake::width_of(c.page_address) <= 420) {
                EXPECT_TRUE(address_on_a_line);
            }
        }
        ASSERT_NE(drawn_ms(time), -1) << time;
        EXPECT_EQ(best, std::string(texts.best_label) + " " + time + "  " + texts.new_best);
    }
}

// A code's maze whose best run is kept: that run walks beside the player and the clear says
// how the race went, and the faster of the two runs stays kept. The first run of a maze is
// kept as its best; with ghosts off nothing walks beside.
TEST_F(Journey, TheKeptRunOfACodesMazeWalksBesideAndTheClearTellsTheRace)
{
    const RunRecording fast{1, 4242, 1000, {{0, 2}, {4, 2}}};
    const struct {
        const char* name;
        bool kept_before;
        int ghosts;
        bool ghost;
    } cases[] = {
        {"a run kept", true, 1, true},
        {"a run kept, ghosts off", true, 0, false},
        {"no run kept yet", false, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        start_case();
        language = Language::english;
        player_settings.ghosts = c.ghosts;
        bool kept = false;
        if (c.kept_before) {
            ASSERT_EQ(keep_run(fast, kept), write_done);
        }
        asked = MazeChoice{MazeKind::code, 1, 4242, "", {}};
        path = path_to_goal(grid_for_seed(61, 99), 61);
        runs = {Plan::solve};
        fake::state().inputs = {{key_enter}};
        run_journey(asked);
        ASSERT_EQ(read_clear_count(1), 1);
        EXPECT_EQ(ghost_draws > 0, c.ghost) << ghost_draws;
        const std::vector<std::string> t = fake::texts();
        const bool told = std::any_of(t.begin(), t.end(), [](const std::string& line) { return line.rfind("Ghost ahead by ", 0) == 0; });
        EXPECT_EQ(told, c.ghost);
        RunRecording best;
        ASSERT_TRUE(read_best_run(1, 4242, best));
        if (c.kept_before) {
            EXPECT_EQ(run_text(best), run_text(fast)) << "the faster run stays";
        } else {
            EXPECT_EQ(best.moves.size(), path.size());
            EXPECT_GT(best.ms, 0);
        }
    }
}
}
