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
    // A page's file on its way (file_coming): read, and its size known, once it is there.
    std::string coming;
};

// A whole sheet or a rectangle of one.
struct Picture {
    int sheet = 0;
    SDL_Rect area{};
    int see_through = -1;  // whether any of its pixels is see-through when keyed; -1 unknown
    bool whole = false;    // the sheet's size, once a sheet on its way has one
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

// The decoded sheet's pixels and size; false when it is no picture.
bool take_pixels(Sheet& sheet)
{
    sheet.surface = decode(sheet.file, sheet.format, sheet.key);
    if (!sheet.surface)
        return false;
    sheet.width = sheet.surface->w;
    sheet.height = sheet.surface->h;
    sheet.see_through = see_through_pixels(sheet.surface);
    return true;
}

// A sheet on its way once it has arrived: its pictures get their sizes, its cuts clipped
// as cut_picture clips them (one past its edges keeps nothing). False while it is not there
// or when what came is no picture.
bool arrived(int index)
{
    Sheet& sheet = sheets[index];
    if (sheet.coming.empty())
        return sheet.width > 0;
    if (file_coming(sheet.coming) || !read_regular_file(sheet.coming.c_str(), picture_file_limit, sheet.file))
        return false;
    sheet.coming.clear();
    if (!take_pixels(sheet))
        return false;
    for (Picture& picture : pictures) {
        if (picture.sheet != index)
            continue;
        SDL_Rect& a = picture.area;
        if (picture.whole)
            a = SDL_Rect{0, 0, sheet.width, sheet.height};
        else if (a.x >= sheet.width || a.y >= sheet.height)
            a.w = a.h = 0;
        else
            a = SDL_Rect{a.x, a.y, std::min(a.w, sheet.width - a.x), std::min(a.h, sheet.height - a.y)};
    }
    return true;
}

Picture* picture_of(int handle)
{
    if (handle < 0 || static_cast<std::size_t>(handle) >= pictures.size())
        return nullptr;
    return &pictures[handle];
}

// The picture to draw, made first when its sheet has just arrived; null for none.
Picture* drawable(int handle)
{
    Picture* picture = picture_of(handle);
    return picture && arrived(picture->sheet) && picture->area.w > 0 ? picture : nullptr;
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

void draw(Picture& picture, const SDL_Rect& target, int transparent, int alpha = 255)
{
    SDL_Texture* texture = texture_of(sheets[picture.sheet]);
    if (!texture)
        return;
    const bool keyed = transparent != 0 && has_see_through_pixels(picture);
    // Taken with the draw when it is queued, so one texture serves every way.
    SDL_SetTextureBlendMode(texture, keyed || alpha < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(alpha));
    SDL_RenderCopy(sdl_renderer(), texture, &picture.area, &target);
    note_draw(texture, &picture.area, target);
    if (alpha < 255)
        SDL_SetTextureAlphaMod(texture, 255);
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
    sheet.format = sheet_format();
    sheet.key = colour_key;
    const std::string file = asset_path(path);
    if (read_regular_file(file.c_str(), picture_file_limit, sheet.file)) {
        if (!take_pixels(sheet))
            return -1;
    } else if (file_coming(file)) {
        // A handle now, the picture when it has arrived: the title need not wait for it.
        sheet.coming = file;
    } else {
        return -1;
    }
    sheets.push_back(std::move(sheet));
    pictures.push_back(Picture{static_cast<int>(sheets.size()) - 1, SDL_Rect{0, 0, sheets.back().width, sheets.back().height}, -1, true});
    return static_cast<int>(pictures.size()) - 1;
}

int cut_picture(int left, int top, int width, int height, int sheet)
{
    const Picture* from = picture_of(sheet);
    if (!from || left < 0 || top < 0 || width <= 0 || height <= 0)
        return -1;
    Picture cut;
    cut.sheet = from->sheet;
    // A sheet on its way has no size yet: its cut is clipped when it arrives.
    if (!sheets[from->sheet].coming.empty()) {
        cut.area = SDL_Rect{from->area.x + left, from->area.y + top, width, height};
        pictures.push_back(cut);
        return static_cast<int>(pictures.size()) - 1;
    }
    if (left >= from->area.w || top >= from->area.h)
        return -1;
    cut.area = SDL_Rect{from->area.x + left, from->area.y + top, std::min(width, from->area.w - left),
                        std::min(height, from->area.h - top)};
    pictures.push_back(cut);
    return static_cast<int>(pictures.size()) - 1;
}

void draw_picture(int x, int y, int picture, int transparent)
{
    Picture* p = drawable(picture);
    if (p)
        draw(*p, SDL_Rect{x, y, p->area.w, p->area.h}, transparent);
}

void draw_picture_faded(int x, int y, int picture, int alpha)
{
    Picture* p = drawable(picture);
    if (p && alpha > 0)
        draw(*p, SDL_Rect{x, y, p->area.w, p->area.h}, 1, alpha < 255 ? alpha : 255);
}

void draw_picture_stretched(int x1, int y1, int x2, int y2, int picture, int transparent)
{
    Picture* p = drawable(picture);
    if (p && x2 > x1 && y2 > y1)
        draw(*p, SDL_Rect{x1, y1, x2 - x1, y2 - y1}, transparent);
}

void fill_rectangle(int x, int y, int width, int height, Colour colour)
{
    SDL_Renderer* renderer = sdl_renderer();
    if (!renderer || width <= 0 || height <= 0)
        return;
    const SDL_Rect rect{x, y, width, height};
    SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(colour >> 16), static_cast<Uint8>(colour >> 8),
                           static_cast<Uint8>(colour), 255);
    SDL_RenderFillRect(renderer, &rect);
    note_fill(rect, colour);
}
