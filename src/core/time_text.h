#pragma once
#include <cstdint>
#include <string>
// A run's time as players read it: minutes, seconds and tenths, "1:23.4".

std::string time_text(std::int64_t ms);
