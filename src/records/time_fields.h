#pragma once
#include <cstdint>
#include <string>
// The fields the time files share: a course, a time in milliseconds, a date's shape. Each
// reader refuses what the game never writes.

// Twelve digits are some thirty years: more is no time a run took.
constexpr std::int64_t longest_time_ms = 999999999999;

// Digits alone, at least one.
bool is_digits(const std::string& text);
// "YYYY-MM-DD" in shape, the year in four digits; which dates are real is the caller's
// business.
bool is_date(const std::string& text);
// One digit, a course's index.
bool read_course(const std::string& text, std::int32_t& course);
// Up to twelve digits without a leading zero.
bool read_ms(const std::string& text, std::int64_t& ms);
