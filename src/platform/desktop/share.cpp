#include "platform/port.h"

#include <SDL.h>

int copy_to_clipboard(const char* text) { return SDL_SetClipboardText(text ? text : "") == 0 ? 0 : -1; }

// A desktop game has no address of its own: the code is what is shared.
std::string maze_link(const char*, const char*) { return ""; }
