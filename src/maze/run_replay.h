#pragma once
#include "core/run_text.h"
#include "maze/maze_grid.h"
#include "maze/walker.h"

#include <cstddef>
#include <cstdint>

// A recorded run walking its maze again: the ghost beside the player, a shared run checked
// before it is raced, a kept run watched.

struct Replay {
    const RunRecording* run = nullptr;
    std::size_t next = 0;  // the first move not yet taken
    Walker walker;
};

// The grid of a course's maze from its seed, as the run played it.
OwnedMazeGrid seeded_maze(std::int32_t course, std::uint32_t seed);
// Takes the move recorded on frame, if any: the walker then stands as the run's frame + 1
// showed it. A walker on the goal has finished and moves no more.
void advance_replay(Replay& replay, MazeGrid grid, std::int32_t side, std::uint32_t frame);
// Whether the replay's walker stands on the goal.
bool replay_at_goal(const Replay& replay, MazeGrid grid, std::int32_t side);
// Replays run on its own maze: fine when it walks to the goal with its last move and its
// time is one its frames allow (goal_frame is then the frame that shows its walker on the
// goal); else no_goal or too_fast.
RunProblem check_run(const RunRecording& run, std::uint32_t& goal_frame);
