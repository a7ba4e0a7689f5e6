/*
 * Starts and stops the real platform around each test, and makes the files and input that the
 * tests feed it. SetUp fixes the environment and window settings before it starts the platform,
 * and TearDown shuts it down before its folder goes. Events are built as plain SDL_Event values
 * and reach SDL's queue through push, either straight from a test or from Script's thread. That
 * thread and finish share done under mutex, with wake to cut a wait short.
 */
#include "sdl_test_support.h"
#include "wav.h"

#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/test_hooks.h"
#include "platform/window.h"

#include <SDL_image.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

// fontconfig loses one node while parsing its own configuration, once per process; libdbus
// one buffer when SDL tries a display that is not there.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so\n"; }

std::string make_temp_folder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "orvandel_sdl_XXXXXX").string();
    // mkdtemp fills in the X's in place, so pattern itself becomes the folder's name.
    if (!mkdtemp(pattern.data()))
        ADD_FAILURE() << "no temporary folder";
    return pattern;
}

void remove_folder(const std::string& path)
{
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

void write_picture(const std::string& path, int width, int height, const std::function<std::uint32_t(int, int)>& colour)
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_NE(s, nullptr);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t c = colour(x, y);
            // Rows are stepped by pitch because SDL pads them to four bytes: a width of 5 needs 15
            // bytes but takes 16.
            Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 3;
            p[0] = c >> 16;
            p[1] = c >> 8;
            p[2] = c;
        }
    }
    // The path needs at least four characters, or substr throws. An ending not listed leaves
    // result at -1 and fails below.
    const std::string ending = path.substr(path.size() - 4);
    int result = -1;
    if (ending == ".bmp")
        result = SDL_SaveBMP(s, path.c_str());
    else if (ending == ".png")
        result = IMG_SavePNG(s, path.c_str());
    else if (ending == ".jpg")
        result = IMG_SaveJPG(s, path.c_str(), 95);
    SDL_FreeSurface(s);
    ASSERT_EQ(result, 0) << path;
}

void write_tone(const std::string& path, int ms)
{
    constexpr int rate = 22050;
    std::vector<float> tone(static_cast<std::size_t>(rate * ms / 1000));
    for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i] = static_cast<float>(0.25 * std::sin(i * 2 * M_PI * 440 / rate));
    ASSERT_TRUE(write_wav(path, tone, 1, rate)) << path;
}

void write_file(const std::string& path, const std::string& contents)
{
    // The temporary stream closes at the end of the statement, so the file is complete on return.
    std::ofstream(path, std::ios::binary) << contents;
}

SDL_Event key_event(SDL_Scancode code, bool down, bool repeat)
{
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.scancode = code;
    e.key.windowID = sdl_window() ? SDL_GetWindowID(sdl_window()) : 0;
    return e;
}

SDL_Event window_event(SDL_WindowEventID id)
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = id;
    e.window.windowID = sdl_window() ? SDL_GetWindowID(sdl_window()) : 0;
    return e;
}

SDL_Event mouse_button_event(bool down, int x, int y)
{
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    e.button.windowID = sdl_window() ? SDL_GetWindowID(sdl_window()) : 0;
    return e;
}

// SDL copies the event into its queue and locks it, so a local event will do and Script may push
// from its own thread.
void push(SDL_Event event) { SDL_PushEvent(&event); }

std::uint32_t pixel(int x, int y)
{
    const std::vector<std::uint32_t> screen = read_screen();
    if (screen.size() != 480u * 480u || x < 0 || y < 0 || x >= 480 || y >= 480) {
        ADD_FAILURE() << "no pixel at " << x << ", " << y;
        return 0xDEADBEEF;
    }
    return screen[y * 480 + x];
}

Script::Script(std::vector<Step> steps)
{
    // The steps are captured by copy, since the parameter is gone once the constructor returns.
    thread = std::thread([this, steps] {
        std::unique_lock<std::mutex> lock(mutex);
        for (const Step& step : steps) {
            // The lock is released while waiting, and setting done ends the wait at once and drops
            // the remaining steps. Delays add up: steps of 40 and 60 push at about 40 and 100 ms.
            if (wake.wait_for(lock, std::chrono::milliseconds(step.after_ms), [this] { return done; }))
                return;
            push(step.event);
        }
        constexpr int give_up_ms = 5000;
        if (!wake.wait_for(lock, std::chrono::milliseconds(give_up_ms), [this] { return done; })) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            push(quit);
        }
    });
}

Script::~Script() { finish(); }

void Script::finish()
{
    {
        // The lock must be let go before the join, because the thread needs it to wake and return.
        std::lock_guard<std::mutex> lock(mutex);
        done = true;
    }
    wake.notify_all();
    // After an explicit finish the destructor comes here again and finds nothing to join.
    if (thread.joinable())
        thread.join();
}

void Platform::SetUp()
{
    // The drivers are only defaults, so a value already in the environment wins; the runtime
    // folder below is always replaced.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    folder = make_temp_folder();
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    set_log_output(0);
    change_window_mode(1);
    set_window_scale(1);
    set_window_title("ORVANDEL TEST");
    set_screen_mode(480, 480, 32, 60);
    ASSERT_EQ(initialise_platform(), 0);
}

void Platform::TearDown()
{
    shutdown_platform();
    remove_folder(folder);
}
