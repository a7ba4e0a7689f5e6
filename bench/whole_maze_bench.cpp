// The whole maze after a clear on the real renderer under the headless driver: the largest
// course at 5 px a cell, its walls, a run's way to the goal and a ghost's beside it, drawn
// and presented as the screen does; beside it a cleared screen presented, the frame's cost
// without the maze. The processor's time is what counts: the present waits for 1/60 s.
#include "bench_support.h"
#include "core/courses.h"
#include "maze/run_replay.h"
#include "platform/window.h"
#include "screens/whole_maze.h"

#include <benchmark/benchmark.h>

#include <deque>
#include <vector>

namespace {

bool start_platform()
{
    set_log_output(0);
    change_window_mode(1);
    set_screen_mode(480, 480, 32, 60);
    return initialise_platform() == 0;
}

// The shortest way from the start to the goal as moves, a move every gap frames.
RunRecording shortest_run(MazeGrid grid, std::int32_t course, std::uint32_t seed, std::uint32_t gap)
{
    const std::int32_t side = course_side(course);
    const int rows[4] = {-1, 0, 1, 0}, cols[4] = {0, 1, 0, -1};
    std::vector<int> entered(static_cast<std::size_t>(side) * side, -2);
    std::deque<int> queue{side + 1};
    entered[side + 1] = -1;
    int goal = -1;
    while (!queue.empty() && goal < 0) {
        const int here = queue.front();
        queue.pop_front();
        if (maze_cell(grid, side, here / side, here % side) == goal_cell)
            goal = here;
        for (int d = 0; d < 4; ++d) {
            const int next = here + rows[d] * side + cols[d];
            if (maze_cell(grid, side, next / side, next % side) != wall_cell && entered[next] == -2) {
                entered[next] = d;
                queue.push_back(next);
            }
        }
    }
    std::vector<int> way;
    for (int at = goal; entered[at] >= 0; at -= rows[entered[at]] * side + cols[entered[at]])
        way.insert(way.begin(), entered[at]);
    RunRecording run{course, seed, 0, {}};
    for (std::size_t i = 0; i < way.size(); ++i)
        run.moves.push_back({static_cast<std::uint32_t>(gap * i), static_cast<std::uint8_t>(way[i])});
    run.ms = 17 * (run.moves.back().frame + 1);
    return run;
}

void whole_maze(benchmark::State& state)
{
    if (!start_platform()) {
        state.SkipWithError("no display");
        return;
    }
    const bool drawn = state.range(0) != 0;
    const OwnedMazeGrid owned = seeded_maze(2, 9);
    const RunRecording run = shortest_run(owned.get(), 2, 9, 4);
    const RunRecording ghost = shortest_run(owned.get(), 2, 9, 6);
    for (auto _ : state) {
        clear_screen();
        if (drawn)
            draw_whole_maze(owned.get(), 2, run, &ghost);
        present_frame();
    }
    state.counters["moves"] = static_cast<double>(run.moves.size());
    shutdown_platform();
}
BENCHMARK(whole_maze)
    ->ArgNames({"maze"})
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->MinTime(2.0);

}

int main(int argc, char** argv)
{
    return bench::run_in_asset_folder(argc, argv);
}
