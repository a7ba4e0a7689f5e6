#include "core/quit.h"

std::uint8_t quit_requested = 0;
