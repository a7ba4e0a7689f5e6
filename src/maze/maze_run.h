#pragma once
#include <cstdint>
#include <functional>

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
using PauseMenu = bool (*)(const std::function<void()>& draw_behind);
int run_maze(std::int32_t course, PauseMenu pause_menu = nullptr, std::int64_t* run_ms = nullptr,
             bool hold_goal = true);
// The pause on the goal frame, the window serviced meanwhile; closing it ends nothing.
void hold_goal_frame();
