#include "platform/text.h"

#include "platform/files.h"
#include "platform/sdl/sdl_platform.h"

#include <SDL_ttf.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <unordered_map>

// Texts rasterised since start-up (sdl_platform.h).
int text_rasterisations_made = 0;

namespace {

struct RenderedText {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

std::string face_file;
int face_index = 0;
// A small face (the page's cut one) is read whole once: in a page each seek and read of the
// file, for every table and glyph, is a call out to the browser's side. A system's face of
// several megabytes stays in its file.
constexpr std::size_t face_read_whole_limit = 1 << 20;
std::string face_bytes;
bool text_ready = false;
int font_size = 18;
std::map<int, TTF_Font*> fonts;  // by size
std::unordered_map<std::string, RenderedText> rendered;

// The game draws a few dozen distinct texts; a runaway caller must not grow this for ever.
constexpr std::size_t rendered_limit = 512;

TTF_Font* current_font()
{
    auto found = fonts.find(font_size);
    if (found != fonts.end())
        return found->second;
    TTF_Font* font = face_bytes.empty()
            ? TTF_OpenFontIndex(face_file.c_str(), font_size, face_index)
            : TTF_OpenFontIndexRW(SDL_RWFromConstMem(face_bytes.data(), static_cast<int>(face_bytes.size())), 1,
                                  font_size, face_index);
    if (font) {
        // Bold stands in for the weight 600 the game was drawn with: dense kanji stay legible.
        TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        TTF_SetFontHinting(font, TTF_HINTING_MONO);
    }
    fonts[font_size] = font;
    return font;
}

const RenderedText* rendered_text(const char* text, Colour colour)
{
    std::string key = std::to_string(font_size) + ':' + std::to_string(colour) + ':' + text;
    auto found = rendered.find(key);
    if (found != rendered.end())
        return &found->second;
    TTF_Font* font = current_font();
    if (!font || !*text)
        return nullptr;
    const SDL_Colour fg{static_cast<Uint8>(colour >> 16), static_cast<Uint8>(colour >> 8), static_cast<Uint8>(colour),
                        255};
    // Solid: one colour, no smoothing at the edges.
    SDL_Surface* surface = TTF_RenderUTF8_Solid(font, text, fg);
    if (!surface)
        return nullptr;
    ++text_rasterisations_made;
    RenderedText out;
    out.texture = SDL_CreateTextureFromSurface(sdl_renderer(), surface);
    note_textures_changed();
    out.width = surface->w;
    out.height = surface->h;
    SDL_FreeSurface(surface);
    if (!out.texture)
        return nullptr;
    SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
    if (rendered.size() >= rendered_limit)
        release_text_textures();
    return &rendered.emplace(std::move(key), out).first->second;
}

}

bool shipped_face(const char* name, std::string& file, int& index)
{
    const std::string path = asset_path(name);
    std::FILE* face = open_regular_file(path.c_str());
    if (!face)
        return false;
    std::fclose(face);
    file = path;
    index = 0;
    return true;
}

bool open_text()
{
    if (text_ready)
        return true;
    if (!find_face(face_file, face_index))
        return false;
    read_regular_file(face_file.c_str(), face_read_whole_limit, face_bytes);
    if (TTF_Init() != 0)
        return false;
    text_ready = true;
    return true;
}

void release_text_textures()
{
    for (auto& entry : rendered)
        SDL_DestroyTexture(entry.second.texture);
    rendered.clear();
}

void release_text()
{
    release_text_textures();
    for (auto& entry : fonts)
        if (entry.second)
            TTF_CloseFont(entry.second);
    fonts.clear();
    face_bytes.clear();
    face_bytes.shrink_to_fit();
    if (text_ready)
        TTF_Quit();
    text_ready = false;
}


void set_font_size(int size)
{
    if (size > 0)
        font_size = size;
}

void draw_text(int x, int y, const char* text, Colour colour, Colour)
{
    if (!text_ready || !text || !sdl_renderer())
        return;
    if (const RenderedText* r = rendered_text(text, colour)) {
        const SDL_Rect target{x, y, r->width, r->height};
        SDL_RenderCopy(sdl_renderer(), r->texture, nullptr, &target);
        note_draw(r->texture, nullptr, target);
    }
}

int text_width(const char* text)
{
    TTF_Font* font = text_ready && text && *text ? current_font() : nullptr;
    int width = 0;
    if (!font || TTF_SizeUTF8(font, text, &width, nullptr) != 0)
        return 0;
    return width;
}

void draw_formatted_text(int x, int y, Colour colour, const char* format, long long value)
{
    if (format)
        draw_text(x, y, format_value(format, value).c_str(), colour);
}
