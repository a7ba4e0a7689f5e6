// Start-up to the first presented title frame: open the window, load the asset table,
// draw the title menu's frame and present it.
#include "bench_support.h"
#include "core/assets.h"
#include "core/version.h"
#include "platform/pictures.h"
#include "platform/text.h"
#include "platform/window.h"

#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <fontconfig/fontconfig.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void configure()
{
    set_log_output(0);
    change_window_mode(1);
    set_window_title("ORVANDEL VERSION " ORVANDEL_VERSION);
    set_window_icon(1001);
    set_screen_mode(480, 480, 32, 60);
}

// What the title menu draws in its first frame.
void draw_title()
{
    clear_screen();
    draw_picture(30, 20, title_logo, 1);
    draw_picture_stretched(80, 90, 400, 330, title_picture, 0);
    set_font_size(18);
    const char* entries[] = {"プロローグ", "旅に出る", "成績照会", "終了"};
    for (int i = 0; i < 4; ++i)
        draw_text(195, 350 + 24 * i, entries[i], make_colour(100, 100, 200));
    draw_text(123, 455, "(C) 2026 Kesbar Lantern Works", make_colour(255, 0, 0));
    draw_picture(168, 348, menu_cursor, 1);
    draw_text(195, 350, entries[0], make_colour(200, 100, 100));
    present_frame();
}

// The same start-up straight through SDL, the font found through fontconfig as the
// platform does: the bare figure the platform is held to.
int bare_start_up()
{
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_GAMECONTROLLER) != 0)
        return 1;
    SDL_Window* window = SDL_CreateWindow("ORVANDEL VERSION " ORVANDEL_VERSION, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          480, 480, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    const char* files[] = {"graphics/system/title.bmp", "graphics/system/4446909.jpg",
                           "graphics/system/window_ch.png", "graphics/icon/my0031.png",
                           "graphics/system/4030539.jpg", "graphics/system/2894123.jpg",
                           "graphics/icon/castle01_c.png", "graphics/icon/akich_b.png"};
    SDL_Texture* textures[8] = {};
    for (int i = 0; i < 8; ++i) {
        SDL_Surface* s = IMG_Load(files[i]);
        if (!s)
            continue;
        SDL_SetColorKey(s, SDL_TRUE, SDL_MapRGB(s->format, 255, 255, 255));
        textures[i] = SDL_CreateTextureFromSurface(renderer, s);
        SDL_FreeSurface(s);
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0)
        for (const char* name : {"sounds/sound_effect/cursor.wav", "sounds/sound_effect/select.wav",
                                 "sounds/sound_effect/cancel.wav"})
            Mix_LoadWAV(name);
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("IPAGothic"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcChar8* file = nullptr;
    FcPatternGetString(match, FC_FILE, 0, &file);
    TTF_Init();
    TTF_Font* font = TTF_OpenFont(reinterpret_cast<const char*>(file), 18);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, textures[0], nullptr, nullptr);
    const char* texts[] = {"プロローグ", "旅に出る", "成績照会", "終了", "(C) 2026 Kesbar Lantern Works"};
    for (int i = 0; i < 5; ++i) {
        SDL_Surface* s = TTF_RenderUTF8_Solid(font, texts[i], SDL_Colour{100, 100, 200, 255});
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
        const SDL_Rect to{195, 350 + 24 * i, s->w, s->h};
        SDL_RenderCopy(renderer, t, nullptr, &to);
        SDL_FreeSurface(s);
    }
    SDL_RenderPresent(renderer);
    return 0;
}

int start_up()
{
    configure();
    if (initialise_platform() != 0)
        return 1;
    load_assets();
    draw_title();
    return 0;
}

// In this process: libraries loaded and fontconfig's cache read by earlier rounds.
void BM_StartUpInProcess(benchmark::State& state)
{
    for (auto _ : state) {
        if (start_up() != 0) {
            state.SkipWithError("no display");
            break;
        }
        state.PauseTiming();
        shutdown_platform();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpInProcess)->Unit(benchmark::kMillisecond);

// A new process each round, as the player starts the game: exec to the first frame.
// state.range(0): 1 for the bare program.
void BM_StartUpNewProcess(benchmark::State& state)
{
    // The children lock elsewhere than this process, which holds its lock for life.
    std::string lock_folder = (std::filesystem::temp_directory_path() / "orvandel_bench_lock_XXXXXX").string();
    if (!mkdtemp(lock_folder.data())) {
        state.SkipWithError("no folder");
        return;
    }
    const std::string folder = bench::asset_folder();
    for (auto _ : state) {
        const pid_t child = fork();
        if (child == 0) {
            setenv("XDG_RUNTIME_DIR", lock_folder.c_str(), 1);
            setenv("ORVANDEL_BENCH_CHILD", folder.c_str(), 1);
            if (state.range(0))
                setenv("ORVANDEL_BENCH_BARE", "1", 1);
            execl("/proc/self/exe", "startup", static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the child did not start");
            break;
        }
    }
    std::filesystem::remove_all(lock_folder);
}
BENCHMARK(BM_StartUpNewProcess)->ArgName("bare")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}

int main(int argc, char** argv)
{
    if (const char* folder = getenv("ORVANDEL_BENCH_CHILD")) {
        if (chdir(folder) != 0)
            _exit(1);
        _exit(getenv("ORVANDEL_BENCH_BARE") ? bare_start_up() : start_up());  // the window goes with the process
    }
    return bench::run_in_asset_folder(argc, argv);
}
