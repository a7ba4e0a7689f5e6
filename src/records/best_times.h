#pragma once
#include "core/maze_choice.h"
#include "records/scrambled_file.h"

#include <cstdint>
#include <string>
// The best run time of each course, of each course's day's maze and of each code's maze, in
// a scrambled file of its own beside the clear counts, so that those files stay exactly as
// they were.

// The file of the best times, one line a time: "course ms", "daily YYYY-MM-DD course ms" or
// "code CODE ms"; lines that are none of these are passed over (as versions without codes
// pass over the code lines). A write keeps the newest 7 days not after today, and the 40
// codes played last.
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
// The best kept for what maze plays: the day's best of its course on its date for the day's
// maze, the code's own for a code's, the course's for a fresh one; -1 for none.
std::int64_t read_best_of(const MazeChoice& maze);
// Keeps ms as the best of what maze plays when it beats the stored one: new_best says
// whether it did. A code's time also counts for its course's best; a day's time counts for
// its day alone. today ("YYYY-MM-DD", "" when the clock cannot tell) is when the file is
// written: days after it, left by a clock that was wrong once, are dropped then.
// write_failed when a new best could not be stored, when the file is there but cannot be
// read whole (its times are then left as they were) or for a time, date or code that cannot
// be one. Call it after record_clear: it never touches the clear counts.
[[nodiscard]] WriteResult record_time(const MazeChoice& maze, std::int64_t ms, const std::string& today,
                                      bool& new_best);
