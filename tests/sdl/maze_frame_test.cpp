// One maze frame drawn by the real platform, from sheets laid out as the asset table cuts
// them, read back pixel by pixel.
#include "core/assets.h"
#include "maze/maze_view.h"
#include "platform/sdl/test_hooks.h"
#include "platform/window.h"
#include "sdl_test_support.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::uint32_t white = 0xFFFFFF;
constexpr std::uint32_t teal = 0x007575;
constexpr std::uint32_t junk = 0x5A2E0E;  // sheet pixels no cut should show
constexpr std::uint32_t walker_colour = 0xE0C040;
constexpr std::uint32_t other_frames = 0xFF00FF;
constexpr std::uint32_t wall_colour = 0xB08040;

// The floor tile's pixel (x, y): every one different, so the lattice's alignment shows.
std::uint32_t floor_colour(int x, int y) { return (0x30u + 4 * x) << 16 | (0x20u + 4 * y) << 8 | 0x90u; }
// The walker's own pixels leave a key-coloured gap every fifth one.
bool walker_gap(int x, int y) { return (x + 2 * y) % 5 == 0; }
bool wall_hole(int x, int y) { return (x + y) % 4 == 0; }

bool inside(int x, int y, int left, int top) { return x >= left && x < left + 24 && y >= top && y < top + 24; }

struct MazeFrame : Platform {
    void SetUp() override
    {
        Platform::SetUp();
        ASSERT_EQ(mkdir((folder + "/graphics").c_str(), 0700), 0);
        ASSERT_EQ(mkdir((folder + "/graphics/icon").c_str(), 0700), 0);
        write_picture(folder + "/graphics/icon/castle01_c.png", 36, 240, [](int x, int y) {
            if (inside(x, y, 0, 128))
                return floor_colour(x, y - 128);
            if (inside(x, y, 12, 216))
                return wall_hole(x - 12, y - 216) ? white : wall_colour;
            return junk;
        });
        write_picture(folder + "/graphics/icon/my0031.png", 336, 384,
                      [](int x, int y) { return inside(x, y, 312, 360) ? 0x20C0E0u : junk; });
        write_picture(folder + "/graphics/icon/akich_b.png", 144, 254, [](int x, int y) {
            if (inside(x, y, 72, 198))
                return walker_gap(x - 72, y - 198) ? teal : walker_colour;
            return x >= 72 && y >= 134 ? other_frames : teal;
        });
        char* previous = getcwd(nullptr, 0);
        ASSERT_EQ(chdir(folder.c_str()), 0);
        load_assets();
        EXPECT_EQ(chdir(previous), 0);
        free(previous);
        ASSERT_NE(floor_tile, -1);
        ASSERT_NE(wall_tile, -1);
        ASSERT_NE(walker_frames[facing_down * 2], -1);
    }
};

TEST_F(MazeFrame, WalkerStandsOverTheFloorWithItsKeyColourClear)
{
    std::string grid = "1111111\n1000001\n1110101\n1000101\n1011101\n10000G1\n1111111";
    grid += '\0';
    clear_screen();
    EXPECT_EQ(draw_maze_view(&grid[0], 7, 1, 1, facing_down, 0), 0);
    const std::vector<std::uint32_t> screen = read_screen();
    present_frame();
    ASSERT_EQ(screen.size(), 480u * 480u);
    auto at = [&](int x, int y) { return screen[static_cast<std::size_t>(y) * 480 + x]; };

    // The walker at (228, 228): its own pixels, and the floor lattice through its gaps.
    int gaps = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            const int sx = 228 + x, sy = 228 + y;
            const std::uint32_t expected = walker_gap(x, y) ? floor_colour(sx % 24, sy % 24) : walker_colour;
            gaps += walker_gap(x, y);
            ASSERT_EQ(at(sx, sy), expected) << "walker pixel " << x << "," << y;
        }
    EXPECT_GT(gaps, 100);
    // Cell (0, 0), a wall, at (204, 204) with the floor through its white holes.
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            const int sx = 204 + x, sy = 204 + y;
            ASSERT_EQ(at(sx, sy), wall_hole(x, y) ? floor_colour(sx % 24, sy % 24) : wall_colour)
                << "wall pixel " << x << "," << y;
        }
    // Up and left of the maze only the floor lies, on its own lattice.
    for (int p : {0, 23, 24, 100, 203})
        EXPECT_EQ(at(p, p), floor_colour(p % 24, p % 24)) << p;
}

}
