// A desktop window is the game's own: SDL sizes it and takes it full screen.
#include "platform/port.h"
#include "platform/sdl/sdl_platform.h"

bool page_shows_window() { return false; }

void set_page_fill(bool) { }

void set_full_screen(SDL_Window* window, bool on)
{
    SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool in_full_screen(SDL_Window* window) { return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }
