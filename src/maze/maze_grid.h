#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

// The maze as one block of text: height lines of width cells, each line ended by a line
// feed but the last, which ends with NUL. Cell (r, c) is the byte at r * (width + 1) + c.
using MazeGrid = char*;

// The three kinds of cell.
constexpr char wall_cell = '1';
constexpr char floor_cell = '0';
constexpr char goal_cell = 'G';

// The cell at row, col of a grid width cells wide. Offsets in size_t: a large grid must
// fail in malloc, not overflow on the way there.
inline char& maze_cell(MazeGrid grid, std::int32_t width, std::int32_t row, std::int32_t col)
{
    return grid[static_cast<std::size_t>(row) * (static_cast<std::size_t>(width) + 1) + static_cast<std::size_t>(col)];
}

// Set by the first generation, which seeds the shared pseudo-random generator.
extern bool maze_seeded;

// A new perfect maze with its goal in the bottom or right half, owned by the caller; nullptr
// (with no allocation, seeding or draw) for a height below 5, a width below 3, an even
// side, or when the block cannot be obtained.
[[nodiscard]] MazeGrid generate_maze(std::int32_t width, std::int32_t height);
// Gives the grid's block back to the heap; nullptr is accepted.
void release_maze(MazeGrid grid);

// A grid that gives its block back through release_maze when its owner goes.
using OwnedMazeGrid = std::unique_ptr<char, void (*)(MazeGrid)>;
// generate_maze's grid, owned; empty where it gave nullptr.
inline OwnedMazeGrid generate_owned_maze(std::int32_t width, std::int32_t height)
{
    return OwnedMazeGrid(generate_maze(width, height), release_maze);
}

// Grids handed out and released so far: the tests' own hook for checking that every
// owner balances them.
extern long maze_grids_generated;
extern long maze_grids_released;
