#pragma once
#include <cstdint>
// The three courses, numbered 0 to 2 from the easiest: what each one is, said once.

constexpr int course_count = 3;

// The side of the course's square maze in cells: 31, 61, 91.
constexpr std::int32_t course_side(std::int32_t course) { return 30 * course + 31; }
// The kesbarite gems one clear of the course awards: (course + 1) cubed, so 1, 8, 27.
constexpr std::int32_t course_award(std::int32_t course) { return (course + 1) * (course + 1) * (course + 1); }
// The folder of the record files, and the file that keeps each course's clear count.
constexpr const char* record_folder = "save_data";
constexpr const char* record_files[course_count] = {
    "save_data\\level_1_times.txt",
    "save_data\\level_2_times.txt",
    "save_data\\level_3_times.txt",
};
