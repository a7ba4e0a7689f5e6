#pragma once
#include "core/run_text.h"
#include "maze/race_timer.h"

#include <cstdint>
#include <functional>

// A move the walker is told to make; the directions are in the order of Facing.
enum WalkerMove { move_none = -1,
                  move_up = 0,
                  move_right = 1,
                  move_down = 2,
                  move_left = 3 };
// Asked on each frame the walker may move (every fourth after a move), with the frame's
// number counted from the run's first frame, 0; a pause does not advance it, so a list of
// (frame, move) pairs can stand in for the player.
using MoveSource = WalkerMove (*)(std::int64_t frame);
// The player's move: the first of up, right, down, left held on a bound key or the pad.
WalkerMove player_move(std::int64_t frame);

// Plays one maze of the course's size from the top-left floor cell: 0 when the walker
// reached the goal, -1 when the player cancelled, the window was closed (quit_requested
// tells which) or no grid could be made.
// With a pause menu, the pause key or button, or the window coming back after it was left,
// stops the run (walker, frames and music) and opens it over the last frame; the menu
// answers true when the player gives up, which then ends the run as a cancel does.
// With run_ms, a clear leaves there the run's time on the game's clock, from the first
// frame to the frame on the goal, the pauses left out (in 64 bits: a run left open for
// weeks keeps its time).
// On the goal frame the run plays its sound and holds the frame (hold_goal_frame) before it
// gives 0, unless the caller holds it itself: the journey counts the clear first, so that
// a page reloaded or a tab closed during the pause cannot lose it.
// With a move source, the walker's moves come from it instead of the player's keys and pad;
// cancelling and pausing stay the player's.
// With a recording, the walker's moves are written into it as they are taken, and its course
// set (-1 for a run too long for one); its seed and time are the caller's to fill in.
// With a ghost, that recorded run of the same maze walks beside the player, frame for frame
// from the first, stopped by the pause as the player's walker is, until the frame that shows
// it on the goal, after which its run is over.
// With a timer, the run's time so far and the best to beat stand over each frame.
using PauseMenu = bool (*)(const std::function<void()>& draw_behind);
int run_maze(std::int32_t course, PauseMenu pause_menu = nullptr, std::int64_t* run_ms = nullptr,
             bool hold_goal = true, MoveSource next_move = player_move, RunRecording* recording = nullptr,
             const RunRecording* ghost = nullptr, const RaceTimer* timer = nullptr);
// The pause on the goal frame, the window serviced meanwhile; closing it ends nothing.
void hold_goal_frame();
