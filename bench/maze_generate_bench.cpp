// Generating a course's grid, for each of the three course sizes.
#include "maze/maze_grid.h"

#include <benchmark/benchmark.h>

namespace {

void generate(benchmark::State& state)
{
    const auto side = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) {
        MazeGrid grid = generate_maze(side, side);
        benchmark::DoNotOptimize(grid);
        release_maze(grid);
    }
    state.SetLabel(std::to_string(side) + " x " + std::to_string(side));
}

}

BENCHMARK(generate)->Arg(31)->Arg(61)->Arg(91)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
