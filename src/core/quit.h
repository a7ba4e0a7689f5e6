#pragma once
#include <cstdint>

// The program is ending: the last message pump result cut to a byte, or 1 after the quit entry.
extern std::uint8_t quit_requested;
