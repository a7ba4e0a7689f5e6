#pragma once
#include <cstdint>

// The frame of a maze seen moving, played or watched: at most 60 a second, each lasting
// until more than frame_floor_ms milliseconds of the clock have passed since it began.
constexpr std::uint32_t frame_floor_ms = 15;

// Busy-waits, the window serviced, until the frame begun at frame_start (clock_ms) has
// lasted its time; the time spent drawing it counts. A closed window ends the wait at once.
void pace_frame(std::uint32_t frame_start);
