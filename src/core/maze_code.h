#pragma once
#include <cstdint>
#include <string>
// Maze codes a player can read out or type back ("B7K-2QF": a course and a seed), the seed
// of the day's maze and the UTC date it belongs to. Pure functions, the same on every port.

// The 32 characters of a code, in the order their values go: no 0, O, I or L.
constexpr const char* maze_code_letters = "123456789ABCDEFGHJKMNPQRSTUVWXYZ";
// Seeds of coded mazes (and of the day's mazes) are below this: 24 bits of the code.
constexpr std::uint32_t maze_seed_limit = 1u << 24;

// The code of course 0-2 and a seed below maze_seed_limit: six characters, 3-3 with a dash.
std::string maze_code_text(std::int32_t course, std::uint32_t seed);
// Reads a code as a player may type it (any case, dash and outer spaces optional): false,
// course and seed untouched, for a wrong length or character, course 3 or a failed check.
bool read_maze_code(const std::string& text, std::int32_t& course, std::uint32_t& seed);
// The seed of the day's maze of a course on a UTC date: one per course per day, below
// maze_seed_limit.
std::uint32_t daily_seed(int year, int month, int day, std::int32_t course);
// A date as "2026-12-18".
std::string date_text(int year, int month, int day);
// The UTC date of a Unix time as date_text writes it; "" outside years 1-9999.
std::string utc_date_text(std::int64_t unix_seconds);
// Days since 1970-01-01 of a proleptic Gregorian date (the days-from-civil arithmetic).
std::int64_t days_from_civil(std::int64_t year, std::int64_t month, std::int64_t day);
// The UTC calendar date of a Unix time; false when the year falls outside 1-9999.
bool utc_date_of(std::int64_t unix_seconds, int& year, int& month, int& day);
