#include "core/maze_code.h"

#include <cstdio>

namespace {

// 32 characters, 5 bits each: the digits 1-9 and the letters without I, L and O. 0 and O
// are both left out; I and L read as 1, the one of the three the code can hold. Kept in
// this order so that no look-alike pair (5 S, 2 Z, 8 B, U V) is 16 places apart: the check
// below lets exactly those changes through.
const char* const alphabet = maze_code_letters;
constexpr int code_chars = 6;
constexpr int data_bits = 26;
constexpr std::uint32_t data_mask = (1u << data_bits) - 1;
// Each character's weight in the check: the weighted sum of the six is a multiple of 16.
// Odd weights catch every change of one character but one in 16 values apart; neighbours
// two apart catch most swaps of two characters side by side.
constexpr std::uint32_t weights[code_chars] = {11, 9, 7, 5, 3, 1};

// The course and seed bits are stirred (an invertible map on 26 bits) so that the codes of
// nearby seeds look nothing alike, and course 0's seed 0 is no row of ones.
constexpr std::uint32_t stir_factor = 0x2C9277Bu;
constexpr std::uint32_t stir_offset = 0x1B5E3A9u;

std::uint32_t inverse_mod_2_32(std::uint32_t odd)
{
    std::uint32_t inverse = odd;  // right in 3 bits; each step doubles the right bits
    for (int i = 0; i < 4; ++i)
        inverse *= 2 - odd * inverse;
    return inverse;
}

std::uint32_t stir(std::uint32_t x)
{
    x ^= stir_offset;
    x ^= x >> 13;
    x = (x * stir_factor) & data_mask;
    return x ^ (x >> 13);
}

std::uint32_t unstir(std::uint32_t x)
{
    x ^= x >> 13;
    x = (x * inverse_mod_2_32(stir_factor)) & data_mask;
    x ^= x >> 13;
    return x ^ stir_offset;
}

// The 4 check bits that make the weighted sum of the six characters a multiple of 16.
std::uint32_t check_of(std::uint32_t stirred)
{
    const std::uint32_t value = stirred << 4;
    std::uint32_t sum = 0;
    for (int i = 0; i < code_chars; ++i)
        sum += weights[i] * ((value >> (5 * (code_chars - 1 - i))) & 31);
    return (16 - sum % 16) % 16;
}

// A typed character's value, or -1; I and L are taken for the 1 they look like.
int char_value(char c)
{
    if (c >= 'a' && c <= 'z')
        c = static_cast<char>(c - 'a' + 'A');
    if (c == 'I' || c == 'L')
        c = '1';
    for (int i = 0; i < 32; ++i) {
        if (alphabet[i] == c)
            return i;
    }
    return -1;
}

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// An invertible stir of 24 bits, so that different days and courses never share a seed
// within 2^24 of them (some fifteen thousand years).
std::uint32_t stir24(std::uint32_t x)
{
    constexpr std::uint32_t mask = maze_seed_limit - 1;
    x &= mask;
    x ^= x >> 12;
    x = (x * 0x9E3779u) & mask;  // odd, so invertible
    x ^= x >> 11;
    x = (x * 0x85EBCBu) & mask;
    return x ^ (x >> 12);
}

}

std::int64_t days_from_civil(std::int64_t y, std::int64_t m, std::int64_t d)
{
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

std::string maze_code_text(std::int32_t course, std::uint32_t seed)
{
    const std::uint32_t stirred = stir((static_cast<std::uint32_t>(course & 3) << 24) | (seed & (maze_seed_limit - 1)));
    const std::uint32_t value = (stirred << 4) | check_of(stirred);
    std::string text;
    for (int i = 0; i < code_chars; ++i) {
        if (i == 3)
            text += '-';
        text += alphabet[(value >> (5 * (code_chars - 1 - i))) & 31];
    }
    return text;
}

bool read_maze_code(const std::string& text, std::int32_t& course, std::uint32_t& seed)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && is_space(text[begin]))
        ++begin;
    while (end > begin && is_space(text[end - 1]))
        --end;
    const std::size_t length = end - begin;
    const bool dashed = length == code_chars + 1 && text[begin + 3] == '-';
    if (length != code_chars && !dashed)
        return false;

    std::uint32_t value = 0;
    for (std::size_t i = begin; i < end; ++i) {
        if (dashed && i == begin + 3)
            continue;
        const int v = char_value(text[i]);
        if (v < 0)
            return false;
        value = (value << 5) | static_cast<std::uint32_t>(v);
    }
    const std::uint32_t stirred = value >> 4;
    if ((value & 15) != check_of(stirred))
        return false;
    const std::uint32_t data = unstir(stirred);
    const std::uint32_t code_course = data >> 24;
    if (code_course > 2)
        return false;
    course = static_cast<std::int32_t>(code_course);
    seed = data & (maze_seed_limit - 1);
    return true;
}

std::uint32_t daily_seed(int year, int month, int day, std::int32_t course)
{
    // Unsigned from here: any date is hashed, wrapping rather than overflowing.
    const std::uint64_t days = static_cast<std::uint64_t>(days_from_civil(year, month, day));
    return stir24(static_cast<std::uint32_t>(days * 3 + static_cast<std::uint32_t>(course)));
}

std::string date_text(int year, int month, int day)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

bool utc_date_of(std::int64_t unix_seconds, int& year, int& month, int& day)
{
    // Floor division: a time before 1970 belongs to the day it falls in, not the next.
    std::int64_t z = unix_seconds / 86400 - (unix_seconds % 86400 < 0);
    // Days to civil, the inverse of days_from_civil.
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t y = yoe + era * 400 + (m <= 2);
    if (y < 1 || y > 9999)
        return false;
    year = static_cast<int>(y);
    month = static_cast<int>(m);
    day = static_cast<int>(d);
    return true;
}

std::string utc_date_text(std::int64_t unix_seconds)
{
    int year = 0;
    int month = 0;
    int day = 0;
    return utc_date_of(unix_seconds, year, month, day) ? date_text(year, month, day) : "";
}
