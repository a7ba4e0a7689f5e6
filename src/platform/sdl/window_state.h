#pragma once
#include <SDL.h>

#include <string>
#include <vector>
// The window, shared by its three rooms: window.cpp (start-up, the one teardown, messages to
// the player), screen.cpp (the screen, scaling, the software fast path, presenting,
// read-back) and events.cpp (the pump and what each event does).

// What the game asked for before start-up; the player's resizing and Alt+Enter or F11
// change scale and fullscreen afterwards, for the next start.
struct WindowRequest {
    bool log = true;
    bool fullscreen = false;
    std::string title = "ORVANDEL";
    int width = 480;  // of the screen the game draws on
    int height = 480;
    int scale = 1;      // of the window; 0 until chosen for the display (a first start)
    bool fill = false;  // a scale that need not be whole, to the display's height
};

// The window as it is.
struct ShownWindow {
    bool initialised = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    // The logical screen everything is drawn to, shown scaled by a whole number. Without it
    // (a renderer with no target textures) drawing goes straight to the window.
    SDL_Texture* screen = nullptr;
    // In fill mode: the screen at a whole scale, smoothed from there to the window's size.
    SDL_Texture* sharp = nullptr;
    Uint32 id = 0;
    bool focused = true;
    bool minimised = false;
    bool vsync = false;
    bool software_renderer = false;
    bool music_held = false;  // paused by us while the window is inactive
    int raises = 0;           // times another copy's start brought it to the front
    bool away = false;        // stood still while inactive since the game last asked
};

extern WindowRequest requested;
extern ShownWindow shown;
// What the player was told in message boxes, in order; a driver that shows nothing keeps
// them only here.
extern std::vector<std::string> told_in_boxes;
// Opening a window fails while this is set, as a broken graphics driver would (tests).
extern bool windows_refused;

// window.cpp
// The video driver shows nothing (the tests' offscreen or dummy).
bool headless_driver();
// Closes the window and its renderer; the pictures' and texts' textures go with them.
void destroy_window();

// events.cpp
// Between a window and the whole display, as Alt+Enter and F11 do.
void toggle_full_screen();

// screen.cpp
// The largest whole scale at which the screen fits in width by height, at least 1.
int scale_fitting(int width, int height);
// A first start's scale for a screen of screen_height on a desktop of desktop_height: the
// largest whole one whose window takes at most two thirds of its height, at least 1.
int first_start_scale(int screen_height, int desktop_height);
// The scale asked for (0: a first start's), but never bigger than the display: a window
// must fit on it.
int scale_for_display(int wanted);
// The window's first size: the screen at scale, or smaller, scaled down, where even 1x does
// not fit the desktop's usable area.
void first_window_size(int scale, int& width, int& height);
// Moves the window fully into the desktop's usable area, its frame included where known.
void place_on_screen();
bool full_screen();
// The screen texture made anew, for a new renderer or one whose targets were lost.
void make_screen();
// The screen into the window at its place, and the window shown. again: shown even when
// the frame is the one shown last (the window was uncovered, moved or resized).
void show_screen(bool again = true);
