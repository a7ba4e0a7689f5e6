#pragma once
#include "records/scrambled_file.h"

#include <cstdint>
#include <string>
#include <vector>
// The day's mazes cleared, day by day: the best time of each day and course, in a scrambled
// file of its own, so that the clear counts and the best times stay exactly as they were.

// One line a result, "YYYY-MM-DD course ms". A write keeps the days of the last 400 up to
// today (more than a year), so the file stays below some 30 KB.
constexpr const char* daily_history_file = "save_data\\daily_history.txt";
constexpr int daily_history_days = 400;

struct DailyResult {
    std::string date;  // the day the maze is of, "YYYY-MM-DD"
    std::int32_t course;
    std::int64_t ms;
};

// Every result the file holds, oldest first, each course in order within its day; a
// missing or unreadable file gives none.
std::vector<DailyResult> read_daily_history();
// Keeps ms as the result of the day's maze of date and course when it beats the one kept.
// today ("YYYY-MM-DD") bounds what a write keeps: days after it (a clock that was wrong
// once) and days 400 or more before it are dropped. write_failed when the file is there but
// cannot be read whole (it is then left as it was), cannot be written, or for a date, course
// or time that cannot be one. Call it after record_clear and record_time: it touches neither.
[[nodiscard]] WriteResult record_daily_result(const std::string& date, std::int32_t course, std::int64_t ms,
                                              const std::string& today);
// The days in a row with a result, ending today, or yesterday while today has none yet.
int daily_streak(const std::vector<DailyResult>& history, const std::string& today);
// Days since 1970-01-01 of a "YYYY-MM-DD" date; false when the text is no date.
bool day_number(const std::string& date, std::int64_t& days);
// The date that many days since 1970-01-01, "YYYY-MM-DD".
std::string date_of_day(std::int64_t days);
