// One maze frame as the maze view draws it: 400 floor tiles, 441 cells (walls and floor
// cut from one sheet), the goal and the walker, then the present, in a window at 1x, 2x
// and 3x; the walker moving (every frame a new one) or standing (every frame the same,
// which the present need not show again), with a see-through ghost walker under it or
// without. The same work straight through SDL beside it is the bare figure the platform is
// held to; its scaled variants draw every tile scaled (a logical size) instead of drawing
// at 1x and scaling the finished screen once. With the timer, the race timer of a code's
// maze stands over it, its time new every frame (in a game every sixth).
#include "bench_support.h"
#include "maze/race_timer.h"
#include "platform/pictures.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/test_hooks.h"
#include "platform/window.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>
#include <thread>
#include <unistd.h>

namespace {

constexpr int tile = 24;

struct Cuts {
    int floor, wall, goal, walker;
};

Cuts load_cuts()
{
    set_colour_key(255, 255, 255);
    const int castle = load_picture("graphics\\icon\\castle01_c.png");
    const int icons = load_picture("graphics\\icon\\my0031.png");
    set_colour_key(0, 117, 117);
    const int walker_sheet = load_picture("graphics\\icon\\akich_b.png");
    return Cuts{cut_picture(0, 128, tile, tile, castle), cut_picture(12, 216, tile, tile, castle),
                cut_picture(312, 360, tile, tile, icons), cut_picture(72, 198, tile, tile, walker_sheet)};
}

void BM_MazeFrame(benchmark::State& state)
{
    set_log_output(0);
    set_screen_mode(480, 480, 32, 60);
    const int scale = static_cast<int>(state.range(0));
    const bool moving = state.range(1) != 0;
    const bool ghost = state.range(2) != 0;
    const bool timed = state.range(3) != 0;
    const RaceTimer timer{83400, "Time", "Best"};
    set_window_scale(scale);
    if (initialise_platform() != 0) {
        state.SkipWithError("no display");
        return;
    }
    // A display too small for the scale gets a window that big all the same.
    SDL_SetWindowSize(sdl_window(), 480 * scale, 480 * scale);
    message_pump();
    const Cuts cuts = load_cuts();
    int frame = 0;
    for (auto _ : state) {
        clear_screen();
        for (int row = 0; row < 20; ++row)
            for (int col = 0; col < 20; ++col)
                draw_picture(col * tile, row * tile, cuts.floor, 1);
        for (int row = 0; row < 21; ++row)
            for (int col = 0; col < 21; ++col)
                draw_picture(col * tile - 12, row * tile - 12, (row * col) % 3 ? cuts.wall : cuts.floor, 1);
        draw_picture(324, 324, cuts.goal, 1);
        if (ghost)
            draw_picture_faded(moving && frame % 2 ? 180 : 204, 228, cuts.walker, 128);
        draw_picture(moving && ++frame % 2 ? 252 : 228, 228, cuts.walker, 1);
        if (timed)
            draw_race_timer(timer, moving ? frame * 100 : 0);
        present_frame();
    }
    state.SetLabel(presents_wait_for_vsync() ? "vsync" : "sleeps to 1/60 s");
    shutdown_platform();
}
BENCHMARK(BM_MazeFrame)
    ->ArgNames({"scale", "moving", "ghost", "timer"})
    ->Args({1, 1, 0, 0})
    ->Args({1, 1, 1, 0})
    ->Args({1, 1, 0, 1})
    ->Args({2, 1, 0, 0})
    ->Args({3, 1, 0, 0})
    ->Args({3, 1, 1, 0})
    ->Args({3, 1, 0, 1})
    ->Args({1, 0, 0, 0})
    ->Args({1, 0, 1, 0})
    ->Args({1, 0, 0, 1})
    ->Args({3, 0, 0, 0})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->MinTime(3.0);

// The same frame straight through SDL: one texture per sheet, batching on; free-running,
// or paced to 60 frames a second as the game's present is.
void BM_MazeFrameBareSdl(benchmark::State& state)
{
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (driver && std::strcmp(driver, "software") == 0)
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no display");
        return;
    }
    const int scale = static_cast<int>(state.range(1));
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 480 * scale, 480 * scale, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (scale > 1) {
        SDL_RenderSetLogicalSize(renderer, 480, 480);
        SDL_RenderSetIntegerScale(renderer, SDL_TRUE);
    }
    SDL_Texture* sheets[3] = {};
    const char* files[3] = {"graphics/icon/castle01_c.png", "graphics/icon/my0031.png", "graphics/icon/akich_b.png"};
    for (int i = 0; i < 3; ++i) {
        SDL_Surface* s = IMG_Load(files[i]);
        SDL_SetColorKey(s, SDL_TRUE, i == 2 ? SDL_MapRGB(s->format, 0, 117, 117) : SDL_MapRGB(s->format, 255, 255, 255));
        sheets[i] = SDL_CreateTextureFromSurface(renderer, s);
        SDL_FreeSurface(s);
    }
    const SDL_Rect floor{0, 128, tile, tile}, wall{12, 216, tile, tile}, goal{312, 360, tile, tile},
        walker{72, 198, tile, tile};
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (int row = 0; row < 20; ++row)
            for (int col = 0; col < 20; ++col) {
                const SDL_Rect to{col * tile, row * tile, tile, tile};
                SDL_RenderCopy(renderer, sheets[0], &floor, &to);
            }
        for (int row = 0; row < 21; ++row)
            for (int col = 0; col < 21; ++col) {
                const SDL_Rect to{col * tile - 12, row * tile - 12, tile, tile};
                SDL_RenderCopy(renderer, sheets[0], (row * col) % 3 ? &wall : &floor, &to);
            }
        const SDL_Rect goal_to{324, 324, tile, tile};
        SDL_RenderCopy(renderer, sheets[1], &goal, &goal_to);
        const SDL_Rect to{228, 228, tile, tile};
        SDL_RenderCopy(renderer, sheets[2], &walker, &to);
        SDL_RenderPresent(renderer);
        if (state.range(0)) {
            // Paced like a 60 Hz display: the next frame starts at the next 1/60 s boundary.
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            const auto period = std::chrono::microseconds(1000000 / 60);
            std::this_thread::sleep_for(period - now % period);
        }
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    state.SetLabel(info.name);
    for (SDL_Texture* t : sheets)
        SDL_DestroyTexture(t);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
}
BENCHMARK(BM_MazeFrameBareSdl)
    ->ArgNames({"paced", "scale"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({1, 2})
    ->Args({1, 3})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->MinTime(3.0);

}

int main(int argc, char** argv)
{
    return bench::run_in_asset_folder(argc, argv);
}
