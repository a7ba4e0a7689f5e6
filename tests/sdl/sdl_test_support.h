#pragma once
// Shared pieces of the real platform's tests: a started platform in a private runtime
// folder, fixture files written on the spot, and SDL events pushed now or later.
#include <SDL.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A fresh folder under the system's temporary folder, removed by remove_folder.
std::string make_temp_folder();
void remove_folder(const std::string& path);

// Writes a picture whose pixel (x, y) is colour(x, y) as 0xRRGGBB; the format follows the
// name's ending (.bmp, .png, .jpg).
void write_picture(const std::string& path, int width, int height, const std::function<std::uint32_t(int, int)>& colour);
// A mono 16-bit WAV of a tone lasting ms.
void write_tone(const std::string& path, int ms);
void write_file(const std::string& path, const std::string& contents);

SDL_Event key_event(SDL_Scancode code, bool down, bool repeat = false);
SDL_Event window_event(SDL_WindowEventID id);
SDL_Event mouse_button_event(bool down, int x, int y);
void push(SDL_Event event);

// The pixel at (x, y) of the frame drawn so far.
std::uint32_t pixel(int x, int y);

// Pushes events from another thread, each a given time after the one before, the way a player's
// inputs arrive while the game waits. If the test is still waiting after the last one, it
// closes the window after a while so that a broken wait fails instead of hanging.
struct Script {
    struct Step {
        int after_ms;
        SDL_Event event;
    };
    explicit Script(std::vector<Step> steps);
    ~Script();
    void finish();

    std::mutex mutex;
    std::condition_variable wake;
    bool done = false;
    std::thread thread;
};

// The platform started for one test with its own runtime folder (so that tests can run
// side by side), shut down after it.
struct Platform : ::testing::Test {
    void SetUp() override;
    void TearDown() override;
    std::string folder;
};
