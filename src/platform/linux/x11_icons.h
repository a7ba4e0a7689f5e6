#pragma once
#include <SDL.h>
// What the Linux port's files share among themselves.

// What X11 takes that SDL does not set: every icon size at once. Nothing on other video
// drivers.
void set_x11_icons(SDL_Window* window, SDL_Surface* const* icons, int count);
