#pragma once
#include <cstdint>

// The program is ending: the last message pump result cut to a byte, or 1 after the quit entry.
extern std::uint8_t quit_requested;

// Services the window and keeps its answer in quit_requested, cut to a byte as the program
// always has (a closed window's -1 is 255); gives the pump's own answer.
int pump_into_quit();
