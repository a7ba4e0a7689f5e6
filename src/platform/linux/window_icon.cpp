#include "platform/files.h"
#include "platform/linux/x11_icons.h"
#include "platform/sdl/sdl_platform.h"

#include <SDL_image.h>

#include <string>

namespace {

constexpr int icon_sizes[] = {64, 48, 32};

// A cut gem in the colours of the goal's kesbarite: a flat crown over a pointed pavilion,
// light on the crown, deep and light facets below.
SDL_Surface* drawn_gem(int size)
{
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!icon)
        return nullptr;
    const double top = size * 0.12;     // the table
    const double girdle = size * 0.38;  // the widest line
    const double point = size * 0.92;
    const double half = size / 2.0;
    for (int y = 0; y < size; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(icon->pixels) + y * icon->pitch);
        for (int x = 0; x < size; ++x) {
            const double dx = x + 0.5 - half;
            const double dy = y + 0.5;
            // Half the gem's width on this line: widening over the crown, narrowing to the point.
            const double reach = dy < girdle ? half * (0.55 + 0.4 * (dy - top) / (girdle - top))
                                             : half * 0.95 * (point - dy) / (point - girdle);
            if (dy < top || dy > point || dx * dx > reach * reach) {
                row[x] = 0;  // transparent
                continue;
            }
            Uint32 colour = 0x28AAC8;  // light facet
            if (dy < girdle)
                colour = dx < 0 ? 0x96EBF5 : 0x6EEBF5;
            else if ((static_cast<int>((dx + half) / (size / 6.0)) % 2 == 0) == (dx < 0))
                colour = 0x1478AA;  // deep facet
            row[x] = 0xFF000000u | colour;
        }
    }
    return icon;
}

SDL_Surface* icon_of_size(int size)
{
    // Made by the assets tool beside the game; drawn here until it is there.
    const std::string name = "graphics\\icon\\orvandel_" + std::to_string(size) + ".png";
    if (SDL_Surface* loaded = IMG_Load(asset_path(name.c_str()).c_str())) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        if (converted && converted->w == size && converted->h == size)
            return converted;
        SDL_FreeSurface(converted);
    }
    return drawn_gem(size);
}


}

void set_icon(SDL_Window* window)
{
    SDL_Surface* icons[3] = {};
    int count = 0;
    for (int size : icon_sizes)
        if (SDL_Surface* icon = icon_of_size(size))
            icons[count++] = icon;
    if (count > 0) {
        SDL_SetWindowIcon(window, icons[0]);
        set_x11_icons(window, icons, count);
    }
    for (int i = 0; i < count; ++i)
        SDL_FreeSurface(icons[i]);
}
