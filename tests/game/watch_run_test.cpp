// Watching a kept run: frame for frame as the run itself showed it, at its pace and four
// times as fast, held by the pause, left by cancel; opened from the records' second page.
#include "core/assets.h"
#include "core/controls.h"
#include "core/maze_code.h"
#include "core/quit.h"
#include "fake_platform.h"
#include "maze/maze_run.h"
#include "maze/run_replay.h"
#include "maze_support.h"
#include "platform/input.h"
#include "record_files.h"
#include "records/best_runs.h"
#include "screens/records_screen.h"
#include "core/time_text.h"
#include "screens/watch_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <set>
#include <string>
#include <vector>

using namespace maze_test;
using fake::Op;

namespace {

// What a test keeps of each presented frame; the draws are dropped as the run goes.
struct Shown {
    std::string maze;  // the maze view's draws: the same text is the same cells and walker
    std::int64_t clear_us = -1;
    std::vector<std::string> texts;
};

struct WatchRun : InTempFolder {
    std::vector<Shown> shown;
    std::function<std::set<int>(std::size_t)> keys;  // held while frame n is up

    void SetUp() override
    {
        InTempFolder::SetUp();
        fake::reset();
        quit_requested = 0;
        load_assets();
        set_random_source(nullptr, nullptr);
        fake::state().calls.clear();
        shown.clear();
        keys = nullptr;
        fake::State& s = fake::state();
        // The frame up is the one shown last.
        s.key_hook = [this](int code) { return keys && keys(shown.empty() ? 0 : shown.size() - 1).count(code) ? 1 : 0; };
        s.on_present = [this]() { keep_frame(); };
    }
    void TearDown() override
    {
        fake::state().key_hook = nullptr;
        fake::state().on_present = nullptr;
        InTempFolder::TearDown();
    }

    void keep_frame()
    {
        fake::State& s = fake::state();
        Shown frame;
        for (const fake::Call& c : s.calls) {
            if (c.op == Op::clear) {
                frame = Shown{};
                frame.clear_us = c.time_us;
            }
            if (c.op == Op::draw)
                frame.maze += std::to_string(c.handle) + "@" + std::to_string(c.x) + "," + std::to_string(c.y) + ";";
            if (c.op == Op::text)
                frame.texts.push_back(c.text);
        }
        shown.push_back(frame);
        s.calls.erase(std::remove_if(s.calls.begin(), s.calls.end(),
                                     [](const fake::Call& c) { return c.op != Op::play_sound && c.op != Op::wait_for_input; }),
                      s.calls.end());
    }
};

// A run of the course's maze at seed along its shortest way, gaps of four to six frames.
RunRecording known_run(std::int32_t course, std::uint32_t seed)
{
    const std::int32_t side = 30 * course + 31;
    std::string grid;
    {
        const OwnedMazeGrid owned = seeded_maze(course, seed);
        grid = block(owned.get(), side, side);
    }
    RunRecording run;
    run.course = course;
    run.seed = seed;
    std::uint32_t frame = 0;
    for (const int direction : path_to_goal(grid, side)) {
        run.moves.push_back({frame, static_cast<std::uint8_t>(direction)});
        frame += 4 + run.moves.size() % 3;
    }
    run.ms = shortest_run_ms(run.moves.back().frame + 1) + 1234;
    return run;
}

const RunRecording* listed = nullptr;

WalkerMove listed_move(std::int64_t frame)
{
    for (const RecordedMove& m : listed->moves)
        if (m.frame == frame)
            return static_cast<WalkerMove>(m.direction);
    return move_none;
}

// The maze view of every frame of the run as the maze run showed it, the goal frame last.
std::vector<std::string> played_frames(WatchRun& test, const RunRecording& run)
{
    listed = &run;
    random_seed(run.seed);
    maze_seeded = true;
    EXPECT_EQ(run_maze(run.course, nullptr, nullptr, false, listed_move), 0);
    std::vector<std::string> out;
    for (const Shown& s : test.shown)
        out.push_back(s.maze);
    test.shown.clear();
    fake::state().calls.clear();
    return out;
}

TEST_F(WatchRun, PlaysTheRunsFramesAtItsPaceFasterAndPausedThenLeaves)
{
    const RunRecording run = known_run(0, 4242);
    const std::vector<std::string> played = played_frames(*this, run);
    ASSERT_GT(played.size(), 100u);
    const std::size_t goal = played.size() - 1;
    // Which of the run's frames each watched frame shows, for keys held on given frames.
    struct Case {
        const char* name;
        std::set<std::size_t> enter, p;  // frames on which the key is held
        std::vector<std::size_t> (*expected)(std::size_t goal);
        const char* mark;  // at the line's right from frame first to the one before the last
        std::size_t first, last;
    };
    const Case cases[] = {
        {"normal speed", {}, {}, [](std::size_t g) {
             std::vector<std::size_t> out;
             for (std::size_t n = 0; n <= g; ++n)
                 out.push_back(n);
             return out;
         }, "", 0, 0},
        // Pressed on frame 1 (after its move), faster from frame 2 on.
        {"four times as fast from frame 2", {1}, {}, [](std::size_t g) {
             std::vector<std::size_t> out{0, 1};
             for (std::size_t n = 2; n < g; n += 4)
                 out.push_back(n);
             out.push_back(g);
             return out;
         }, "x4", 2, 0},
        // Held from frame 5 (six frames taken) to frame 20, which lets it go.
        {"paused from frame 5 to 20", {}, {5, 20}, [](std::size_t g) {
             std::vector<std::size_t> out{0, 1, 2, 3, 4, 5};
             out.insert(out.end(), 16, 6);
             for (std::size_t n = 7; n <= g; ++n)
                 out.push_back(n);
             return out;
         }, "一時停止", 6, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        fake::state().calls.clear();
        keys = [&](std::size_t n) {
            std::set<int> held;
            if (c.enter.count(n))
                held.insert(key_enter);
            if (c.p.count(n))
                held.insert(key_p);
            return held;
        };
        fake::state().inputs = {{key_escape}};
        fake::state().next_input = 0;
        EXPECT_EQ(watch_run(run), 0);
        keys = nullptr;
        const std::vector<std::size_t> want = c.expected(goal);
        ASSERT_EQ(shown.size(), want.size());
        for (std::size_t n = 0; n < want.size(); ++n)
            ASSERT_EQ(shown[n].maze, played[want[n]]) << "watched frame " << n << ", run frame " << want[n];
        // 60 frames a second on the millisecond clock, at any speed and while paused.
        for (std::size_t n = 1; n < shown.size(); ++n) {
            const std::int64_t ms = shown[n].clear_us / 1000 - shown[n - 1].clear_us / 1000;
            ASSERT_GE(ms, 16) << "frame " << n;
            ASSERT_LE(ms, 17) << "frame " << n;
        }
        // The run's time and the keys on every frame, the goal's line on the last one, and the
        // speed or the pause at the right while they hold.
        const std::size_t last = c.last ? c.last : shown.size() - 2;
        for (std::size_t n = 0; n < shown.size(); ++n) {
            const bool ended = n + 1 == shown.size();
            const bool marked = *c.mark && n >= c.first && n <= last;
            std::vector<std::string> line{time_text(run.ms),
                                          ended ? "ゴール! キーを押すと戻ります" : "ENTERで早送り Pで一時停止 ESCで戻る"};
            if (marked)
                line.push_back(c.mark);
            ASSERT_EQ(shown[n].texts, line) << "frame " << n;
        }
        EXPECT_EQ(fake::calls_of(Op::wait_for_input).size(), 1u) << "the goal waits for a key";
    }
}

TEST_F(WatchRun, CancelLeavesAtOnceAndAClosedWindowEndsIt)
{
    const RunRecording run = known_run(1, 77);
    const struct {
        const char* name;
        int key;          // held on frame 10, nothing else held
        bool close;       // the window closes on frame 10 instead
        int result;
        std::vector<int> sounds;
    } cases[] = {
        {"Escape", key_escape, false, 0, {cancel_sound}},
        {"the bound cancel key", key_backspace, false, 0, {cancel_sound}},
        {"window closed", 0, true, 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        fake::state().calls.clear();
        quit_requested = 0;
        fake::state().window_open = true;
        player_settings.key_cancel = key_backspace;
        keys = [&](std::size_t n) { return n == 10 && c.key ? std::set<int>{c.key} : std::set<int>{}; };
        fake::state().on_present = [&]() {
            keep_frame();
            if (c.close && shown.size() == 11)
                fake::state().window_open = false;
        };
        EXPECT_EQ(watch_run(run), c.result);
        EXPECT_EQ(shown.size(), 11u);
        EXPECT_EQ(fake::sounds(), c.sounds);
        EXPECT_TRUE(fake::calls_of(Op::wait_for_input).empty());
    }
    player_settings = Settings{};
}

// The records' second page opens the list on Down (the key, or the pad's, which the page's
// touch pad presses too): each course's fastest run and its run of today's maze, or that
// none is kept. A row not kept is refused; a kept one plays to its goal as it was walked;
// cancel goes back to the page.
TEST_F(WatchRun, TheRecordsSecondPageListsTheRunsKeptAndPlaysTheChosenOne)
{
    int year = 0, month = 0, day = 0;
    ASSERT_TRUE(utc_date_of(static_cast<std::int64_t>(std::time(nullptr)), year, month, day));
    const RunRecording fastest = known_run(0, 1234);
    const RunRecording daily = known_run(1, daily_seed(year, month, day, 1));
    bool kept = false;
    ASSERT_EQ(keep_run(fastest, kept), write_done);
    ASSERT_EQ(keep_run(daily, kept), write_done);
    const std::vector<std::string> played = played_frames(*this, daily);
    const struct {
        const char* name;
        fake::Input open;
    } cases[] = {{"Down", {key_down}}, {"the pad's down", {-1, pad_down}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        fake::reset();
        fake::state().on_present = [this]() { keep_frame(); };
        // To the list; down to the hardest course (none kept) and refused; down to today's
        // middle course, watched to its goal and left; back to the page, and out.
        fake::state().inputs = {{key_right}, c.open,      {key_down},   {key_down},   {key_enter}, {key_down},
                                {key_down},  {key_enter}, {key_escape}, {key_escape}, {key_escape}};
        show_records();
        EXPECT_EQ(fake::sounds(), (std::vector<int>{cursor_sound, select_sound, cursor_sound, cursor_sound, cancel_sound,
                                                    cursor_sound, cursor_sound, select_sound, cancel_sound, cancel_sound}));
        ASSERT_GE(shown.size(), 3u);
        EXPECT_NE(std::find(shown[1].texts.begin(), shown[1].texts.end(), "↓で最高のプレイを見る"), shown[1].texts.end());
        const std::vector<std::string> list{"プレイを見る",
                                            " 初級 最高 " + time_text(fastest.ms),
                                            " 中級 最高 " + time_text(daily.ms),
                                            " 上級 記録なし",
                                            " 今日の迷路 " + date_text(year, month, day),
                                            "   初級 記録なし",
                                            "   中級 " + time_text(daily.ms),
                                            "   上級 記録なし",
                                            "ENTERで見る ESCで戻る"};
        EXPECT_EQ(shown[2].texts, list);
        std::vector<std::string> watched;
        for (const Shown& frame : shown)
            if (!frame.maze.empty())
                watched.push_back(frame.maze);
        EXPECT_TRUE(watched == played) << watched.size() << " frames watched of " << played.size();
        // Back on the list, then on the page it was opened from.
        ASSERT_EQ(shown.size(), 2 + 6 + played.size() + 2);
        EXPECT_EQ(shown[shown.size() - 2].texts, list);
        EXPECT_EQ(shown.back().texts, shown[1].texts);
    }
}


// The list opens on the first row with a run: with only the hardest course's kept, Enter
// plays it at once. With none kept it opens on the first row and Enter is refused.
TEST_F(WatchRun, TheListOpensOnTheFirstRunKept)
{
    const RunRecording hardest = known_run(2, 99);
    const std::vector<std::string> played = played_frames(*this, hardest);
    for (const bool any_kept : {false, true}) {
        SCOPED_TRACE(any_kept ? "one run kept" : "none kept");
        if (any_kept) {
            bool kept = false;
            ASSERT_EQ(keep_run(hardest, kept), write_done);
        }
        shown.clear();
        fake::reset();
        fake::state().on_present = [this]() { keep_frame(); };
        fake::state().inputs = {{key_right}, {key_down}, {key_enter}, {key_escape}, {key_escape}, {key_escape}};
        show_records();
        std::size_t watched = 0;
        for (const Shown& frame : shown)
            watched += frame.maze.empty() ? 0 : 1;
        EXPECT_EQ(watched, any_kept ? played.size() : 0u);
        ASSERT_GE(fake::sounds().size(), 3u);
        EXPECT_EQ(fake::sounds()[2], any_kept ? select_sound : cancel_sound);
    }
}

}
