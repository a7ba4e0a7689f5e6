#include "platform/text.h"

#include <cstdio>

Colour make_colour(int red, int green, int blue)
{
    return (static_cast<Colour>(red & 255) << 16) | (static_cast<Colour>(green & 255) << 8) |
           static_cast<Colour>(blue & 255);
}

std::string format_value(const char* format, long long value)
{
    // The program's formats hold "%d" or "%ld"; the value is written in decimal there.
    // Anything else is copied as it stands, so a format can never read past its argument.
    std::string out;
    for (const char* p = format; *p; ++p) {
        if (p[0] != '%') {
            out += *p;
        } else if (p[1] == '%') {
            out += '%';
            ++p;
        } else if (p[1] == 'd' || (p[1] == 'l' && p[2] == 'd')) {
            char digits[24];
            std::snprintf(digits, sizeof digits, "%lld", value);
            out += digits;
            p += p[1] == 'd' ? 1 : 2;
        } else {
            out += *p;
        }
    }
    return out;
}
