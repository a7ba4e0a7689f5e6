/*
 * Turns milliseconds into minutes, seconds and tenths, or dashes for a negative time.
 */
#include "core/time_text.h"

#include <cstdio>

std::string time_text(std::int64_t ms)
{
    if (ms < 0)
        return "-:--.-";
    // Cut, not rounded: 83456 ms gives 834 tenths, shown as 1:23.4.
    const std::int64_t tenths = ms / 100;
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld.%lld", static_cast<long long>(tenths / 600),
                  static_cast<long long>(tenths / 10 % 60), static_cast<long long>(tenths % 10));
    return text;
}
