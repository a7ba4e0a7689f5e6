#include "platform/pictures.h"

#include "platform/files.h"
#include "platform/sdl/sdl_platform.h"

#include <SDL_image.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// A decoded file. Its key and its texture are shared by every cut from it. Once the texture
// is made the decoded pixels are let go: the texture holds them, and the file's bytes
// (a fraction of their size) make it again should the renderer lose it.
struct Sheet {
    std::string file;
    Uint32 format = 0;
    SDL_Colour key{};
    int width = 0;
    int height = 0;
    std::vector<bool> see_through;   // by pixel, row by row: the key colour or translucent
    SDL_Surface* surface = nullptr;  // until the texture is made
    // The key colour with no alpha but its own colour kept: blended, it lets what lies
    // below through; copied, every pixel is drawn, the key colour too.
    SDL_Texture* texture = nullptr;
};

// A whole sheet or a rectangle of one.
struct Picture {
    int sheet = 0;
    SDL_Rect area{};
    int see_through = -1;  // whether any of its pixels is see-through when keyed; -1 unknown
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

// The file's pixels in format, the key colour set; null if it is no picture.
SDL_Surface* decode(const std::string& file, Uint32 format, SDL_Colour key)
{
    SDL_Surface* decoded = IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1);
    if (!decoded)
        return nullptr;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(decoded, format, 0);
    SDL_FreeSurface(decoded);
    if (surface)
        SDL_SetColorKey(surface, SDL_TRUE, SDL_MapRGB(surface->format, key.r, key.g, key.b));
    return surface;
}

// Which pixels a keyed draw would let anything through: the key colour or a pixel the file
// itself made translucent. Every pixel if they cannot be read.
std::vector<bool> see_through_pixels(SDL_Surface* surface)
{
    std::vector<bool> out(static_cast<std::size_t>(surface->w) * surface->h, true);
    Uint32 key = 0;
    const bool keyed = SDL_GetColorKey(surface, &key) == 0;
    const Uint32 colour = surface->format->Rmask | surface->format->Gmask | surface->format->Bmask;
    const Uint32 alpha = surface->format->Amask;
    if (SDL_LockSurface(surface) != 0)
        return out;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            out[static_cast<std::size_t>(y) * surface->w + x] =
                    (keyed && (row[x] & colour) == (key & colour)) || (row[x] & alpha) != alpha;
    }
    SDL_UnlockSurface(surface);
    return out;
}

Picture* picture_of(int handle)
{
    if (handle < 0 || static_cast<std::size_t>(handle) >= pictures.size())
        return nullptr;
    return &pictures[handle];
}

// Whether a keyed draw of the picture would let anything through. One that lets nothing
// through is copied instead of blended, the same pixels at a fraction of the cost (the
// maze's tiles).
bool has_see_through_pixels(Picture& picture)
{
    if (picture.see_through >= 0)
        return picture.see_through != 0;
    const Sheet& sheet = sheets[picture.sheet];
    bool found = false;
    for (int y = 0; y < picture.area.h && !found; ++y) {
        const std::size_t row = static_cast<std::size_t>(picture.area.y + y) * sheet.width + picture.area.x;
        for (int x = 0; x < picture.area.w && !found; ++x)
            found = sheet.see_through[row + x];
    }
    picture.see_through = found ? 1 : 0;
    return found;
}

SDL_Texture* texture_of(Sheet& sheet)
{
    SDL_Renderer* renderer = sdl_renderer();
    if (!renderer)
        return nullptr;
    if (sheet.texture)
        return sheet.texture;
    if (!sheet.surface)
        sheet.surface = decode(sheet.file, sheet.format, sheet.key);
    if (!sheet.surface)
        return nullptr;
    // The surface carries its key, so the texture comes with the key colour see-through.
    sheet.texture = SDL_CreateTextureFromSurface(renderer, sheet.surface);
    note_textures_changed();
    if (sheet.texture) {
        SDL_FreeSurface(sheet.surface);
        sheet.surface = nullptr;
    }
    return sheet.texture;
}

void draw(Picture& picture, const SDL_Rect& target, int transparent)
{
    SDL_Texture* texture = texture_of(sheets[picture.sheet]);
    if (!texture)
        return;
    const bool keyed = transparent != 0 && has_see_through_pixels(picture);
    // Taken with the draw when it is queued, so one texture serves both ways.
    SDL_SetTextureBlendMode(texture, keyed ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_RenderCopy(sdl_renderer(), texture, &picture.area, &target);
    note_draw(texture, &picture.area, target);
}

}

void release_picture_textures()
{
    for (Sheet& sheet : sheets) {
        if (sheet.texture)
            SDL_DestroyTexture(sheet.texture);
        sheet.texture = nullptr;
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
    Sheet sheet;
    if (!read_regular_file(asset_path(path).c_str(), picture_file_limit, sheet.file))
        return -1;
    sheet.format = sheet_format();
    sheet.key = colour_key;
    sheet.surface = decode(sheet.file, sheet.format, sheet.key);
    if (!sheet.surface)
        return -1;
    sheet.width = sheet.surface->w;
    sheet.height = sheet.surface->h;
    sheet.see_through = see_through_pixels(sheet.surface);
    sheets.push_back(std::move(sheet));
    pictures.push_back(Picture{static_cast<int>(sheets.size()) - 1, SDL_Rect{0, 0, sheets.back().width, sheets.back().height}});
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
    Picture* p = picture_of(picture);
    if (p)
        draw(*p, SDL_Rect{x, y, p->area.w, p->area.h}, transparent);
}

void draw_picture_stretched(int x1, int y1, int x2, int y2, int picture, int transparent)
{
    Picture* p = picture_of(picture);
    if (p && x2 > x1 && y2 > y1)
        draw(*p, SDL_Rect{x1, y1, x2 - x1, y2 - y1}, transparent);
}
