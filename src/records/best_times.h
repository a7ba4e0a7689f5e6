#pragma once
#include "records/scrambled_file.h"

#include <cstdint>
#include <string>
// The best run time of each course, and of each course's day's maze, in a scrambled file of
// its own beside the clear counts, so that those files stay exactly as they were.

// The file of the best times, one line a time: "course ms" or "daily YYYY-MM-DD course ms";
// lines that are neither are passed over, and the lines of the newest 7 dates are kept.
constexpr const char* best_times_file = "save_data\\best_times.txt";

// What the times file holds for display; -1 is no time.
struct BestTimes {
    std::int64_t course_ms[3];
    std::string daily_date;
    std::int64_t daily_ms[3];
};

// The best times, with the day's ones of today ("YYYY-MM-DD"); a missing or unreadable file
// gives none. daily_date is today.
BestTimes read_best_times(const std::string& today);
// Keeps ms as course 0-2's best (the day's best of daily_date, "" for an ordinary run; a
// day's run counts for its day alone) when it beats the stored one: new_best says whether it
// did. write_failed when a new best could not be stored, when the file is there but cannot
// be read (its times are then left as they were) or for a time or date that cannot be one.
// Call it after record_clear: it never touches the clear counts.
[[nodiscard]] WriteResult record_time(std::int32_t course, std::int64_t ms, const std::string& daily_date,
                                      bool& new_best);
