#pragma once
#include "core/run_text.h"
#include "maze/maze_grid.h"

#include <cstdint>

// The whole maze of a run after its clear, drawn to fit the screen: the course's cells 15,
// 7 or 5 pixels wide (31, 61 or 91 of them), centred; its walls, the cells the run walked,
// the ghost's way as far as it had walked when the run reached the goal, and the goal.

// The size of a cell of the course's maze on the whole screen.
constexpr int whole_maze_cell(std::int32_t course) { return course == 0 ? 15 : course == 1 ? 7 : 5; }

// The drawing alone, neither cleared nor presented; ghost nullptr for none.
void draw_whole_maze(MazeGrid grid, std::int32_t course, const RunRecording& run, const RunRecording* ghost);

// The maze of run (its course and seed) drawn as above until any input: 1 when the window
// was closed meanwhile, else 0.
int show_whole_maze(const RunRecording& run, const RunRecording* ghost);
