#include "core/maze_choice.h"

#include "core/maze_code.h"

#include <cstdio>

MazeChoice playing_maze;

namespace {

// Runs started in this process: two runs in one second still get mazes of their own.
std::uint32_t runs_started = 0;

}

bool maze_waiting(const MazeChoice& asked) { return asked.kind != MazeKind::fresh && asked.course >= 0; }

MazeChoice daily_maze(std::int32_t course, std::int64_t unix_seconds)
{
    return MazeChoice{MazeKind::daily, course, 0, utc_date_text(unix_seconds), {}};
}

MazeChoice start_maze(std::int32_t course, MazeChoice& asked, std::int64_t unix_seconds)
{
    MazeChoice maze = asked;
    asked = MazeChoice{};
    ++runs_started;
    if (maze.kind == MazeKind::daily) {
        // The day it was asked on, even when the run starts after midnight.
        int year = 0;
        int month = 0;
        int day = 0;
        std::sscanf(maze.date.c_str(), "%d-%d-%d", &year, &month, &day);
        maze.course = course;
        maze.seed = daily_seed(year, month, day, course);
    } else if (maze.kind == MazeKind::code) {
        maze.course = course;
        maze.date = utc_date_text(unix_seconds);
    } else {
        // Odd multipliers spread neighbouring seconds and runs over the whole range.
        const auto mixed = static_cast<std::uint32_t>(unix_seconds) * 2654435761u + runs_started * 40503u;
        maze = MazeChoice{MazeKind::fresh, course, mixed % maze_seed_limit, utc_date_text(unix_seconds), {}};
    }
    playing_maze = maze;
    return maze;
}

std::string playing_code() { return maze_code_text(playing_maze.course, playing_maze.seed); }
