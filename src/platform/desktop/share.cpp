#include "platform/port.h"

#include <SDL.h>

int copy_to_clipboard(const char* text) { return SDL_SetClipboardText(text ? text : "") == 0 ? 0 : -1; }

std::string paste_from_clipboard()
{
    char* text = SDL_GetClipboardText();
    std::string pasted = text ? text : "";
    SDL_free(text);
    return pasted;
}

// A desktop game has no address of its own: the code is what is shared.
std::string maze_link(const char*, const char*) { return ""; }
