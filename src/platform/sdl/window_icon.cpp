#include "platform/sdl/sdl_platform.h"

#include <SDL_image.h>

#include <string>

namespace {

constexpr int icon_sizes[] = {64, 48, 32};

// A cut gem in the colours of the goal's kesbarite: light crown, deep pavilion.
SDL_Surface* drawn_gem(int size)
{
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!icon)
        return nullptr;
    const double half = size / 2.0;
    const double crown = size * 0.38;  // the table's line, from the top
    for (int y = 0; y < size; ++y) {
        Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(icon->pixels) + y * icon->pitch);
        for (int x = 0; x < size; ++x) {
            const double cx = x + 0.5 - half;
            const double cy = y + 0.5;
            Uint32 pixel = 0;
            const double top = size * 0.12;
            const double width_at_y =
                cy < crown ? half * (0.55 + 0.4 * (cy - top) / (crown - top)) : half * 0.95 * (size * 0.92 - cy) / (size * 0.92 - crown);
            if (cy >= top && cy <= size * 0.92 && cx * cx <= width_at_y * width_at_y) {
                const bool left = cx < 0;
                const bool facet = static_cast<int>((cx + half) / (size / 6.0)) % 2 == 0;
                Uint8 r = 40, g = 170, b = 200;
                if (cy < crown) {
                    r = left ? 150 : 110;
                    g = 235;
                    b = 245;
                } else if (facet == left) {
                    r = 20;
                    g = 120;
                    b = 170;
                }
                pixel = 0xFF000000u | (Uint32(r) << 16) | (Uint32(g) << 8) | b;
            }
            row[x] = pixel;
        }
    }
    return icon;
}

SDL_Surface* icon_of_size(int size)
{
    // Made by the assets tool beside the game; drawn here until it is there.
    const std::string path = "graphics/icon/orvandel_" + std::to_string(size) + ".png";
    if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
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
