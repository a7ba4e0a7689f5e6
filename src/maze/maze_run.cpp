#include "maze/maze_run.h"

#include "core/assets.h"
#include "core/controls.h"
#include "core/courses.h"
#include "core/quit.h"
#include "core/wait.h"
#include "maze/frame_pace.h"
#include "maze/maze_grid.h"
#include "maze/run_replay.h"
#include "maze/maze_view.h"
#include "platform/input.h"
#include "platform/sound.h"
#include "platform/time.h"
#include "platform/window.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr int goal_pause_ms = 512;
// Input is read again this many frames after an accepted one.
constexpr int cooldown_frames = 4;

// The run's clocks. The pause stops them: the run's time leaves it out, and the frame it
// fell in keeps the rest of its time for after it.
struct RunClock {
    std::int64_t started_us = -1;
    std::int64_t paused_us = 0;
    // The millisecond clock wraps after 49.7 days: frame times are unsigned differences.
    std::uint32_t frame_start = 0;
};

bool cancel_held() { return key_held(bound_key(control_cancel)) || (joypad_state(1) & bound_pad_bit(control_cancel)); }
bool pause_held() { return key_held(bound_key(control_pause)) || (joypad_state(1) & bound_pad_bit(control_pause)); }

// The maze around the walker, and the ghost's walker when there is one.
int draw_walkers(MazeGrid grid, std::int32_t side, const Walker& walker, const Replay* ghost)
{
    return draw_maze_view(grid, side, walker.col, walker.row, walker.facing, walker.step_count,
                          ghost ? &ghost->walker : nullptr);
}

// The maze around the walkers, with the timer at the run's time when there is one.
int draw_run_frame(MazeGrid grid, std::int32_t side, const Walker& walker, const Replay* ghost,
                   const RaceTimer* timer, std::int64_t shown_ms)
{
    const int on_goal = draw_walkers(grid, side, walker, ghost);
    if (timer)
        draw_race_timer(*timer, shown_ms);
    return on_goal;
}

// The maze around the walkers, cleared and presented; true when the walker is on the goal.
bool show_walker(MazeGrid grid, std::int32_t side, const Walker& walker, const Replay* ghost,
                 const RaceTimer* timer, std::int64_t shown_ms)
{
    clear_screen();
    const int on_goal = draw_run_frame(grid, side, walker, ghost, timer, shown_ms);
    present_frame();
    return on_goal == 1;
}

// A move taken on frame, in the recording while it can hold the run.
void record_move(RunRecording* recording, std::int64_t frame, WalkerMove move)
{
    if (!recording || recording->course < 0)
        return;
    if (frame >= longest_run_frames) {
        recording->course = -1;
        recording->moves.clear();
        return;
    }
    recording->moves.push_back(RecordedMove{static_cast<std::uint32_t>(frame), static_cast<std::uint8_t>(move)});
}

// A frame begins on the millisecond clock; a timed run starts its time on its first frame.
void begin_frame(RunClock& clock, bool timed)
{
    clock.frame_start = static_cast<std::uint32_t>(clock_ms());
    if (timed && clock.started_us < 0)
        clock.started_us = clock_us();
}

// The run's time so far on the game's clock, the pauses left out; 0 before it started.
std::int64_t time_so_far_ms(const RunClock& clock)
{
    return clock.started_us < 0 ? 0 : (clock_us() - clock.started_us - clock.paused_us) / 1000;
}

// The cooldown after an accepted move runs for four frames, then input is read again.
int cool_down(int move_cooldown)
{
    if (move_cooldown != 0 && ++move_cooldown > cooldown_frames)
        return 0;
    return move_cooldown;
}

// The goal frame: the run's time left in run_ms, the sound, and the frame held up.
int reach_goal(const RunClock& clock, std::int64_t* run_ms, bool hold_goal)
{
    if (run_ms)
        *run_ms = (clock_us() - clock.started_us - clock.paused_us) / 1000;
    play_sound(select_sound);
    if (hold_goal)
        hold_goal_frame();
    return 0;
}

// Giving up is a cancel: its sound, and the last maze frame without the menu over it.
int give_up(const std::function<void()>& draw_frame)
{
    // A window closed meanwhile ends the run quietly, as it does without a pause.
    if (quit_requested)
        return -1;
    clear_screen();
    draw_frame();
    present_frame();
    play_sound(cancel_sound);
    return -1;
}

// The move of the frame from its source. Kept out of line: the page's build names it as a
// function whose call through a pointer may wait (the player's keys are read with the
// window serviced, which may wait while it is away; cmake/ports/web.cmake).
[[gnu::noinline]] WalkerMove read_move(MoveSource next_move, std::int64_t frame) { return next_move(frame); }

// The pause menu over the frame the run stands at, with the music held. True when the
// player gave up: the music stays held until the journey stops it. The keys that closed
// the menu are let go of before the run goes on, so that they neither cancel the run nor
// pause it again. Kept out of line: the page's build names it as the function whose call
// through a pointer may wait (cmake/ports/web.cmake).
[[gnu::noinline]] bool pause_run(PauseMenu pause_menu, const std::function<void()>& draw_frame)
{
    hold_music(1);
    const bool gave_up = pause_menu(draw_frame);
    if (gave_up)
        return true;
    while (cancel_held() || pause_held() || key_held(bound_key(control_confirm)))
        if (pump_into_quit() == -1)
            break;
    hold_music(0);
    return false;
}

// The pause with the run's clocks stopped meanwhile; true when the player gave up.
bool pause_clocked(RunClock& clock, PauseMenu pause_menu, const std::function<void()>& draw_frame)
{
    const std::int64_t from = clock_us();
    const bool gave_up = pause_run(pause_menu, draw_frame);
    const std::int64_t held = clock_us() - from;
    clock.paused_us += held;
    clock.frame_start += static_cast<std::uint32_t>(held / 1000);
    return gave_up;
}

}

WalkerMove player_move(std::int64_t)
{
    // The key first, then a fresh pad query, direction by direction.
    if (key_held(bound_key(control_up)) || (joypad_state(1) & pad_up))
        return move_up;
    if (key_held(bound_key(control_right)) || (joypad_state(1) & pad_right))
        return move_right;
    if (key_held(bound_key(control_down)) || (joypad_state(1) & pad_down))
        return move_down;
    if (key_held(bound_key(control_left)) || (joypad_state(1) & pad_left))
        return move_left;
    return move_none;
}

void hold_goal_frame()
{
    wait_ms(goal_pause_ms);
    pump_into_quit();
}

int run_maze(std::int32_t course, PauseMenu pause_menu, std::int64_t* run_ms, bool hold_goal, MoveSource next_move,
             RunRecording* recording, const RunRecording* ghost, const RaceTimer* timer)
{
    const std::int32_t side = course_side(course);
    const OwnedMazeGrid owned = generate_owned_maze(side, side);
    const MazeGrid grid = owned.get();
    if (!grid)
        return -1;
    Walker walker;
    RunClock clock;
    int move_cooldown = 0;
    if (quit_requested)
        return -1;
    if (recording) {
        recording->course = course;
        recording->moves.clear();
    }
    Replay ghost_replay;
    ghost_replay.run = ghost;
    // A run of another course's size could stand outside this grid.
    const Replay* shown_ghost = ghost && ghost->course == course ? &ghost_replay : nullptr;

    // Behind the pause, the time the run stopped at.
    std::int64_t shown_ms = 0;
    const auto draw_frame = [&] { draw_run_frame(grid, side, walker, shown_ghost, timer, shown_ms); };
    for (std::int64_t frame = 0;; ++frame) {
        begin_frame(clock, run_ms != nullptr);
        shown_ms = time_so_far_ms(clock);
        // The frame with the walker on the goal stays up through the goal's pause.
        if (show_walker(grid, side, walker, shown_ghost, timer, shown_ms))
            return reach_goal(clock, run_ms, hold_goal);
        // The ghost takes its move of this frame as the player does, after the frame shows;
        // its run ends as the player's does, with the frame that shows it on the goal.
        if (shown_ghost && replay_at_goal(ghost_replay, grid, side))
            shown_ghost = nullptr;
        if (shown_ghost && frame < longest_run_frames)
            advance_replay(ghost_replay, grid, side, static_cast<std::uint32_t>(frame));
        pump_into_quit();
        if (pause_menu && !quit_requested && window_was_away() && pause_clocked(clock, pause_menu, draw_frame))
            return give_up(draw_frame);

        if (move_cooldown == 0) {
            // A move first, then cancel, then pause.
            const WalkerMove move = read_move(next_move, frame);
            if (move != move_none) {
                step_walker(walker, grid, side, move);
                record_move(recording, frame, move);
                move_cooldown = 1;
            } else if (cancel_held()) {
                // A cancel counts even when the window has just been closed.
                play_sound(cancel_sound);
                return -1;
            } else if (pause_menu && pause_held() && pause_clocked(clock, pause_menu, draw_frame)) {
                return give_up(draw_frame);
            }
        }

        pace_frame(clock.frame_start);
        move_cooldown = cool_down(move_cooldown);
        if (quit_requested)
            return -1;
    }
}
