#pragma once
#include "records/scrambled_file.h"

#include <cstdint>
// How often each course has been cleared, one scrambled record file per course under
// save_data. The only state that outlives a run.

// The most the game ever stores: eight digits.
constexpr std::int32_t max_clear_count = 99999999;

// Adds one clear of course 0, 1 or 2 to the count its record file shows (none or a
// negative one counts 0): write_done when stored, write_failed when the clear could not be
// counted (the stored count is then left as it was, and stderr says why).
[[nodiscard]] WriteResult record_clear(int course);
// The count of course 0, 1 or 2 for display: the leading number of whatever its file
// holds, 0 when there is no readable file.
std::int32_t read_clear_count(int course);
