#pragma once
#include <cstdint>
// Real time since start; never processor time.

// Microseconds since the platform started.
std::int64_t clock_us();
// Milliseconds since the platform started.
std::int32_t clock_ms();
// Sleeps about ms milliseconds.
void sleep_ms(int ms);
