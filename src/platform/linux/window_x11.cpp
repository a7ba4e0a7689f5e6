#include "platform/linux/x11_icons.h"
#include "platform/sdl/sdl_platform.h"

#include <SDL_syswm.h>

#include <vector>

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

using InternAtom = Atom (*)(Display*, const char*, Bool);
using ChangeProperty = int (*)(Display*, Window, Atom, Atom, int, int, const unsigned char*, int);

// Sets one property of the window; libX11 is already loaded by SDL, so it is reached the
// same way rather than linked. data holds format 32 items, which Xlib passes as longs.
void set_property(SDL_Window* window, const char* name, const char* type, const std::vector<unsigned long>& data)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    void* x11 = SDL_LoadObject("libX11.so.6");
    if (!x11)
        return;
    auto intern_atom = reinterpret_cast<InternAtom>(SDL_LoadFunction(x11, "XInternAtom"));
    auto change_property = reinterpret_cast<ChangeProperty>(SDL_LoadFunction(x11, "XChangeProperty"));
    if (intern_atom && change_property) {
        Display* display = info.info.x11.display;
        change_property(display, info.info.x11.window, intern_atom(display, name, False),
                        intern_atom(display, type, False), 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()));
    }
    SDL_UnloadObject(x11);
}

}

void set_x11_icons(SDL_Window* window, SDL_Surface* const* icons, int count)
{
    std::vector<unsigned long> data;
    for (int i = 0; i < count; ++i) {
        data.push_back(icons[i]->w);
        data.push_back(icons[i]->h);
        for (int y = 0; y < icons[i]->h; ++y) {
            const auto* row =
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(icons[i]->pixels) + y * icons[i]->pitch);
            data.insert(data.end(), row, row + icons[i]->w);
        }
    }
    set_property(window, "_NET_WM_ICON", "CARDINAL", data);
}

#else

void set_x11_icons(SDL_Window*, SDL_Surface* const*, int) { }

#endif
