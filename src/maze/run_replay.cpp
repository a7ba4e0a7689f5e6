/*
 * Rebuilds a maze from its seed and walks recorded moves through it, one frame at a time for a
 * replay or all at once to check a run.
 */
#include "maze/run_replay.h"

#include "core/courses.h"
#include "core/random.h"

OwnedMazeGrid seeded_maze(std::int32_t course, std::uint32_t seed)
{
    // Seeding must come before generation, which draws from the same generator; the flag marks it
    // as already seeded.
    random_seed(seed);
    maze_seeded = true;
    const std::int32_t side = course_side(course);
    return generate_owned_maze(side, side);
}

bool replay_at_goal(const Replay& replay, MazeGrid grid, std::int32_t side)
{
    return maze_cell(grid, side, replay.walker.row, replay.walker.col) == goal_cell;
}

void advance_replay(Replay& replay, MazeGrid grid, std::int32_t side, std::uint32_t frame)
{
    const std::vector<RecordedMove>& moves = replay.run->moves;
    // Moves of frames already past are dropped, not played late.
    while (replay.next < moves.size() && moves[replay.next].frame < frame)
        ++replay.next;
    if (replay.next < moves.size() && moves[replay.next].frame == frame && !replay_at_goal(replay, grid, side)) {
        step_walker(replay.walker, grid, side, moves[replay.next].direction);
        ++replay.next;
    }
}

RunProblem check_run(const RunRecording& run, std::uint32_t& goal_frame)
{
    // Refusing an empty list here also keeps moves.back() below valid.
    if (run.course < 0 || run.course > 2 || run.moves.empty())
        return RunProblem::no_goal;
    const OwnedMazeGrid owned = seeded_maze(run.course, run.seed);
    if (!owned)
        return RunProblem::no_goal;
    const std::int32_t side = course_side(run.course);
    Walker walker;
    for (const RecordedMove& move : run.moves) {
        // The run ends on the frame after the one that reached the goal: no move follows.
        if (maze_cell(owned.get(), side, walker.row, walker.col) == goal_cell)
            return RunProblem::no_goal;
        step_walker(walker, owned.get(), side, move.direction);
    }
    if (maze_cell(owned.get(), side, walker.row, walker.col) != goal_cell)
        return RunProblem::no_goal;
    // A move shows on the next frame: a last move on frame 41 puts the walker on the goal in frame
    // 42.
    const std::uint32_t frame = run.moves.back().frame + 1;
    if (run.ms < shortest_run_ms(frame))
        return RunProblem::too_fast;
    // Written only for a run that passes; other results leave it untouched.
    goal_frame = frame;
    return RunProblem::fine;
}
