/*
 * Checks text drawing by reading the frame back and measuring what was drawn, with no stored
 * reference pictures. Most checks go through drawn, which reduces the screen to a bounding box and
 * a set of colours; others compare two whole screens or count rasterisations. Tests clear the
 * screen before measuring, as drawn sees everything left on it.
 */
#include "platform/sdl/test_hooks.h"
#include "platform/text.h"
#include "platform/window.h"
#include "sdl_test_support.h"

#include <set>

namespace {

using Text = Platform;

struct Box {
    // These starting values are outside any real hit, so the first pixel replaces them all. With
    // nothing drawn, right stays below left and colours stays empty.
    int left = 480, top = 480, right = -1, bottom = -1;
    std::set<std::uint32_t> colours;
};

// Where anything but black was drawn, and in which colours.
Box drawn()
{
    Box box;
    const std::vector<std::uint32_t> screen = read_screen();
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 480; ++x) {
            const std::uint32_t c = screen[y * 480 + x];
            if (c == 0)
                continue;
            box.colours.insert(c);
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
    }
    return box;
}

TEST_F(Text, DrawsUnsmoothedInItsColourAtEighteenPixels)
{
    set_font_size(18);
    clear_screen();
    draw_text(195, 350, "プロローグ", make_colour(200, 100, 100));
    const Box box = drawn();
    // A single colour in the set proves there is no smoothing, which would add blends with the
    // black behind.
    EXPECT_EQ(box.colours, std::set<std::uint32_t>{0xC86464});
    // Five full-width characters of a fixed-pitch face, 18 pixels each.
    EXPECT_GE(box.left, 195);
    // The right limit is 195 + 90 + 1 = 286, one pixel of slack past the five cells.
    EXPECT_LE(box.right, 195 + 5 * 18 + 1);
    EXPECT_GE(box.right - box.left + 1, 4 * 18);
    EXPECT_GE(box.top, 350);
    EXPECT_LE(box.bottom - box.top + 1, 19);
    EXPECT_GE(box.bottom - box.top + 1, 12);
}

TEST_F(Text, SameTextIsRasterisedOnce)
{
    set_font_size(18);
    // Only the difference is checked, so the count need not start at zero.
    const int before = text_rasterisations();
    for (int frame = 0; frame < 3; ++frame) {
        clear_screen();
        set_font_size(18);
        draw_text(10, 10, "旅に出る", make_colour(100, 100, 200));
        draw_text(10, 40, "旅に出る", make_colour(100, 100, 200));
    }
    // Six draws over three frames, at two positions, add just one rasterisation; the new colour
    // below costs another.
    EXPECT_EQ(text_rasterisations(), before + 1);
    draw_text(10, 70, "旅に出る", make_colour(200, 100, 100));
    EXPECT_EQ(text_rasterisations(), before + 2);
}

TEST_F(Text, FormattedTextDrawsTheFilledFormat)
{
    set_font_size(18);
    clear_screen();
    draw_formatted_text(20, 20, make_colour(0, 0, 0) | 0xFFFFFF, "ケスバライトを%d個獲得しました。", 27);
    const std::vector<std::uint32_t> formatted = read_screen();
    clear_screen();
    draw_text(20, 20, "ケスバライトを27個獲得しました。", make_colour(255, 255, 255));
    EXPECT_EQ(read_screen(), formatted);
    // Two blank screens would also be equal, so something must have been drawn.
    EXPECT_FALSE(drawn().colours.empty());
}

TEST_F(Text, YenSignAndEmptyTexts)
{
    set_font_size(18);
    clear_screen();
    draw_text(0, 0, "", make_colour(255, 255, 255));
    EXPECT_TRUE(drawn().colours.empty());
    draw_text(0, 0, "¥", make_colour(255, 255, 255));
    EXPECT_FALSE(drawn().colours.empty());
}

// The width the clear screen fits its lines by: the fixed pitch, 9 pixels a half-width
// character and 18 a full-width one, with every drawn pixel inside it.
TEST_F(Text, WidthIsWhereTheDrawnLineEnds)
{
    set_font_size(18);
    EXPECT_EQ(text_width(""), 0);
    const struct {
        const char* text;
        int pitch_width;
    } cases[] = {
        {"ORVANDEL 2026-12-18 Intermediate 1:23.4 B7K-2QF", 47 * 9},
        {"今日の迷路 中級 1:23.4", 7 * 18 + 8 * 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const int width = text_width(c.text);
        EXPECT_GE(width, c.pitch_width);
        // The second text has a pitch width of 126 + 72 = 198, so 198 to 200 is accepted.
        EXPECT_LE(width, c.pitch_width + 2);
        clear_screen();
        draw_text(10, 100, c.text, make_colour(255, 255, 255));
        const Box box = drawn();
        EXPECT_GE(box.left, 10);
        EXPECT_LT(box.right, 10 + width);
        // This catches a width far too large for the line. The last character may leave up to a
        // full-width cell blank, so for a pitch width of 198 the drawing must reach column 190.
        EXPECT_GE(box.right, 10 + c.pitch_width - 18);
    }
}
}
