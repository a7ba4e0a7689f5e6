#pragma once
#include <cstdint>
#include <string>
#include <vector>
// A maze run as plain data: the maze it was played on and, for each move or turn the
// walker took, the frame it happened on and its direction. Replayed on the same maze it
// walks the same cells frame for frame on every port. As text it is compact and safe in a
// link: the letters, digits, '-' and '_' only.

// A move taken on a frame counted from the run's first, 0; direction is a Facing (0 up,
// 1 right, 2 down, 3 left).
struct RecordedMove {
    std::uint32_t frame;
    std::uint8_t direction;
};

struct RunRecording {
    std::int32_t course = -1;
    std::uint32_t seed = 0;
    std::int64_t ms = -1;  // the run's time as its clock measured it
    std::vector<RecordedMove> moves;
};

// Moves come at least this many frames apart: input is read again only after the cooldown.
constexpr std::uint32_t frames_between_moves = 4;
// Frames a run can hold: a day at 60 frames a second, far beyond any run worth keeping.
constexpr std::uint32_t longest_run_frames = 60u * 60 * 60 * 24;
// A run text longer than this is refused, and a run that would be is neither kept nor shared.
constexpr std::size_t longest_run_text = 16000;

// Why a run text cannot be raced; run_fine when it can. The first four come from the text
// alone; the others from replaying it on its maze.
enum class RunProblem {
    fine,
    not_a_run,   // not a run text at all
    too_long,    // longer than longest_run_text, or more frames than a run can hold
    cut_short,   // the text ends before the run does
    edited,      // its check does not match what it says
    other_maze,  // a run of another maze than the one it is raced on
    no_goal,     // it does not walk to the goal, or walks on past it
    too_fast,    // its time is shorter than its frames allow
};

// The text of a run: empty for one that cannot be written (no course, moves out of order or
// closer than the cooldown allows, past longest_run_frames, or longer than longest_run_text).
std::string run_text(const RunRecording& run);
// Reads a run text as run_text wrote it (outer spaces allowed); recording is untouched
// unless the answer is fine.
RunProblem read_run_text(const std::string& text, RunRecording& recording);
// The shortest time a run whose walker stands on the goal at goal_frame can have taken:
// every frame lasts at least 16 ms of the millisecond clock; one frame's worth is allowed
// for the rounding of the clocks' readings and of the pauses left out.
std::int64_t shortest_run_ms(std::uint32_t goal_frame);
