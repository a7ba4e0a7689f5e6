#pragma once
#include "core/run_text.h"

#include <cstdint>
#include <string>
// Which maze a run plays: a fresh one, as always, or one a player asked for by its code or
// as the day's maze (from the options, --maze, --daily or the page's link).

enum class MazeKind { fresh, code, daily };

struct MazeChoice {
    MazeKind kind = MazeKind::fresh;
    std::int32_t course = -1;  // -1: the course the player picks next
    std::uint32_t seed = 0;
    std::string date;  // the day's maze's UTC date, "YYYY-MM-DD"
    RunRecording race;  // a shared run of this maze to race (course -1: none)
};

// The maze the current run plays, once it has started.
extern MazeChoice playing_maze;

// True when asked is a maze with its course: course selection has nothing to ask.
bool maze_waiting(const MazeChoice& asked);
// Today's maze of a course (-1: the course picked next), from the time now.
MazeChoice daily_maze(std::int32_t course, std::int64_t unix_seconds);
// The maze of the run about to start on course: the one asked for (taken: asked is then
// kind fresh), else a fresh one seeded from the time and the run's number. Becomes
// playing_maze.
MazeChoice start_maze(std::int32_t course, MazeChoice& asked, std::int64_t unix_seconds);
// The playing maze's code.
std::string playing_code();
