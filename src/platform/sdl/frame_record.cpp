#include "platform/sdl/sdl_platform.h"

#include <vector>

// The draws since the screen was last cleared, and those of the frame shown last. Textures
// never change once made, so a frame drawn by the same draws from the same textures, into
// the same window surface at the same place, is the picture shown last: the software path
// need not read it back to find that out (most frames while the walker stands, or walks
// between its steps).

namespace {

// A fill is a draw without a texture, of its colour.
struct Draw {
    const SDL_Texture* texture;
    SDL_Rect from;  // of the texture; all zero for the whole of it
    SDL_Rect to;
    SDL_BlendMode blend;
    Uint8 alpha;
    Uint32 colour;
};

bool same_rect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

bool operator==(const Draw& a, const Draw& b)
{
    return a.texture == b.texture && same_rect(a.from, b.from) && same_rect(a.to, b.to) && a.blend == b.blend && a.alpha == b.alpha &&
            a.colour == b.colour;
}

// A screen drawn over frame after frame without a clear (a menu over the last maze frame)
// is not followed past this many draws; such frames are read back.
constexpr std::size_t most_draws = 4096;

std::vector<Draw> drawing;
bool drawing_known = false;  // from a clear on, and within most_draws

std::vector<Draw> shown_draws;
bool shown_known = false;
const SDL_Surface* shown_surface = nullptr;
SDL_Rect shown_place{};

// Whether one more draw can be followed.
bool room_for_draw()
{
    if (drawing.size() >= most_draws)
        drawing_known = false;
    return drawing_known;
}

}

void note_clear()
{
    drawing.clear();
    drawing_known = true;
}

void note_draw(SDL_Texture* texture, const SDL_Rect* from, const SDL_Rect& to)
{
    if (!room_for_draw())
        return;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(texture, &blend);
    Uint8 alpha = 255;
    SDL_GetTextureAlphaMod(texture, &alpha);
    drawing.push_back(Draw{texture, from ? *from : SDL_Rect{}, to, blend, alpha, 0});
}

void note_fill(const SDL_Rect& to, Uint32 colour)
{
    if (room_for_draw())
        drawing.push_back(Draw{nullptr, SDL_Rect{}, to, SDL_BLENDMODE_NONE, 255, colour});
}

void note_textures_changed() { shown_known = false; }

bool frame_repeats_shown(const SDL_Surface* surface, const SDL_Rect& place)
{
    return shown_known && drawing_known && surface == shown_surface && same_rect(place, shown_place) &&
            drawing == shown_draws;
}

void note_frame_shown(const SDL_Surface* surface, const SDL_Rect& place, bool known)
{
    shown_known = known && drawing_known;
    if (!shown_known)
        return;
    shown_draws = drawing;
    shown_surface = surface;
    shown_place = place;
}
