// The walker sheet: the narrator, a man in a suit who lost his money, in eight frames.
// Each frame is built from a head, a torso and a pair of legs, so the two steps of a
// facing differ only where a walk moves: the arms and the legs.

#include "image.h"
#include "make_assets.h"

#include <cstdio>
#include <cstring>

namespace {

const Rgb walker_key = {0, 117, 117};

const PaletteEntry palette[] = {
    {'o', {34, 26, 40}},     // outline and eyes
    {'h', {78, 52, 40}},     // hair
    {'H', {122, 86, 60}},    // hair in the light
    {'s', {242, 198, 160}},  // skin
    {'S', {204, 148, 116}},  // skin in shade
    {'m', {214, 150, 126}},  // mouth
    {'w', {234, 234, 226}},  // shirt
    {'W', {178, 182, 194}},  // shirt in shade
    {'t', {196, 48, 60}},    // tie
    {'T', {140, 30, 46}},    // tie in shade
    {'j', {74, 84, 122}},    // jacket
    {'J', {50, 56, 88}},     // jacket in shade
    {'k', {108, 122, 168}},  // jacket in the light
    {'p', {62, 68, 100}},    // trousers
    {'P', {42, 46, 70}},     // trousers in shade
    {'b', {66, 44, 36}},     // shoes
    {'B', {110, 78, 62}},    // shoes in the light
    {'.', walker_key},
};
const int palette_size = sizeof palette / sizeof palette[0];

// Rows 0-10.
const char* const head_down[] = {
    "........................",
    ".........oooooo.........",
    "........ohhhhhho........",
    ".......ohhhHHhhho.......",
    ".......ohhHhhhhho.......",
    ".......ohhhhhhhho.......",
    ".......ohssssssho.......",
    ".......ohsossosho.......",
    ".......oSssssssSo.......",
    "........oSsmmsSo........",
    "..........oSSo..........",
};
const char* const head_up[] = {
    "........................",
    ".........oooooo.........",
    "........ohhhhhho........",
    ".......ohhhHHhhho.......",
    ".......ohhHhhhhho.......",
    ".......ohhhhhhhho.......",
    ".......ohhhhhhhho.......",
    ".......ohhhhhhhho.......",
    ".......oShhhhhhSo.......",
    "........oShhhhSo........",
    "..........oSSo..........",
};
const char* const head_right[] = {
    "........................",
    "..........ooooo.........",
    ".........ohhhhhho.......",
    "........ohhHHhhhho......",
    "........ohHhhhhhho......",
    "........ohhhhhhsso......",
    "........ohhhhsssso......",
    "........ohhhSssoso......",
    "........ohhhSsssss......",
    ".........ohSssSso.......",
    "..........oSSo..........",
};

// Rows 11-16. Step a swings the left hand down and the right one up; step b the reverse.
const char* const torso_down_a[] = {
    "......ojjwwttwwjjo......",
    ".....okJjjwttwjjJjo.....",
    ".....okJjjjttjjjJjo.....",
    ".....okJjjjTTjjjJjo.....",
    ".....okJjjjjjjjjSso.....",
    ".....osSjjjjjjjjoo......",
};
const char* const torso_down_b[] = {
    "......ojjwwttwwjjo......",
    ".....okJjjwttwjjJjo.....",
    ".....okJjjjttjjjJjo.....",
    ".....okJjjjTTjjjJjo.....",
    ".....osSjjjjjjjjJjo.....",
    "......oojjjjjjjjSso.....",
};
const char* const torso_up_a[] = {
    "......ojjjjwwjjjjo......",
    ".....okJjjjjjjjjJjo.....",
    ".....okJjjjJjjjjJjo.....",
    ".....okJjjjJjjjjJjo.....",
    ".....okJjjjJjjjjSso.....",
    ".....osSjjjJjjjjoo......",
};
const char* const torso_up_b[] = {
    "......ojjjjwwjjjjo......",
    ".....okJjjjjjjjjJjo.....",
    ".....okJjjjJjjjjJjo.....",
    ".....okJjjjJjjjjJjo.....",
    ".....osSjjjJjjjjJjo.....",
    "......oojjjJjjjjSso.....",
};
const char* const torso_right_a[] = {
    "........ojjjjjwo........",
    "........ojkkJjto........",
    "........okkJjjto........",
    ".......okkJjjjTo........",
    ".......osSjjjjjo........",
    ".......oojjjjjjo........",
};
const char* const torso_right_b[] = {
    "........ojjjjjwo........",
    "........ojkkJjto........",
    "........ojkkJjto........",
    "........ojkkJjTo........",
    "........ojsSjjjo........",
    "........ojjjjjjo........",
};

// Rows 17-23: the leg that steps forward reaches one row lower.
const char* const legs_front_a[] = {
    "......oopppPppppo.......",
    ".......opppPppppo.......",
    ".......opppoopppo.......",
    ".......opppobbbbo.......",
    ".......obbbboooo........",
    "........oooo............",
    "........................",
};
const char* const legs_front_b[] = {
    ".......opppPppppoo......",
    ".......opppPppppo.......",
    ".......opppoopppo.......",
    ".......obbbbopppo.......",
    "........oooobbbbo.......",
    "............oooo........",
    "........................",
};
const char* const legs_side_a[] = {
    "........oppppppo........",
    ".......oppppPpppo.......",
    "......opppo.oppppo......",
    "......oPppo..opppo......",
    ".....obbbo...obbbbo.....",
    ".....oooo....oooooo.....",
    "........................",
};
const char* const legs_side_b[] = {
    "........oppppppo........",
    "........opPppppo........",
    "........oPPopppo........",
    ".......oBbo.oppo........",
    "........oo..obbbbo......",
    "............oooooo......",
    "........................",
};

struct Frame {
    const char* const* head;
    const char* const* torso;
    const char* const* legs;
    bool mirrored;
};

// Up, right, down, left; even step, then odd step.
const Frame frames[8] = {
    {head_up, torso_up_a, legs_front_a, false},
    {head_up, torso_up_b, legs_front_b, false},
    {head_right, torso_right_a, legs_side_a, false},
    {head_right, torso_right_b, legs_side_b, false},
    {head_down, torso_down_a, legs_front_a, false},
    {head_down, torso_down_b, legs_front_b, false},
    {head_right, torso_right_a, legs_side_a, true},
    {head_right, torso_right_b, legs_side_b, true},
};

bool rows_are_whole(const char* const* rows, int count)
{
    for (int i = 0; i < count; ++i)
        if (std::strlen(rows[i]) != 24)
            return false;
    return true;
}

void draw_frame(Image& sheet, int x, int y, const Frame& frame)
{
    const char* rows[24];
    for (int i = 0; i < 11; ++i)
        rows[i] = frame.head[i];
    for (int i = 0; i < 6; ++i)
        rows[11 + i] = frame.torso[i];
    for (int i = 0; i < 7; ++i)
        rows[17 + i] = frame.legs[i];
    if (frame.mirrored)
        draw_char_map_mirrored(sheet, x, y, rows, 24, palette, palette_size);
    else
        draw_char_map(sheet, x, y, rows, 24, palette, palette_size);
}

}  // namespace

bool make_walker_sheet(const std::string& game_dir)
{
    for (const Frame& f : frames)
        if (!rows_are_whole(f.head, 11) || !rows_are_whole(f.torso, 6) ||
            !rows_are_whole(f.legs, 7)) {
            std::fprintf(stderr, "make_assets: a walker row is not 24 pixels wide\n");
            return false;
        }
    for (const PaletteEntry& p : palette)
        if (p.symbol != '.' && p.colour == walker_key) {
            std::fprintf(stderr, "make_assets: the walker palette holds its key\n");
            return false;
        }
    // The frames sit where the asset table cuts them: even steps at x 72, odd at 120,
    // one facing every 32 rows from 134.
    Image sheet = make_image(192, 288, walker_key);
    for (int facing = 0; facing < 4; ++facing)
        for (int step = 0; step < 2; ++step)
            draw_frame(sheet, 72 + 48 * step, 134 + 32 * facing, frames[facing * 2 + step]);
    return save_png(sheet, game_dir + "/graphics/icon/akich_b.png");
}
