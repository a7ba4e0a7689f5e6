#include "maze/maze_grid.h"

#include "core/random.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <utility>

bool maze_seeded = false;
long maze_grids_generated = 0;
long maze_grids_released = 0;

namespace {

// Draws until the pillar at (row, col) falls onto a cell that is not yet a wall: the
// only such clash is with the left neighbour after the previous pillar fell right.
void topple(MazeGrid grid, std::int32_t width, std::int32_t row, std::int32_t col,
            const int (*falls)[2], int directions)
{
    for (;;) {
        const int d = random_draw() % directions;
        char& target = maze_cell(grid, width, row + falls[d][0], col + falls[d][1]);
        if (target != wall_cell) {
            target = wall_cell;
            return;
        }
    }
}

}

MazeGrid generate_maze(std::int32_t width, std::int32_t height)
{
    // Width 1 would leave no column for the goal (and divide by zero choosing one).
    if (height < 5 || width < 3 || width % 2 == 0 || height % 2 == 0)
        return nullptr;
    const std::size_t size = (static_cast<std::size_t>(width) + 1) * static_cast<std::size_t>(height);
    MazeGrid grid = static_cast<MazeGrid>(std::malloc(size));
    if (!grid)
        return nullptr;
    std::memset(grid, floor_cell, size);
    if (!maze_seeded) {
        random_seed(static_cast<unsigned>(static_cast<std::uint64_t>(std::time(nullptr)) & 0xFFFFFFFFu));
        maze_seeded = true;
    }

    // The border, and a pillar wherever row and column are both even.
    for (std::int32_t r = 0; r < height; ++r) {
        for (std::int32_t c = 0; c < width; ++c) {
            if (r == 0 || r == height - 1 || c == 0 || c == width - 1 || (r % 2 == 0 && c % 2 == 0))
                maze_cell(grid, width, r, c) = wall_cell;
        }
        maze_cell(grid, width, r, width) = r == height - 1 ? '\0' : '\n';
    }

    // The first pillar row may fall any way; later rows never fall up, so no wall closes
    // a loop. The numbering of the directions differs between the two on purpose.
    static const int first_row_falls[4][2] = {{-1, 0}, {0, 1}, {0, -1}, {1, 0}};
    static const int later_row_falls[3][2] = {{0, 1}, {0, -1}, {1, 0}};
    for (std::int32_t c = 2; c < width - 1; c += 2)
        topple(grid, width, 2, c, first_row_falls, 4);
    for (std::int32_t r = 4; r < height - 1; r += 2)
        for (std::int32_t c = 2; c < width - 1; c += 2)
            topple(grid, width, r, c, later_row_falls, 3);

    // Half the mazes are turned upside down so the open row may lie at either end.
    if (random_draw() % 2 == 0) {
        for (std::int32_t c = 0; c < width; ++c)
            for (std::int32_t r = 0; r < height / 2; ++r)
                std::swap(maze_cell(grid, width, r, c), maze_cell(grid, width, height - 1 - r, c));
    }

    // Bottom half or right half, never near the start; every attempt makes all four draws.
    for (;;) {
        std::int32_t goal_col = width / 2 + random_draw() % (width / 2);
        std::int32_t goal_row = height / 2 + random_draw() % (height / 2);
        if (random_draw() % 2 == 0)
            goal_col = random_draw() % width;
        else
            goal_row = random_draw() % height;
        char& target = maze_cell(grid, width, goal_row, goal_col);
        if (target == floor_cell) {
            target = goal_cell;
            break;
        }
    }
    ++maze_grids_generated;
    return grid;
}

void release_maze(MazeGrid grid)
{
    if (!grid)
        return;
    ++maze_grids_released;
    std::free(grid);
}
