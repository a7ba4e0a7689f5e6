#pragma once
// Shared by the maze tests: replaceable sources of draws, grids as strings, and a
// breadth-first search over a grid.
#include "core/random.h"
#include "core/run_text.h"
#include "maze/maze_grid.h"
#include "maze/run_replay.h"

#include <cstddef>
#include <deque>
#include <random>
#include <string>
#include <vector>

namespace maze_test {

// A scripted source: gives the listed draws in order and records every seeding.
struct Script {
    std::vector<int> draws;
    std::size_t next = 0;
    std::size_t overrun = 0;  // draws asked for beyond the list
    std::vector<unsigned> seeds;
    std::vector<std::size_t> seeded_after;  // draws taken before each seeding
};

inline Script& script()
{
    static Script s;
    return s;
}

inline int scripted_draw()
{
    Script& s = script();
    if (s.next < s.draws.size())
        return s.draws[s.next++];
    // Varied values past the end, so that no retry loop can spin for ever.
    return static_cast<int>(s.overrun++);
}

inline void recorded_seed(unsigned seed)
{
    script().seeds.push_back(seed);
    script().seeded_after.push_back(script().next + script().overrun);
}

inline void use_script(std::vector<int> draws)
{
    script() = Script();
    script().draws = std::move(draws);
    set_random_source(scripted_draw, recorded_seed);
}

// A deterministic stand-in for the C runtime's generator (same 0 to 32767 range) whose
// sequence a test can rewind, so it can see the grid that a run is about to make.
inline std::mt19937& engine()
{
    static std::mt19937 e;
    return e;
}

inline int engine_draw() { return static_cast<int>(engine()() >> 17); }

inline void use_engine(unsigned seed)
{
    engine().seed(seed);
    set_random_source(engine_draw, recorded_seed);
}

// The grid as a string of its whole block, NUL included.
inline std::string block(MazeGrid grid, int width, int height)
{
    return std::string(grid, static_cast<std::size_t>(width + 1) * height);
}

// The grid generate_maze makes from the engine at seed; the engine is rewound to seed,
// so the next generate_maze of the same size makes the same grid again.
inline std::string grid_for_seed(int side, unsigned seed)
{
    use_engine(seed);
    MazeGrid grid = generate_maze(side, side);
    std::string out = block(grid, side, side);
    release_maze(grid);
    engine().seed(seed);
    return out;
}

// Builds a block from rows of equal length.
inline std::string from_rows(const std::vector<std::string>& rows)
{
    std::string out;
    for (std::size_t r = 0; r < rows.size(); ++r)
        out += rows[r] + (r + 1 < rows.size() ? '\n' : '\0');
    return out;
}

inline char at(const std::string& grid, int width, int row, int col)
{
    return grid[static_cast<std::size_t>(row) * (width + 1) + col];
}

// Directions as the run numbers them: up, right, down, left.
constexpr int row_steps[4] = {-1, 0, 1, 0};
constexpr int col_steps[4] = {0, 1, 0, -1};

// Every cell that is not a wall reachable from (row, col), with the direction that first
// entered it (-1 for the start and for cells not reached).
inline std::vector<int> search(const std::string& grid, int width, int height, int row, int col)
{
    std::vector<int> entered(static_cast<std::size_t>(width) * height, -2);
    std::deque<int> queue{row * width + col};
    entered[row * width + col] = -1;
    while (!queue.empty()) {
        const int here = queue.front();
        queue.pop_front();
        for (int d = 0; d < 4; ++d) {
            const int r = here / width + row_steps[d];
            const int c = here % width + col_steps[d];
            if (r < 0 || r >= height || c < 0 || c >= width || at(grid, width, r, c) == '1' ||
                entered[r * width + c] != -2)
                continue;
            entered[r * width + c] = d;
            queue.push_back(r * width + c);
        }
    }
    return entered;
}

// The shortest walk from (1, 1) to the goal as directions.
inline std::vector<int> path_to_goal(const std::string& grid, int side)
{
    const std::vector<int> entered = search(grid, side, side, 1, 1);
    int here = static_cast<int>(grid.find('G'));
    here = here / (side + 1) * side + here % (side + 1);
    std::vector<int> path;
    while (entered[here] >= 0) {
        const int d = entered[here];
        path.insert(path.begin(), d);
        here -= row_steps[d] * side + col_steps[d];
    }
    return path;
}

// The text of a run that walks the shortest path to the goal of the maze the game makes of
// course and seed (with its own generator), a step every fourth frame, at ms_per_frame.
inline std::string solved_run_text(std::int32_t course, std::uint32_t seed, std::int64_t ms_per_frame = 17)
{
    const int side = 30 * course + 31;
    std::string grid;
    {
        const OwnedMazeGrid owned = seeded_maze(course, seed);
        grid = block(owned.get(), side, side);
    }
    RunRecording run{course, seed, 0, {}};
    const std::vector<int> path = path_to_goal(grid, side);
    for (std::size_t i = 0; i < path.size(); ++i)
        run.moves.push_back({static_cast<std::uint32_t>(4 * i), static_cast<std::uint8_t>(path[i])});
    run.ms = ms_per_frame * static_cast<std::int64_t>(4 * path.size() - 3);
    return run_text(run);
}

}
