#include "platform/pictures.h"
#include "platform/window.h"
#include "sdl_test_support.h"

#include <unistd.h>

namespace {

constexpr std::uint32_t black = 0x000000;
constexpr std::uint32_t white = 0xFFFFFF;
constexpr std::uint32_t red = 0xFF0000;
constexpr std::uint32_t teal = 0x007575;

struct Pictures : Platform {
    void SetUp() override
    {
        Platform::SetUp();
        // The background every keyed draw is made over: red, drawn without its (white) key.
        set_colour_key(255, 255, 255);
        write_picture(folder + "/red.png", 40, 40, [](int, int) { return red; });
        background = load_picture((folder + "/red.png").c_str());
        ASSERT_NE(background, -1);
        clear_screen();
        draw_picture(0, 0, background, 0);
    }
    // White and black stripes, one pixel wide: white at even x.
    int load_stripes(const std::string& name)
    {
        const std::string path = folder + "/" + name;
        write_picture(path, 4, 2, [](int x, int) { return x % 2 == 0 ? white : black; });
        return load_picture(path.c_str());
    }
    int background = -1;
};

TEST_F(Pictures, BlackKeyKeepsWhiteAndDropsBlack)
{
    set_colour_key(0, 0, 0);
    const int logo = load_stripes("title.bmp");
    ASSERT_NE(logo, -1);
    draw_picture(0, 0, logo, 1);
    EXPECT_EQ(pixel(0, 0), white);
    EXPECT_EQ(pixel(1, 0), red);
    // Without transparency every pixel is drawn, the key colour too.
    draw_picture(0, 10, logo, 0);
    EXPECT_EQ(pixel(0, 10), white);
    EXPECT_EQ(pixel(1, 10), black);
}

TEST_F(Pictures, EachPictureKeepsTheKeyOfItsLoadAndCutsKeepTheirSheets)
{
    set_colour_key(0, 0, 0);
    const int logo = load_stripes("logo.bmp");
    set_colour_key(255, 255, 255);
    const int sheet = load_stripes("sheet.png");
    // The key changes again: neither picture above, nor a cut of the sheet, follows it.
    set_colour_key(0, 117, 117);
    const int cut = cut_picture(0, 0, 4, 2, sheet);
    ASSERT_NE(cut, -1);
    write_picture(folder + "/walker.png", 2, 1, [](int x, int) { return x == 0 ? teal : white; });
    const int walker = load_picture((folder + "/walker.png").c_str());

    draw_picture(0, 0, logo, 1);
    draw_picture(0, 5, sheet, 1);
    draw_picture(0, 10, cut, 1);
    draw_picture(0, 15, walker, 1);
    EXPECT_EQ(pixel(0, 0), white);
    EXPECT_EQ(pixel(1, 0), red);
    EXPECT_EQ(pixel(0, 5), red);
    EXPECT_EQ(pixel(1, 5), black);
    EXPECT_EQ(pixel(0, 10), red);
    EXPECT_EQ(pixel(1, 10), black);
    EXPECT_EQ(pixel(0, 15), red);
    EXPECT_EQ(pixel(1, 15), white);
    // A photograph loaded under the white key and drawn without transparency shows its white.
    draw_picture(0, 20, sheet, 0);
    EXPECT_EQ(pixel(0, 20), white);
}

// Pixel (x, y) of the 10 x 8 sheet below; never black, so an undrawn pixel shows.
std::uint32_t sheet_colour(int x, int y) { return (20u * x + 10) << 16 | (20u * y + 10) << 8 | 77u; }

TEST_F(Pictures, CutRules)
{
    write_picture(folder + "/sheet.png", 10, 8, sheet_colour);
    const int sheet = load_picture((folder + "/sheet.png").c_str());
    ASSERT_NE(sheet, -1);
    struct Case {
        int left, top, width, height;
        int drawn_width, drawn_height;  // 0: the cut gives -1
    };
    const Case cases[] = {
        {2, 3, 4, 4, 4, 4},
        {8, 0, 5, 2, 2, 2},  // clipped at the right edge
        {0, 6, 3, 5, 3, 2},  // and at the bottom
        {9, 7, 5, 5, 1, 1},  // the last pixel
        {-1, 0, 2, 2, 0, 0},
        {0, -1, 2, 2, 0, 0},
        {10, 0, 1, 1, 0, 0},  // corner on the right edge
        {0, 8, 1, 1, 0, 0},   // on the bottom edge
        {12, 9, 1, 1, 0, 0},
        {0, 0, 0, 3, 0, 0},  // nothing to cut
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << ", " << c.top << ", " << c.width << ", " << c.height);
        const int cut = cut_picture(c.left, c.top, c.width, c.height, sheet);
        if (c.drawn_width == 0) {
            EXPECT_EQ(cut, -1);
            continue;
        }
        ASSERT_NE(cut, -1);
        clear_screen();
        draw_picture(100, 100, cut, 0);
        for (int y = 0; y <= c.drawn_height; ++y)
            for (int x = 0; x <= c.drawn_width; ++x)
                EXPECT_EQ(pixel(100 + x, 100 + y),
                          x < c.drawn_width && y < c.drawn_height ? sheet_colour(c.left + x, c.top + y) : black)
                    << "at " << x << ", " << y;
    }
    EXPECT_EQ(cut_picture(0, 0, 2, 2, -1), -1);
    EXPECT_EQ(cut_picture(0, 0, 2, 2, 12345), -1);
}

TEST_F(Pictures, CutOfACutStaysWithinIt)
{
    write_picture(folder + "/sheet.png", 10, 8, sheet_colour);
    const int sheet = load_picture((folder + "/sheet.png").c_str());
    const int outer = cut_picture(2, 2, 6, 5, sheet);  // sheet x 2..7, y 2..6
    const int inner = cut_picture(1, 1, 10, 10, outer);
    ASSERT_NE(inner, -1);
    EXPECT_EQ(cut_picture(6, 0, 1, 1, outer), -1);
    clear_screen();
    draw_picture(50, 50, inner, 0);
    EXPECT_EQ(pixel(50, 50), sheet_colour(3, 3));
    EXPECT_EQ(pixel(54, 53), sheet_colour(7, 6));
    EXPECT_EQ(pixel(55, 50), black);
    EXPECT_EQ(pixel(50, 54), black);
}

TEST_F(Pictures, EachCutIsSeeThroughWhereItsOwnPixelsAreKeyed)
{
    // One key-coloured pixel, at (4, 3); cuts without it are copied rather than blended,
    // which must not leak to the sheet or to the cuts that hold it.
    set_colour_key(0, 0, 0);
    write_picture(folder + "/sheet.png", 6, 4, [](int x, int y) { return x == 4 && y == 3 ? black : sheet_colour(x, y); });
    const int sheet = load_picture((folder + "/sheet.png").c_str());
    const int plain = cut_picture(0, 0, 3, 2, sheet);
    const int corner = cut_picture(3, 2, 3, 2, sheet);
    ASSERT_NE(corner, -1);
    draw_picture(0, 0, plain, 1);
    draw_picture(10, 0, sheet, 1);
    draw_picture(20, 0, corner, 1);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(pixel(x, y), sheet_colour(x, y)) << "plain cut at " << x << ", " << y;
    EXPECT_EQ(pixel(14, 3), red);
    EXPECT_EQ(pixel(13, 3), sheet_colour(3, 3));
    EXPECT_EQ(pixel(21, 1), red);
    EXPECT_EQ(pixel(20, 1), sheet_colour(3, 3));
    EXPECT_EQ(pixel(22, 0), sheet_colour(5, 2));
}

TEST_F(Pictures, StretchedFillsUpToTheExclusiveCorner)
{
    const std::uint32_t corners[2][2] = {{0x102030, 0x405060}, {0x708090, 0xA0B0C0}};
    write_picture(folder + "/four.bmp", 2, 2, [&](int x, int y) { return corners[y][x]; });
    const int four = load_picture((folder + "/four.bmp").c_str());
    clear_screen();
    draw_picture_stretched(10, 20, 30, 26, four, 0);
    EXPECT_EQ(pixel(10, 20), corners[0][0]);
    EXPECT_EQ(pixel(19, 22), corners[0][0]);
    EXPECT_EQ(pixel(20, 22), corners[0][1]);
    EXPECT_EQ(pixel(19, 23), corners[1][0]);
    EXPECT_EQ(pixel(29, 25), corners[1][1]);
    EXPECT_EQ(pixel(30, 25), black);
    EXPECT_EQ(pixel(29, 26), black);
    EXPECT_EQ(pixel(9, 20), black);
    // An empty or upside-down rectangle draws nothing.
    draw_picture_stretched(100, 100, 100, 120, four, 0);
    draw_picture_stretched(100, 100, 90, 120, four, 0);
    EXPECT_EQ(pixel(99, 100), black);
    EXPECT_EQ(pixel(100, 100), black);
}

TEST_F(Pictures, ClippedAtTheScreenEdges)
{
    write_picture(folder + "/sheet.png", 10, 8, sheet_colour);
    const int sheet = load_picture((folder + "/sheet.png").c_str());
    clear_screen();
    draw_picture(475, -3, sheet, 0);
    draw_picture(-8, 476, sheet, 0);
    EXPECT_EQ(pixel(479, 0), sheet_colour(4, 3));
    EXPECT_EQ(pixel(0, 479), sheet_colour(8, 3));
}

TEST_F(Pictures, FormatsBackslashPathsAndFailedLoads)
{
    ASSERT_EQ(mkdir((folder + "/graphics").c_str(), 0700), 0);
    ASSERT_EQ(mkdir((folder + "/graphics/system").c_str(), 0700), 0);
    write_picture(folder + "/graphics/system/a.bmp", 3, 3, [](int, int) { return 0x3366CC; });
    write_picture(folder + "/graphics/system/b.png", 3, 3, [](int, int) { return 0x3366CC; });
    write_picture(folder + "/graphics/system/c.jpg", 16, 16, [](int, int) { return 0x3366CC; });
    write_file(folder + "/graphics/system/broken.png", "not a picture at all");
    char* previous = getcwd(nullptr, 0);
    ASSERT_EQ(chdir(folder.c_str()), 0);
    const int bmp = load_picture("graphics\\system\\a.bmp");
    const int png = load_picture("graphics\\system\\b.png");
    const int jpg = load_picture("graphics\\system\\c.jpg");
    const int missing = load_picture("graphics\\system\\none.png");
    const int broken = load_picture("graphics\\system\\broken.png");
    EXPECT_EQ(chdir(previous), 0);
    free(previous);

    EXPECT_EQ(missing, -1);
    EXPECT_EQ(broken, -1);
    ASSERT_NE(bmp, -1);
    ASSERT_NE(png, -1);
    ASSERT_NE(jpg, -1);
    clear_screen();
    draw_picture(0, 0, bmp, 1);
    draw_picture(10, 0, png, 1);
    draw_picture(20, 0, jpg, 1);
    EXPECT_EQ(pixel(1, 1), 0x3366CCu);
    EXPECT_EQ(pixel(11, 1), 0x3366CCu);
    const std::uint32_t j = pixel(28, 8);  // JPEG is near, not exact
    EXPECT_NEAR(static_cast<int>(j >> 16), 0x33, 6);
    EXPECT_NEAR(static_cast<int>(j >> 8 & 255), 0x66, 6);
    EXPECT_NEAR(static_cast<int>(j & 255), 0xCC, 6);
}

TEST_F(Pictures, TexturesTheRendererLostAreMadeAgainAsLoadedThoughTheFileIsGone)
{
    // Drawn once, so its texture is made; then the file goes and the renderer loses every
    // texture and the screen's contents.
    const int stripes = load_stripes("stripes.png");
    ASSERT_NE(stripes, -1);
    draw_picture(0, 0, stripes, 1);
    ASSERT_EQ(unlink((folder + "/stripes.png").c_str()), 0);
    SDL_Event reset{};
    reset.type = SDL_RENDER_TARGETS_RESET;
    push(reset);
    ASSERT_EQ(message_pump(), 0);

    draw_picture(0, 0, background, 0);
    draw_picture(0, 0, stripes, 1);
    draw_picture(0, 5, stripes, 0);
    // Keyed under the key of its load (white), and every pixel when drawn without it.
    EXPECT_EQ(pixel(0, 0), red);
    EXPECT_EQ(pixel(1, 0), black);
    EXPECT_EQ(pixel(0, 5), white);
    EXPECT_EQ(pixel(1, 5), black);
    EXPECT_EQ(pixel(30, 30), red);
}

TEST_F(Pictures, FailedHandlesAreAcceptedEverywhere)
{
    clear_screen();
    for (int bad : {-1, -7, 12345}) {
        draw_picture(0, 0, bad, 1);
        draw_picture(0, 0, bad, 0);
        draw_picture_stretched(0, 0, 10, 10, bad, 0);
        EXPECT_EQ(cut_picture(0, 0, 1, 1, bad), -1);
    }
    EXPECT_EQ(pixel(0, 0), black);
}

}
