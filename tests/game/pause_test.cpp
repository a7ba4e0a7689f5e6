// The pause in a maze run: the pause key, the joypad's pause button or the window coming
// back after it was left opens the pause window over the run, which stands still until
// the player resumes or gives up.
#include "core/assets.h"
#include "core/controls.h"
#include "core/quit.h"
#include "fake_platform.h"
#include "maze/maze_run.h"
#include "maze_support.h"
#include "platform/input.h"
#include "screens/pause_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

using fake::Input;
using fake::Op;

namespace {

// The pause as the journey calls it, through a plain pointer; a maze asked for there is
// not followed here.
bool pause_menu(const std::function<void()>& draw_behind)
{
    MazeChoice asked;
    return run_pause_menu(draw_behind, asked);
}

bool has_text(const std::vector<fake::Call>& frame, const char* text)
{
    return std::any_of(frame.begin(), frame.end(), [&](const fake::Call& c) { return c.op == Op::text && c.text == text; });
}

// The draws of a frame, without the virtual times they were made at.
std::vector<std::string> draws(const std::vector<fake::Call>& frame)
{
    std::vector<std::string> out;
    for (const fake::Call& c : frame)
        out.push_back(std::to_string(static_cast<int>(c.op)) + " " + std::to_string(c.x) + "," + std::to_string(c.y) +
                      " " + std::to_string(c.handle) + " " + c.text);
    return out;
}

struct Pause : ::testing::Test {
    std::size_t presents = 0;
    std::function<std::set<int>()> held;  // keys held now
    std::vector<bool> music_held;         // at each present
    std::vector<bool> paused_frame;       // the pause window is in the frame

    void SetUp() override
    {
        fake::reset();
        quit_requested = 0;
        player_settings = Settings{};
        maze_test::use_engine(1);
        load_assets();
        fake::state().calls.clear();
    }
    void TearDown() override { set_random_source(nullptr, nullptr); }

    int run()
    {
        fake::State& s = fake::state();
        s.key_hook = [this](int code) { return held && held().count(code) ? 1 : 0; };
        s.on_present = [this]() {
            const std::vector<fake::Call> frame = fake::frame(presents++);
            paused_frame.push_back(has_text(frame, "一時停止"));
            music_held.push_back(fake::state().music_held);
        };
        const int result = run_maze(0, pause_menu);
        s.key_hook = nullptr;
        s.on_present = nullptr;
        return result;
    }

    std::size_t first_paused() const
    {
        return static_cast<std::size_t>(std::find(paused_frame.begin(), paused_frame.end(), true) - paused_frame.begin());
    }
};

TEST_F(Pause, HoldsTheWalkerAndTheMusicUntilResumed)
{
    // P from the fourth frame until the pause window shows; then Enter on Resume; then Escape
    // a few frames later ends the run.
    held = [this]() -> std::set<int> {
        if (presents >= 3 && first_paused() == paused_frame.size())
            return {key_p};
        if (first_paused() < paused_frame.size() && presents > first_paused() + 6)
            return {key_escape};
        return {};
    };
    fake::state().inputs = {{key_enter}};
    EXPECT_EQ(run(), -1);
    const std::size_t at = first_paused();
    ASSERT_LT(at, paused_frame.size());
    EXPECT_EQ(std::count(paused_frame.begin(), paused_frame.end(), true), 1) << "one menu frame, then Resume";
    EXPECT_TRUE(music_held[at]);
    EXPECT_FALSE(music_held.back());
    // The pause window stands over the frame the run stopped at; the frame after it is
    // that frame again: the walker did not move while paused.
    const std::vector<fake::Call> before = fake::frame(at - 1);
    const std::vector<fake::Call> paused = fake::frame(at);
    const std::vector<fake::Call> after = fake::frame(at + 1);
    EXPECT_EQ(draws(after), draws(before));
    const std::vector<std::string> paused_draws = draws(paused);
    ASSERT_GT(paused_draws.size(), before.size());
    const std::vector<std::string> under(paused_draws.begin(), paused_draws.begin() + static_cast<long>(before.size()));
    EXPECT_EQ(under, draws(before));
}

// The pause is a page the game adds: the keypad's Enter confirms there as Enter does.
TEST_F(Pause, TheKeypadsEnterResumesAsEnterDoes)
{
    held = [this]() -> std::set<int> {
        if (presents >= 3 && first_paused() == paused_frame.size())
            return {key_p};
        if (first_paused() < paused_frame.size() && presents > first_paused() + 6)
            return {key_escape};
        return {};
    };
    fake::state().inputs = {{key_numpad_enter}};
    EXPECT_EQ(run(), -1);
    EXPECT_EQ(std::count(paused_frame.begin(), paused_frame.end(), true), 1) << "one menu frame, then Resume";
    EXPECT_EQ(fake::sounds().front(), select_sound);
}

TEST_F(Pause, GivingUpIsTheCancelPath)
{
    held = [this]() -> std::set<int> { return presents == 2 ? std::set<int>{key_p} : std::set<int>{}; };
    fake::state().inputs = {{key_down}, {key_down}, {key_enter}};
    EXPECT_EQ(run(), -1);
    EXPECT_EQ(quit_requested, 0);
    // Two cursor moves, then the cancel's own sound, and no select sound for giving up.
    EXPECT_EQ(fake::sounds(), (std::vector<int>{cursor_sound, cursor_sound, cancel_sound}));
    // The last frame shown is the maze without the window; the music stays held until the
    // journey stops it.
    EXPECT_FALSE(paused_frame.back());
    EXPECT_TRUE(fake::state().music_held);
}

TEST_F(Pause, TheKeysThatCloseItNeitherCancelNorPauseAgain)
{
    // Escape closes the menu and is still held for a while: the run goes on.
    long long released_at = -1;
    held = [&]() -> std::set<int> {
        if (presents == 2)
            return {key_p};
        if (first_paused() < paused_frame.size() && released_at < 0) {
            if (presents == first_paused() + 1)
                released_at = fake::state().pumps + 5;
            return {key_escape};
        }
        if (released_at >= 0 && fake::state().pumps < released_at)
            return {key_escape};
        return {};
    };
    fake::state().inputs = {{key_escape}};
    fake::state().close_at_us = 3'000'000;
    EXPECT_EQ(run(), -1);
    EXPECT_NE(quit_requested, 0) << "the run went on until the window closed";
    EXPECT_EQ(std::count(paused_frame.begin(), paused_frame.end(), true), 1);
}

TEST_F(Pause, TheJoypadsPauseButtonAndComingBackToTheWindowPauseToo)
{
    struct Case {
        const char* name;
        bool by_pad;
    };
    for (const Case c : {Case{"joypad Start", true}, Case{"window left and back", false}}) {
        SCOPED_TRACE(c.name);
        SetUp();
        presents = 0;
        paused_frame.clear();
        music_held.clear();
        fake::state().pad_hook = [&]() { return c.by_pad && presents == 2 ? pad_start : 0; };
        held = [&]() -> std::set<int> {
            if (!c.by_pad && presents == 2)
                fake::state().away = true;
            return {};
        };
        fake::state().inputs = {{key_down}, {key_down}, {key_enter}};
        EXPECT_EQ(run(), -1);
        EXPECT_EQ(quit_requested, 0);
        EXPECT_EQ(std::count(paused_frame.begin(), paused_frame.end(), true), 3);
        fake::state().pad_hook = nullptr;
    }
}

TEST_F(Pause, APauseOfThreeSecondsAddsNothingToTheRunsTime)
{
    const std::string grid = maze_test::grid_for_seed(31, 7);
    const std::vector<int> path = maze_test::path_to_goal(grid, 31);
    constexpr int direction_keys[4] = {key_up, key_right, key_down, key_left};
    std::int64_t times[2] = {-1, -1};
    for (int paused : {0, 1}) {
        SetUp();
        maze_test::grid_for_seed(31, 7);  // the engine rewound: the run makes this grid
        presents = 0;
        std::size_t maze_frames = 0;
        fake::State& s = fake::state();
        s.key_hook = [&](int code) {
            const std::size_t step = maze_frames > 0 ? (maze_frames - 1) / 4 : 0;
            return step < path.size() && code == direction_keys[path[step]] ? 1 : 0;
        };
        s.on_present = [&]() {
            const std::vector<fake::Call> frame = fake::frame(presents++);
            if (has_text(frame, "一時停止")) {
                fake::state().now_us += 3'000'000;  // the player stays away three seconds
                return;
            }
            ++maze_frames;
            if (paused && maze_frames == 10)
                fake::state().away = true;
        };
        s.inputs = {{key_enter}};
        EXPECT_EQ(run_maze(0, pause_menu, &times[paused]), 0);
        s.key_hook = nullptr;
        s.on_present = nullptr;
        EXPECT_EQ(s.next_input, static_cast<std::size_t>(paused)) << "the pause was met once";
    }
    EXPECT_GT(times[0], 0);
    EXPECT_NEAR(times[1], times[0], 1);
}

TEST_F(Pause, WithoutAPauseMenuTheRunIsAsItWas)
{
    held = [this]() -> std::set<int> { return presents < 30 ? std::set<int>{key_p} : std::set<int>{key_escape}; };
    fake::State& s = fake::state();
    s.key_hook = [this](int code) { return held().count(code) ? 1 : 0; };
    s.on_present = [this]() { ++presents; };
    EXPECT_EQ(run_maze(0), -1);
    s.key_hook = nullptr;
    s.on_present = nullptr;
    EXPECT_GE(presents, 30u);
    EXPECT_FALSE(has_text(fake::calls_of(Op::text), "一時停止"));
}

}
