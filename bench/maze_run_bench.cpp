// The maze on the real renderer under the headless driver: one frame as the maze view draws
// it (400 floor tiles, the walls and goal in reach, the walker, the present), and the
// processor's share of a paced run of ten seconds.
#include "bench_support.h"
#include "core/assets.h"
#include "core/quit.h"
#include "maze/maze_grid.h"
#include "maze/maze_run.h"
#include "maze/maze_view.h"
#include "platform/sdl/test_hooks.h"
#include "platform/window.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <thread>

namespace {

bool start_platform()
{
    set_log_output(0);
    change_window_mode(1);
    set_screen_mode(480, 480, 32, 60);
    if (initialise_platform() != 0)
        return false;
    load_assets();
    return true;
}

void maze_view_frame(benchmark::State& state)
{
    if (!start_platform()) {
        state.SkipWithError("no display");
        return;
    }
    // The largest course, seen from its middle room: every one of the 441 cells in reach.
    constexpr int side = 91;
    MazeGrid grid = generate_maze(side, side);
    for (auto _ : state) {
        clear_screen();
        benchmark::DoNotOptimize(draw_maze_view(grid, side, 45, 45, facing_down, 0));
        present_frame();
    }
    release_maze(grid);
    state.SetLabel(presents_wait_for_vsync() ? "vsync" : "sleeps to 1/60 s");
    shutdown_platform();
}
BENCHMARK(maze_view_frame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->MinTime(3.0);

void maze_run_cpu_share(benchmark::State& state)
{
    constexpr auto run_length = std::chrono::seconds(10);
    for (auto _ : state) {
        if (!start_platform()) {
            state.SkipWithError("no display");
            return;
        }
        quit_requested = 0;
        // Closing the window is the one way to end a run that nobody plays.
        std::thread closer([run_length] {
            std::this_thread::sleep_for(run_length);
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        });
        const std::clock_t cpu_start = std::clock();
        const auto wall_start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(run_maze(2));
        const double cpu = static_cast<double>(std::clock() - cpu_start) / CLOCKS_PER_SEC;
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();
        closer.join();
        shutdown_platform();
        state.counters["cpu_share_percent"] = 100.0 * cpu / wall;
        state.counters["wall_s"] = wall;
    }
}
BENCHMARK(maze_run_cpu_share)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}

int main(int argc, char** argv)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // A runtime folder of its own, so that a game running beside it does not hold the lock.
    std::string runtime = (std::filesystem::temp_directory_path() / "orvandel_run_bench_XXXXXX").string();
    if (!mkdtemp(runtime.data()))
        return 1;
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    const int result = bench::run_in_asset_folder(argc, argv);
    std::filesystem::remove_all(runtime);
    return result;
}
