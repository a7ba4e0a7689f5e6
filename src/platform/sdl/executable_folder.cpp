#include "platform/files.h"

#include <SDL.h>

std::string executable_folder()
{
    // SDL knows it on every system, and before SDL_Init.
    char* base = SDL_GetBasePath();
    if (!base)
        return "";
    std::string folder = base;
    SDL_free(base);
    return folder;
}
