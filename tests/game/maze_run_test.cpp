#include "core/assets.h"
#include "core/quit.h"
#include "fake_platform.h"
#include "maze/maze_run.h"
#include "maze/run_replay.h"
#include "maze/maze_view.h"
#include "maze_support.h"
#include "platform/input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

using namespace maze_test;
using fake::Op;

namespace {

// Both tables are indexed by the direction numbers that path_to_goal returns: up, right, down,
// left. They must stay in step with each other.
constexpr int direction_keys[4] = {key_up, key_right, key_down, key_left};
constexpr int direction_pads[4] = {pad_up, pad_right, pad_down, pad_left};

// What a test needs of each presented frame; the draws themselves are dropped as the run
// goes, so that thousands of frames fit in memory.
struct Frame {
    // Clock time of the frame's clear, or -1 if nothing was recorded; frame lengths are measured
    // from one clear to the next.
    std::int64_t clear_us;
    int walker;              // the last picture drawn
    bool goal_under_walker;  // goal tile drawn at the walker's position
    long long pumps;         // message pump calls so far
    long long queries;       // joypad queries so far
    std::size_t sleeps;      // sleeps so far
};

struct MazeRun : ::testing::Test {
    std::vector<Frame> frames;
    std::function<std::set<int>(std::size_t)> keys;  // keys held during frame n
    std::function<int(std::size_t, int)> pad;        // pad bits for the k-th query of frame n
    std::function<void(std::size_t, const std::vector<fake::Call>&)> inspect;
    std::int32_t run_course = 0;
    std::size_t close_after = static_cast<std::size_t>(-1);  // window closes at this present
    std::size_t frame_cap = 20000;
    std::int64_t present_cost_us = 0;
    long long queries_at_present = 0;
    MoveSource moves = player_move;
    RunRecording* recording = nullptr;
    const RunRecording* ghost = nullptr;
    std::int64_t* run_ms = nullptr;

    void SetUp() override
    {
        fake::reset();
        quit_requested = 0;
        run_course = 0;
        maze_seeded = true;
        load_assets();
        fake::state().calls.clear();
        maze_grids_generated = 0;
        maze_grids_released = 0;
        frames.clear();
        keys = nullptr;
        pad = nullptr;
        inspect = nullptr;
        close_after = static_cast<std::size_t>(-1);
        present_cost_us = 0;
        moves = player_move;
        recording = nullptr;
        ghost = nullptr;
        run_ms = nullptr;
    }
    void TearDown() override { set_random_source(nullptr, nullptr); }

    // Index of the last presented frame. It is also 0 before the first present, so the hooks have
    // a frame number to use from the start.
    std::size_t current_frame() const { return frames.empty() ? 0 : frames.size() - 1; }

    int run()
    {
        fake::State& s = fake::state();
        s.key_hook = [this](int code) { return keys && keys(current_frame()).count(code) ? 1 : 0; };
        s.pad_hook = [this]() {
            const long long k = fake::state().joypad_queries - 1 - queries_at_present;
            return pad ? pad(current_frame(), static_cast<int>(k)) : 0;
        };
        s.on_present = [this]() { on_present(); };
        const int result = run_maze(run_course, nullptr, run_ms, true, moves, recording, ghost);
        s.key_hook = nullptr;
        s.pad_hook = nullptr;
        s.on_present = nullptr;
        return result;
    }

    void on_present()
    {
        fake::State& s = fake::state();
        std::vector<fake::Call> frame;
        std::size_t sleeps = 0;
        for (const fake::Call& c : s.calls) {
            if (c.op == Op::clear)
                frame.clear();
            if (c.op == Op::sleep)
                ++sleeps;
            if (c.op == Op::clear || c.op == Op::draw || c.op == Op::draw_faded)
                frame.push_back(c);
        }
        Frame f{};
        f.clear_us = frame.empty() ? -1 : frame.front().time_us;
        f.walker = frame.empty() ? -2 : frame.back().handle;
        for (const fake::Call& c : frame)
            f.goal_under_walker |= c.handle == goal_tile && c.x == 228 && c.y == 228;
        f.pumps = s.pumps;
        f.queries = s.joypad_queries;
        f.sleeps = sleeps;
        frames.push_back(f);
        queries_at_present = s.joypad_queries;
        if (inspect)
            inspect(frames.size() - 1, frame);
        // Keep sounds and sleeps; drop the drawing.
        s.calls.erase(std::remove_if(s.calls.begin(), s.calls.end(),
                                     [](const fake::Call& c) {
                                         return c.op == Op::clear || c.op == Op::draw || c.op == Op::draw_faded ||
                                                c.op == Op::present;
                                     }),
                      s.calls.end());
        s.now_us += present_cost_us;
        if (frames.size() - 1 == close_after || frames.size() >= frame_cap)
            s.window_open = false;
    }

    // Every frame lasts at least 16 ms of the millisecond clock from its clear to the next,
    // and no longer than the busy-wait needs; nothing sleeps while the run walks.
    void expect_paced_frames()
    {
        for (std::size_t n = 1; n < frames.size(); ++n) {
            // Each time is cut to milliseconds before subtracting, as a millisecond clock would
            // show it. Clears at 1999 and 17000 microseconds count as 17 - 1 = 16, although only
            // 15.001 ms have passed.
            const std::int64_t ms = frames[n].clear_us / 1000 - frames[n - 1].clear_us / 1000;
            ASSERT_GE(ms, 16) << "frame " << n - 1;
            ASSERT_LE(ms, 17) << "frame " << n - 1;
        }
        if (!frames.empty()) {
            // The count is cumulative, so the last frame speaks for all earlier ones. The pause at
            // the goal comes after the last present and is not included.
            EXPECT_EQ(frames.back().sleeps, 0u);
        }
    }

    // Building a grid for comparison counts too, so tests that do so set both counters back to 0
    // before the run.
    void expect_released_once()
    {
        EXPECT_EQ(maze_grids_generated, 1);
        EXPECT_EQ(maze_grids_released, 1);
    }
};

// The walker picture for a facing after an odd or even number of steps.
int walker(int facing, int steps) { return walker_frames[facing * 2 + (steps & 1)]; }

// True when the frame's walls and goal are those of the grid seen from (row, col).
bool shows_walker_at(const std::vector<fake::Call>& frame, const std::string& grid, int side, int row, int col)
{
    // Sets ignore the drawing order, and comparing them whole catches an extra tile as well as a
    // missing one. Floor is not compared.
    std::set<std::tuple<int, int, int>> drawn, expected;
    for (const fake::Call& c : frame)
        if (c.op == Op::draw && (c.handle == wall_tile || c.handle == goal_tile))
            drawn.insert({c.x, c.y, c.handle});
    for (int dr = -10; dr <= 10; ++dr)
        for (int dc = -10; dc <= 10; ++dc) {
            // Covers 21 by 21 cells around the walker. Cells beyond the grid's edge expect no
            // tile, the same as floor.
            const int r = row + dr, c = col + dc;
            if (r < 0 || c < 0 || r >= side || c >= side || at(grid, side, r, c) == '0')
                continue;
            // Columns give x and rows give y, at 24 pixels a cell. Ten cells to the left is 228 -
            // 240 = -12, so the outermost tiles are partly off the left edge.
            expected.insert({228 + 24 * dc, 228 + 24 * dr, at(grid, side, r, c) == '1' ? wall_tile : goal_tile});
        }
    return drawn == expected;
}

// A 31 x 31 course whose cell below the start is floor, so the walker can leave (1, 1).
unsigned seed_with_floor_below_start()
{
    for (unsigned seed = 1;; ++seed)
        if (at(grid_for_seed(31, seed), 31, 2, 1) == '0')
            return seed;
}

TEST_F(MazeRun, SolverWalksEveryCourseToTheGoal)
{
    for (int course = 0; course < 3; ++course) {
        SCOPED_TRACE("course " + std::to_string(course));
        SetUp();
        run_course = course;
        // The sides are 31, 61 and 91 for courses 0, 1 and 2.
        const int side = 30 * course + 31;
        const std::string grid = grid_for_seed(side, 100 + course);
        maze_grids_generated = maze_grids_released = 0;
        const std::vector<int> path = path_to_goal(grid, side);
        ASSERT_FALSE(path.empty());
        const std::size_t n = path.size();
        // One step every fourth frame: hold each direction for four frames. The middle
        // course is walked with the pad, the others with the arrow keys.
        if (course == 1) {
            // Frames 0 to 3 hold the first direction, 4 to 7 the second, and so on. The same bits
            // answer every query of a frame, so the test for that direction sees them whichever
            // query it makes.
            pad = [&](std::size_t f, int) { return f / 4 < n ? direction_pads[path[f / 4]] : 0; };
        } else {
            keys = [&](std::size_t f) {
                return f / 4 < n ? std::set<int>{direction_keys[path[f / 4]]} : std::set<int>{};
            };
        }
        // A path of 10 steps has its last step read in frame 36, and frame 37 shows the goal.
        // Counting from 0 that makes 38 frames, which is 4 * 10 - 2.
        EXPECT_EQ(run(), 0);
        // The last step is taken in frame 4(n - 1); the next frame shows the goal and ends.
        EXPECT_EQ(frames.size(), 4 * n - 2);
        ASSERT_FALSE(frames.empty());
        EXPECT_TRUE(frames.back().goal_under_walker);
        EXPECT_EQ(std::count_if(frames.begin(), frames.end(), [](const Frame& f) { return f.goal_under_walker; }), 1);
        EXPECT_EQ(fake::sounds(), std::vector<int>{select_sound});
        // The goal frame stays up for the 512 ms pause.
        const fake::Call sound = fake::calls_of(Op::play_sound).at(0);
        EXPECT_GE(sound.time_us, frames.back().clear_us);
        EXPECT_GE(fake::state().now_us - sound.time_us, 512000);
        EXPECT_LT(fake::state().now_us - sound.time_us, 513000);
        EXPECT_EQ(quit_requested, 0);
        expect_paced_frames();
        expect_released_once();
    }
}

TEST_F(MazeRun, WindowClosedDuringTheGoalPauseStillClears)
{
    const std::string grid = grid_for_seed(31, 7);
    maze_grids_generated = maze_grids_released = 0;
    const std::vector<int> path = path_to_goal(grid, 31);
    const std::size_t n = path.size();
    keys = [&](std::size_t f) { return f / 4 < n ? std::set<int>{direction_keys[path[f / 4]]} : std::set<int>{}; };
    // This is the index of the goal frame, so the window closes just as the goal appears. The run
    // still counts as cleared, and the closing shows only in quit_requested.
    close_after = 4 * n - 3;
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(frames.size(), 4 * n - 2);
    EXPECT_EQ(fake::sounds(), std::vector<int>{select_sound});
    EXPECT_EQ(quit_requested, 255);
    // The pause is never cut short.
    EXPECT_GE(fake::state().now_us - fake::calls_of(Op::play_sound).at(0).time_us, 512000);
    expect_released_once();
}

TEST_F(MazeRun, EndingsGiveTheirResultsAndSounds)
{
    struct Case {
        const char* name;
        std::function<std::set<int>(std::size_t)> keys;
        std::function<int(std::size_t, int)> pad;
        std::size_t close_after;
        std::size_t frames;
        int cancel_sounds;
        int quit;
    };
    const std::size_t never = static_cast<std::size_t>(-1);
    // The key set is captured by value because the returned function outlives the call that made
    // it.
    auto held = [](std::set<int> k) { return [k](std::size_t) { return k; }; };
    auto held_from = [](std::size_t from, std::set<int> k) {
        return [from, k](std::size_t f) { return f >= from ? k : std::set<int>{}; };
    };
    const Case cases[] = {
        {"Escape", held({key_escape}), nullptr, never, 1, 1, 0},
        {"pad button 2", nullptr, [](std::size_t, int) { return pad_button_2; }, never, 1, 1, 0},
        {"window closed, nothing held", nullptr, nullptr, 5, 6, 0, 255},
        {"window closed while walking", held({key_left}), nullptr, 5, 6, 0, 255},
        {"window closed while Escape is held: still a cancel", held_from(5, {key_escape}), nullptr, 5, 6, 1, 255},
        {"pad button 1 means nothing here", nullptr, [](std::size_t, int) { return pad_button_1; }, 5, 6, 0, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        keys = c.keys;
        pad = c.pad;
        close_after = c.close_after;
        EXPECT_EQ(run(), -1);
        EXPECT_EQ(frames.size(), c.frames);
        // Parentheses make this a count and a value: 0 gives an empty list, 1 gives a single
        // cancel sound.
        EXPECT_EQ(fake::sounds(), std::vector<int>(c.cancel_sounds, cancel_sound));
        EXPECT_EQ(quit_requested, c.quit);
        expect_released_once();
    }
}

TEST_F(MazeRun, WindowClosedWhilePacingStopsTheFrameAtOnce)
{
    // Frame 3 starts at about 48 ms and would last until 64 ms, so closing at 56 ms falls in the
    // middle of its wait.
    const std::int64_t close_at = 3 * 16000 + 8000;
    fake::state().close_at_us = close_at;
    keys = [](std::size_t) { return std::set<int>{key_right}; };
    EXPECT_EQ(run(), -1);
    EXPECT_EQ(frames.size(), 4u);
    EXPECT_LT(fake::state().now_us - close_at, 1000) << "no busy-wait after the pump gave -1";
    EXPECT_TRUE(fake::sounds().empty());
    EXPECT_EQ(quit_requested, 255);
    expect_released_once();
}

TEST_F(MazeRun, PumpIsServicedEveryFrameEvenWhenTheTimeIsAlreadyUp)
{
    // Each clock read jumps 20 ms: the busy-wait ends at its first clock test.
    fake::state().clock_step_us = 20000;
    keys = [](std::size_t) { return std::set<int>{key_left}; };
    // Ten frames are enough for three moves: they are read in frames 0, 4 and 8 and show in frames
    // 1, 5 and 9.
    close_after = 9;
    EXPECT_EQ(run(), -1);
    ASSERT_EQ(frames.size(), 10u);
    for (std::size_t n = 1; n < frames.size(); ++n)
        EXPECT_EQ(frames[n].pumps - frames[n - 1].pumps, 2) << "frame " << n - 1;
    // The walker still turns every fourth frame.
    EXPECT_EQ(frames[1].walker, walker(facing_left, 1));
    EXPECT_EQ(frames[5].walker, walker(facing_left, 2));
    EXPECT_EQ(frames[9].walker, walker(facing_left, 3));
}

TEST_F(MazeRun, FrameTimeCountsFromBeforeTheClear)
{
    // A present that takes 10 ms (a retrace wait) is part of the frame, not added to it.
    present_cost_us = 10000;
    close_after = 20;
    EXPECT_EQ(run(), -1);
    expect_paced_frames();
}

TEST_F(MazeRun, QuitAlreadyRequestedMakesAndReleasesTheGridDrawingNothing)
{
    quit_requested = 1;
    EXPECT_EQ(run(), -1);
    EXPECT_TRUE(fake::state().calls.empty());
    EXPECT_TRUE(frames.empty());
    // The value set before the run must survive; a closed window would have left 255.
    EXPECT_EQ(quit_requested, 1);
    expect_released_once();
}

TEST_F(MazeRun, NoGridGivesMinusOneWithNothingDrawn)
{
    // A course index outside 0 to 2 asks for a side the generator refuses.
    run_course = -1;
    EXPECT_EQ(run(), -1);
    EXPECT_TRUE(fake::state().calls.empty());
    EXPECT_EQ(fake::state().pumps, 0);
    EXPECT_EQ(maze_grids_generated, 0);
    EXPECT_EQ(maze_grids_released, 0);
}

TEST_F(MazeRun, InputTestsInTheirOrderWithAFreshPadQueryEach)
{
    struct Case {
        const char* name;
        std::set<int> keys;
        std::vector<int> pad_answers;  // the k-th pad query of the first frame
        int facing;                    // -1: nothing, 4: cancel
        long long queries;
    };
    // The expected queries follow from the order up, right, down, left, cancel, where each test
    // looks at the key first and asks the pad only if the key is up. The right arrow therefore
    // costs one query, the one made for up, and an idle frame costs all five.
    const Case cases[] = {
        {"nothing held", {}, {}, -1, 5},
        {"up arrow", {key_up}, {}, facing_up, 0},
        {"right arrow", {key_right}, {}, facing_right, 1},
        {"down arrow", {key_down}, {}, facing_down, 2},
        {"left arrow", {key_left}, {}, facing_left, 3},
        {"Escape", {key_escape}, {}, 4, 4},
        {"pad button 2", {}, {0, 0, 0, 0, pad_button_2}, 4, 5},
        {"pad up beats the right arrow", {key_right}, {pad_up}, facing_up, 1},
        {"right arrow beats pad down", {key_right}, {pad_down}, facing_right, 1},
        {"each pad test asks afresh", {}, {0, pad_right}, facing_right, 2},
        {"pad left seen only at its own test", {}, {0, 0, 0, pad_left}, facing_left, 4},
        {"down and left arrows: down", {key_down, key_left}, {}, facing_down, 2},
        {"left arrow and Escape: left", {key_left, key_escape}, {}, facing_left, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        keys = [&](std::size_t f) { return f == 0 ? c.keys : std::set<int>{}; };
        pad = [&](std::size_t f, int k) {
            return f == 0 && k < static_cast<int>(c.pad_answers.size()) ? c.pad_answers[k] : 0;
        };
        close_after = 1;
        const int result = run();
        ASSERT_GE(frames.size(), 1u);
        // The total at the second present is what the first frame used. A cancelled run has no
        // second frame, so the final total is taken instead.
        const long long first_frame_queries = (frames.size() > 1 ? frames[1].queries : fake::state().joypad_queries);
        EXPECT_EQ(first_frame_queries, c.queries);
        if (c.facing == 4) {
            EXPECT_EQ(result, -1);
            EXPECT_EQ(frames.size(), 1u);
            EXPECT_EQ(fake::sounds(), std::vector<int>{cancel_sound});
            continue;
        }
        ASSERT_EQ(frames.size(), 2u);
        if (c.facing == -1) {
            EXPECT_EQ(frames[1].walker, walker(facing_down, 0));
            // Nothing accepted leaves the cool-down at 0: the next frame reads input again.
            EXPECT_EQ(fake::state().joypad_queries, 10);
        } else {
            EXPECT_EQ(frames[1].walker, walker(c.facing, 1));
            EXPECT_EQ(fake::state().joypad_queries, c.queries) << "no input read in the cool-down";
        }
    }
}

TEST_F(MazeRun, UpWithEscapeMovesUpAndTheWallTurnsTheWalkerOnTheSpot)
{
    const unsigned seed = seed_with_floor_below_start();
    const std::string grid = grid_for_seed(31, seed);
    maze_grids_generated = maze_grids_released = 0;
    // Input is read in frames 0, 4, 8 and 12: one step down, up twice with Escape held as well,
    // then Escape alone, which ends the run after 13 frames.
    keys = [](std::size_t f) {
        if (f < 4)
            return std::set<int>{key_down};
        if (f < 12)
            return std::set<int>{key_up, key_escape};
        return std::set<int>{key_escape};
    };
    // An entry stays (-1, -1) if its frame shows the view from neither of the two cells, and the
    // later comparison then fails.
    std::vector<std::pair<int, int>> cells(13, {-1, -1});
    inspect = [&](std::size_t f, const std::vector<fake::Call>& frame) {
        for (int r = 1; r <= 2; ++r)
            if (shows_walker_at(frame, grid, 31, r, 1))
                cells[f] = {r, 1};
    };
    EXPECT_EQ(run(), -1);
    ASSERT_EQ(frames.size(), 13u);
    EXPECT_EQ(fake::sounds(), std::vector<int>{cancel_sound});
    const std::pair<int, int> start{1, 1}, below{2, 1};
    EXPECT_EQ(cells[0], start);
    EXPECT_EQ(frames[0].walker, walker(facing_down, 0));
    EXPECT_EQ(cells[1], below);
    EXPECT_EQ(frames[1].walker, walker(facing_down, 1));
    EXPECT_EQ(cells[5], start) << "up and Escape together: up";
    EXPECT_EQ(frames[5].walker, walker(facing_up, 2));
    EXPECT_EQ(cells[9], start) << "the wall above turns the walker on the spot";
    // A blocked move still counts as a step: the cell is unchanged, but the third step selects the
    // odd picture.
    EXPECT_EQ(frames[9].walker, walker(facing_up, 3));
    EXPECT_EQ(cells[12], start);
    expect_released_once();
}

TEST_F(MazeRun, DiagonalPadTakesTheFirstDirectionInOrder)
{
    const unsigned seed = seed_with_floor_below_start();
    const std::string grid = grid_for_seed(31, seed);
    struct Case {
        int bits, facing;
    };
    const Case cases[] = {{pad_up | pad_right, facing_up},
                          {pad_down | pad_left, facing_down},
                          {pad_right | pad_down, facing_right},
                          {pad_up | pad_left, facing_up}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bits);
        SetUp();
        // SetUp() starts the case afresh, so the engine is seeded again to make the run generate
        // the grid that was built above.
        engine().seed(seed);
        set_random_source(engine_draw, recorded_seed);
        pad = [&](std::size_t f, int) { return f == 0 ? c.bits : 0; };
        const int row = 1 + row_steps[c.facing], col = 1 + col_steps[c.facing];
        // Only the cell below the start is known to be floor. For the other directions the grid
        // decides whether the walker moves or stays on (1, 1).
        const std::pair<int, int> expected = at(grid, 31, row, col) == '1' ? std::make_pair(1, 1) : std::make_pair(row, col);
        bool seen = false;
        inspect = [&](std::size_t f, const std::vector<fake::Call>& frame) {
            if (f == 1)
                seen = shows_walker_at(frame, grid, 31, expected.first, expected.second);
        };
        close_after = 1;
        EXPECT_EQ(run(), -1);
        EXPECT_EQ(frames.at(1).walker, walker(c.facing, 1));
        EXPECT_TRUE(seen) << "walker at " << expected.first << "," << expected.second;
    }
}

TEST_F(MazeRun, StepCountWrapsWithoutBreakingTheAlternation)
{
    // Left at the start is a wall: the walker turns on the spot, one step every fourth frame,
    // 260 steps in all, past the wrap of its 8-bit count.
    keys = [](std::size_t) { return std::set<int>{key_left}; };
    // 260 is past 256, where an 8-bit count returns to 0. As 256 is even, step 257 is still odd
    // after the wrap and the pictures keep alternating.
    close_after = 4 * 260;
    EXPECT_EQ(run(), -1);
    ASSERT_EQ(frames.size(), 4u * 260 + 1);
    EXPECT_EQ(frames[0].walker, walker(facing_down, 0));
    for (std::size_t f = 1; f < frames.size(); ++f) {
        // Frames 1 to 4 show step 1, frames 5 to 8 step 2, and frame 1040 step 260.
        const int steps = static_cast<int>((f - 1) / 4 + 1);
        ASSERT_EQ(frames[f].walker, walker(facing_left, steps)) << "frame " << f;
    }
    expect_paced_frames();
    expect_released_once();
}

}

// A list of (frame, move) pairs, as a recording would give them.
std::vector<std::pair<std::int64_t, WalkerMove>> listed_moves;
// Every frame number the run has asked about, including those without a move. Like the list itself
// it lives outside the fixture, so a test has to clear it before use.
std::vector<std::int64_t> frames_asked;

// Move source that replaces the player's input. It looks the frame number up in the list and
// answers move_none where the list has no entry.
WalkerMove listed_move(std::int64_t frame)
{
    frames_asked.push_back(frame);
    for (const auto& [at, move] : listed_moves)
        if (at == frame)
            return move;
    return move_none;
}

TEST_F(MazeRun, ListedMovesWalkToTheGoalWhateverThePlayerHolds)
{
    const std::string grid = grid_for_seed(31, 11);
    maze_grids_generated = maze_grids_released = 0;
    const std::vector<int> path = path_to_goal(grid, 31);
    ASSERT_FALSE(path.empty());
    // Gaps of four to six frames, so the frame numbers must be the run's own.
    listed_moves.clear();
    frames_asked.clear();
    std::int64_t frame = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // The direction numbers of the path are used directly as moves, so the two numberings must
        // agree.
        listed_moves.push_back({frame, static_cast<WalkerMove>(path[i])});
        frame += 4 + static_cast<std::int64_t>(i % 3);
    }
    const std::int64_t last_move = listed_moves.back().first;
    moves = listed_move;
    // The player holds down and right throughout; only the list moves the walker.
    keys = [](std::size_t) { return std::set<int>{key_down, key_right}; };
    EXPECT_EQ(run(), 0);
    // The last move is read in frame last_move and the goal shows one frame later; counting from 0
    // gives last_move + 2 frames.
    EXPECT_EQ(static_cast<std::int64_t>(frames.size()), last_move + 2);
    ASSERT_FALSE(frames.empty());
    EXPECT_TRUE(frames.back().goal_under_walker);
    EXPECT_EQ(fake::sounds(), std::vector<int>{select_sound});
    // Asked on every frame but the three after each move, never during the cooldown.
    ASSERT_FALSE(frames_asked.empty());
    EXPECT_EQ(frames_asked.front(), 0);
    EXPECT_EQ(frames_asked.back(), last_move);
    for (const auto& [at, move] : listed_moves)
        for (std::int64_t cooling = at + 1; cooling < at + 4; ++cooling)
            EXPECT_EQ(std::count(frames_asked.begin(), frames_asked.end(), cooling), 0) << "frame " << cooling;
    // Three frames are skipped after every move but the last, which ends the run. With moves at 0,
    // 4 and 9 the run asks in frames 0, 4, 8 and 9: 10 - 3 * 2 = 4.
    EXPECT_EQ(frames_asked.size(), static_cast<std::size_t>(last_move + 1) - 3 * (path.size() - 1));
    expect_paced_frames();
    expect_released_once();
}

namespace {

// The recording the move source below plays.
const RunRecording* replayed = nullptr;

WalkerMove recorded_move(std::int64_t frame)
{
    for (const RecordedMove& m : replayed->moves)
        if (m.frame == frame)
            return static_cast<WalkerMove>(m.direction);
    return move_none;
}

// A frame's draws as one text: the same text is the same cells, facing and step.
std::string drawn(const std::vector<fake::Call>& frame)
{
    std::string out;
    for (const fake::Call& c : frame)
        out += std::to_string(static_cast<int>(c.op)) + ":" + std::to_string(c.handle) + "@" + std::to_string(c.x) + "," +
                std::to_string(c.y) + ";";
    return out;
}

// A player's keys for a path: up against the wall at the start for a while, then each step's
// key for the four frames it takes, and now and then a few frames with nothing held.
std::vector<std::set<int>> players_keys(const std::vector<int>& path)
{
    std::vector<std::set<int>> keys(9, std::set<int>{key_up});
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (i > 0 && path[i] != path[i - 1])
            keys.insert(keys.end(), i % 5, std::set<int>{});
        keys.insert(keys.end(), 4, std::set<int>{direction_keys[path[i]]});
    }
    return keys;
}

}

TEST_F(MazeRun, ARecordedRunReplaysFrameForFrameWithItsTimeAndPassesItsCheck)
{
    constexpr unsigned seed = 4242;
    set_random_source(nullptr, nullptr);
    std::string grid;
    {
        const OwnedMazeGrid owned = seeded_maze(0, seed);
        grid = block(owned.get(), 31, 31);
    }
    const std::vector<std::set<int>> held = players_keys(path_to_goal(grid, 31));
    keys = [&](std::size_t f) { return f < held.size() ? held[f] : std::set<int>{}; };
    std::vector<std::string> played;
    inspect = [&](std::size_t, const std::vector<fake::Call>& frame) { played.push_back(drawn(frame)); };
    RunRecording run;
    std::int64_t played_ms = -1;
    recording = &run;
    run_ms = &played_ms;
    random_seed(seed);
    ASSERT_EQ(this->run(), 0);
    run.seed = seed;
    run.ms = played_ms;
    EXPECT_EQ(run.course, 0);
    // Two turns on the spot against the wall above the start, then the path's steps.
    ASSERT_GE(run.moves.size(), 3u);
    EXPECT_EQ(run.moves[0].frame, 0u);
    EXPECT_EQ(run.moves[1].frame, 4u);
    EXPECT_EQ(run.moves[0].direction, 0);
    std::uint32_t goal_frame = 0;
    ASSERT_EQ(check_run(run, goal_frame), RunProblem::fine);
    EXPECT_EQ(goal_frame + 1, played.size());

    // Through its text, and played again with the player holding keys that are not the run's.
    RunRecording shared;
    ASSERT_EQ(read_run_text(run_text(run), shared), RunProblem::fine);
    SetUp();
    set_random_source(nullptr, nullptr);
    replayed = &shared;
    moves = recorded_move;
    keys = [](std::size_t) { return std::set<int>{key_down, key_right}; };
    std::vector<std::string> replay;
    inspect = [&](std::size_t, const std::vector<fake::Call>& frame) { replay.push_back(drawn(frame)); };
    std::int64_t replay_ms = -1;
    run_ms = &replay_ms;
    random_seed(seed);
    ASSERT_EQ(this->run(), 0);
    EXPECT_EQ(replay, played);
    EXPECT_EQ(replay_ms, played_ms);

    // What the replay refuses.
    RunRecording short_of_goal = run;
    short_of_goal.moves.pop_back();
    RunRecording past_goal = run;
    past_goal.moves.push_back({past_goal.moves.back().frame + 4, 0});
    RunRecording other_maze = run;
    other_maze.seed = seed + 1;
    RunRecording too_fast = run;
    too_fast.ms = shortest_run_ms(goal_frame) - 1;
    RunRecording just_in_time = run;
    just_in_time.ms = shortest_run_ms(goal_frame);
    const struct {
        const char* what;
        const RunRecording& run;
        RunProblem problem;
    } cases[] = {
        {"a step short of the goal", short_of_goal, RunProblem::no_goal},
        {"a step past it", past_goal, RunProblem::no_goal},
        {"on another maze", other_maze, RunProblem::no_goal},
        {"faster than its frames", too_fast, RunProblem::too_fast},
        {"as fast as its frames allow", just_in_time, RunProblem::fine},
    };
    for (const auto& c : cases) {
        std::uint32_t frame = 0;
        EXPECT_EQ(check_run(c.run, frame), c.problem) << c.what;
    }
}

TEST_F(MazeRun, TheGhostWalksItsRunsCellsSeeThroughUnderThePlayersWalker)
{
    constexpr unsigned seed = 99;
    set_random_source(nullptr, nullptr);
    std::string grid;
    {
        const OwnedMazeGrid owned = seeded_maze(0, seed);
        grid = block(owned.get(), 31, 31);
    }
    const std::vector<int> path = path_to_goal(grid, 31);
    const std::vector<std::set<int>> held = players_keys(path);
    keys = [&](std::size_t f) { return f < held.size() ? held[f] : std::set<int>{}; };
    // The walker's cell in each frame of the recorded run, found from the walls drawn.
    std::vector<std::pair<int, int>> cells;
    inspect = [&](std::size_t, const std::vector<fake::Call>& frame) {
        std::pair<int, int> at_ = cells.empty() ? std::pair<int, int>{1, 1} : cells.back();
        for (int d = -1; d < 4; ++d) {
            const std::pair<int, int> next{at_.first + (d < 0 ? 0 : row_steps[d]), at_.second + (d < 0 ? 0 : col_steps[d])};
            if (shows_walker_at(frame, grid, 31, next.first, next.second)) {
                at_ = next;
                break;
            }
        }
        cells.push_back(at_);
    };
    RunRecording run;
    recording = &run;
    random_seed(seed);
    ASSERT_EQ(this->run(), 0);
    ASSERT_EQ(cells.back(), (std::pair<int, int>{static_cast<int>(grid.find('G')) / 32, static_cast<int>(grid.find('G')) % 32}));

    // The player stands at the start while the ghost walks, and a while after its run ended
    // with the frame that showed it on the goal.
    SetUp();
    set_random_source(nullptr, nullptr);
    ghost = &run;
    close_after = cells.size() + 40;
    std::size_t checked = 0;
    inspect = [&](std::size_t n, const std::vector<fake::Call>& frame) {
        const auto [row, col] = cells[std::min(n, cells.size() - 1)];
        const bool over = n >= cells.size();
        const int x = 228 + 24 * (col - 1);
        const int y = 228 + 24 * (row - 1);
        std::vector<std::size_t> faded;
        std::size_t last_cell = 0;
        for (std::size_t i = 0; i < frame.size(); ++i) {
            if (frame[i].op == Op::draw_faded)
                faded.push_back(i);
            if (frame[i].handle == wall_tile || frame[i].handle == goal_tile)
                last_cell = i;
        }
        if (over || x <= -24 || x >= 480 || y <= -24 || y >= 480) {
            EXPECT_TRUE(faded.empty()) << "frame " << n;
            return;
        }
        ASSERT_EQ(faded.size(), 1u) << "frame " << n;
        const fake::Call& g = frame[faded[0]];
        EXPECT_EQ(std::make_pair(g.x, g.y), std::make_pair(x, y)) << "frame " << n;
        EXPECT_GT(g.value, 0);
        EXPECT_LT(g.value, 255);
        EXPECT_TRUE(g.handle >= walker_frames[0] && g.handle <= walker_frames[7]);
        // Over the maze, under the player's walker, the frame's last draw.
        EXPECT_GT(faded[0], last_cell);
        EXPECT_EQ(faded[0] + 2, frame.size()) << "frame " << n;
        ++checked;
    };
    random_seed(seed);
    EXPECT_EQ(this->run(), -1);
    EXPECT_EQ(frames.size(), cells.size() + 41);
    EXPECT_GT(checked, 20u);
}
