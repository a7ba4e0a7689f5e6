#include "maze/maze_view.h"

#include "core/assets.h"
#include "platform/pictures.h"

namespace {

constexpr int screen_side = 480;
constexpr int tile = 24;
// Cells around the walker in each direction; with it the cell layer is 21 positions across,
// half a tile off the floor lattice so the walker's cell sits centred in the window.
constexpr int reach = 10;
constexpr int cell_origin = -12;
constexpr int walker_xy = cell_origin + tile * reach;

}

int draw_maze_view(MazeGrid grid, std::int32_t side, std::int32_t walker_col, std::int32_t walker_row,
                   Facing facing, std::uint8_t step_count)
{
    return draw_maze_view(grid, side, walker_col, walker_row, facing, step_count, nullptr);
}

int draw_maze_view(MazeGrid grid, std::int32_t side, std::int32_t walker_col, std::int32_t walker_row,
                   Facing facing, std::uint8_t step_count, const Walker* ghost)
{
    // The floor does not scroll; it shows wherever the cell layer draws nothing.
    for (int x = 0; x < screen_side; x += tile)
        for (int y = 0; y < screen_side; y += tile)
            draw_picture(x, y, floor_tile, 1);

    for (int i = 0; i <= 2 * reach; ++i) {
        const std::int32_t col = walker_col - reach + i;
        for (int j = 0; j <= 2 * reach; ++j) {
            const std::int32_t row = walker_row - reach + j;
            if (col < 0 || col >= side || row < 0 || row >= side)
                continue;
            const char c = maze_cell(grid, side, row, col);
            if (c == wall_cell)
                draw_picture(cell_origin + tile * i, cell_origin + tile * j, wall_tile, 1);
            else if (c == goal_cell)
                draw_picture(cell_origin + tile * i, cell_origin + tile * j, goal_tile, 1);
        }
    }

    if (ghost) {
        // Placed as its cell is, and left out once no part of it is in the window.
        const int x = walker_xy + tile * (ghost->col - walker_col);
        const int y = walker_xy + tile * (ghost->row - walker_row);
        if (x > -tile && x < screen_side && y > -tile && y < screen_side)
            draw_picture_faded(x, y, walker_frames[ghost->facing * 2 + (ghost->step_count & 1)], ghost_alpha);
    }
    draw_picture(walker_xy, walker_xy, walker_frames[facing * 2 + (step_count & 1)], 1);
    return maze_cell(grid, side, walker_row, walker_col) == goal_cell ? 1 : 0;
}
