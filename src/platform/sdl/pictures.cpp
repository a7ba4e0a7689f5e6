#include "platform/pictures.h"

#include "platform/files.h"
#include "platform/sdl/sdl_platform.h"

#include <SDL_image.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A decoded file. Its pixels, its key and its textures are shared by every cut from it.
struct Sheet {
    SDL_Surface* surface = nullptr;
    SDL_Texture* keyed = nullptr;  // key colour transparent
    SDL_Texture* plain = nullptr;  // every pixel drawn; made only for pictures drawn so
};

// A whole sheet or a rectangle of one.
struct Picture {
    int sheet = 0;
    SDL_Rect area{};
};

// Far beyond any sheet the game has; a bigger file is not a picture of ours.
constexpr std::size_t picture_file_limit = 32 << 20;

std::vector<Sheet> sheets;
std::vector<Picture> pictures;
SDL_Colour colour_key{0, 0, 0, 255};

// One format for every sheet: the screen's channel order with room for transparency, so
// that drawing copies pixels without reordering them.
Uint32 sheet_format()
{
    const Uint32 screen = screen_format();
    if (screen == SDL_PIXELFORMAT_XBGR8888 || screen == SDL_PIXELFORMAT_ABGR8888)
        return SDL_PIXELFORMAT_ABGR8888;
    return SDL_PIXELFORMAT_ARGB8888;
}

const Picture* picture_of(int handle)
{
    if (handle < 0 || static_cast<std::size_t>(handle) >= pictures.size())
        return nullptr;
    return &pictures[handle];
}

SDL_Texture* texture_of(Sheet& sheet, bool transparent)
{
    SDL_Renderer* renderer = sdl_renderer();
    if (!renderer)
        return nullptr;
    SDL_Texture*& texture = transparent ? sheet.keyed : sheet.plain;
    if (texture)
        return texture;
    if (transparent) {
        // The surface carries its key, so the texture comes with the key colour see-through.
        texture = SDL_CreateTextureFromSurface(renderer, sheet.surface);
        if (texture)
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    } else {
        Uint32 key = 0;
        const bool has_key = SDL_GetColorKey(sheet.surface, &key) == 0;
        SDL_SetColorKey(sheet.surface, SDL_FALSE, 0);
        texture = SDL_CreateTextureFromSurface(renderer, sheet.surface);
        if (has_key)
            SDL_SetColorKey(sheet.surface, SDL_TRUE, key);
        if (texture)
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    }
    return texture;
}

void draw(const Picture& picture, const SDL_Rect& target, int transparent)
{
    SDL_Texture* texture = texture_of(sheets[picture.sheet], transparent != 0);
    if (texture)
        SDL_RenderCopy(sdl_renderer(), texture, &picture.area, &target);
}

}

void release_picture_textures()
{
    for (Sheet& sheet : sheets) {
        if (sheet.keyed)
            SDL_DestroyTexture(sheet.keyed);
        if (sheet.plain)
            SDL_DestroyTexture(sheet.plain);
        sheet.keyed = nullptr;
        sheet.plain = nullptr;
    }
}

void release_pictures()
{
    release_picture_textures();
    for (Sheet& sheet : sheets)
        SDL_FreeSurface(sheet.surface);
    sheets.clear();
    pictures.clear();
    IMG_Quit();
}

void set_colour_key(int red, int green, int blue)
{
    colour_key = SDL_Colour{static_cast<Uint8>(red), static_cast<Uint8>(green), static_cast<Uint8>(blue), 255};
}

int load_picture(const char* path)
{
    std::string bytes;
    if (!read_regular_file(asset_path(path).c_str(), picture_file_limit, bytes))
        return -1;
    SDL_Surface* decoded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!decoded)
        return -1;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(decoded, sheet_format(), 0);
    SDL_FreeSurface(decoded);
    if (!surface)
        return -1;
    SDL_SetColorKey(surface, SDL_TRUE, SDL_MapRGB(surface->format, colour_key.r, colour_key.g, colour_key.b));
    Sheet sheet;
    sheet.surface = surface;
    sheets.push_back(sheet);
    pictures.push_back(Picture{static_cast<int>(sheets.size()) - 1, SDL_Rect{0, 0, surface->w, surface->h}});
    return static_cast<int>(pictures.size()) - 1;
}

int cut_picture(int left, int top, int width, int height, int sheet)
{
    const Picture* from = picture_of(sheet);
    if (!from || left < 0 || top < 0 || left >= from->area.w || top >= from->area.h || width <= 0 || height <= 0)
        return -1;
    Picture cut;
    cut.sheet = from->sheet;
    cut.area = SDL_Rect{from->area.x + left, from->area.y + top, std::min(width, from->area.w - left),
                        std::min(height, from->area.h - top)};
    pictures.push_back(cut);
    return static_cast<int>(pictures.size()) - 1;
}

void draw_picture(int x, int y, int picture, int transparent)
{
    const Picture* p = picture_of(picture);
    if (p)
        draw(*p, SDL_Rect{x, y, p->area.w, p->area.h}, transparent);
}

void draw_picture_stretched(int x1, int y1, int x2, int y2, int picture, int transparent)
{
    const Picture* p = picture_of(picture);
    if (p && x2 > x1 && y2 > y1)
        draw(*p, SDL_Rect{x1, y1, x2 - x1, y2 - y1}, transparent);
}
