#include "maze/maze_run.h"

#include "core/assets.h"
#include "core/controls.h"
#include "core/courses.h"
#include "core/quit.h"
#include "core/wait.h"
#include "maze/maze_grid.h"
#include "maze/maze_view.h"
#include "platform/input.h"
#include "platform/sound.h"
#include "platform/time.h"
#include "platform/window.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr int goal_pause_ms = 512;
// A frame ends once more than this many clock milliseconds have passed since it began.
constexpr std::uint32_t frame_floor_ms = 15;
// Input is read again this many frames after an accepted one.
constexpr int cooldown_frames = 4;

bool cancel_held() { return key_held(bound_key(control_cancel)) || (joypad_state(1) & bound_pad_bit(control_cancel)); }
bool pause_held() { return key_held(bound_key(control_pause)) || (joypad_state(1) & bound_pad_bit(control_pause)); }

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

// The pause menu over the frame the run stands at, with the music held. True when the
// player gave up: the music stays held until the journey stops it. The keys that closed the menu are let go of before the run goes on, so
// that they neither cancel the run nor pause it again.
bool pause_run(PauseMenu pause_menu, const std::function<void()>& draw_frame)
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

}

void hold_goal_frame()
{
    wait_ms(goal_pause_ms);
    pump_into_quit();
}

int run_maze(std::int32_t course, PauseMenu pause_menu, std::int64_t* run_ms, bool hold_goal)
{
    const std::int32_t side = course_side(course);
    const OwnedMazeGrid owned = generate_owned_maze(side, side);
    const MazeGrid grid = owned.get();
    if (!grid)
        return -1;
    std::int32_t walker_row = 1;
    std::int32_t walker_col = 1;
    Facing facing = facing_down;
    std::uint8_t step_count = 0;
    int move_cooldown = 0;
    if (quit_requested)
        return -1;

    const auto draw_frame = [&] { draw_maze_view(grid, side, walker_col, walker_row, facing, step_count); };
    // The pause stops the clocks: the run's time leaves it out, and the frame it fell in
    // keeps the rest of its time for after it.
    std::int64_t started_us = -1;
    std::int64_t paused_us = 0;
    // The millisecond clock wraps after 49.7 days: frame times are unsigned differences.
    std::uint32_t frame_start = 0;
    const auto pause = [&] {
        const std::int64_t from = clock_us();
        const bool gave_up = pause_run(pause_menu, draw_frame);
        const std::int64_t held = clock_us() - from;
        paused_us += held;
        frame_start += static_cast<std::uint32_t>(held / 1000);
        return gave_up;
    };
    for (;;) {
        frame_start = static_cast<std::uint32_t>(clock_ms());
        if (run_ms && started_us < 0)
            started_us = clock_us();
        clear_screen();
        const int on_goal = draw_maze_view(grid, side, walker_col, walker_row, facing, step_count);
        present_frame();
        if (on_goal == 1) {
            if (run_ms)
                *run_ms = (clock_us() - started_us - paused_us) / 1000;
            // The frame with the walker on the goal stays up through the pause.
            play_sound(select_sound);
            if (hold_goal)
                hold_goal_frame();
            return 0;
        }
        pump_into_quit();
        if (pause_menu && !quit_requested && window_was_away() && pause())
            return give_up(draw_frame);

        if (move_cooldown == 0) {
            // Up, right, down, left, then cancel: the key first, then a fresh pad query.
            int row_step = 0;
            int col_step = 0;
            bool moved = true;
            if (key_held(bound_key(control_up)) || (joypad_state(1) & pad_up)) {
                facing = facing_up;
                row_step = -1;
            } else if (key_held(bound_key(control_right)) || (joypad_state(1) & pad_right)) {
                facing = facing_right;
                col_step = 1;
            } else if (key_held(bound_key(control_down)) || (joypad_state(1) & pad_down)) {
                facing = facing_down;
                row_step = 1;
            } else if (key_held(bound_key(control_left)) || (joypad_state(1) & pad_left)) {
                facing = facing_left;
                col_step = -1;
            } else if (cancel_held()) {
                // A cancel counts even when the window has just been closed.
                play_sound(cancel_sound);
                return -1;
            } else if (pause_menu && pause_held()) {
                moved = false;
                if (pause())
                    return give_up(draw_frame);
            } else {
                moved = false;
            }
            if (moved) {
                // Against a wall the walker turns and steps on the spot.
                ++step_count;
                move_cooldown = 1;
                const std::int32_t row = walker_row + row_step;
                const std::int32_t col = walker_col + col_step;
                if (maze_cell(grid, side, row, col) != wall_cell) {
                    walker_row = row;
                    walker_col = col;
                }
            }
        }

        // Busy-wait with the window serviced; drawing time counts towards the frame.
        for (;;) {
            if (pump_into_quit() == -1)
                break;
            // Unsigned difference, so the clock's wrap-around cannot stall a frame.
            if (static_cast<std::uint32_t>(clock_ms()) - frame_start > frame_floor_ms)
                break;
        }

        if (move_cooldown != 0 && ++move_cooldown > cooldown_frames)
            move_cooldown = 0;
        if (quit_requested)
            return -1;
    }
}
