#pragma once
#include <cstdint>
#include <string>
#include <vector>
// Looks inside the SDL platform for its tests and benchmarks (test_hooks.cpp, built into
// their own library): the game neither includes it nor links it.

// The frame drawn so far, row by row, as 0xRRGGBB; empty without a window.
std::vector<std::uint32_t> read_screen();
// What the window shows as last presented, the black around the screen included.
std::vector<std::uint32_t> read_window(int& width, int& height);
// Whether the music is held by the window being inactive.
bool music_paused();
// Whether presenting relies on the renderer's vsync rather than sleeping to a boundary.
bool presents_wait_for_vsync();
// How many texts have been rasterised since start-up.
int text_rasterisations();
// How often the window was brought to the front at another copy's request.
int window_raises();
// Makes opening the window fail from now on, as a broken graphics driver would.
void refuse_windows();
// What the player was told in message boxes, in order; on a driver that shows nothing the
// boxes are not shown, only kept here.
std::vector<std::string> message_boxes();
