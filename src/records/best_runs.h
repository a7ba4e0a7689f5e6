#pragma once
#include "core/run_text.h"
#include "records/scrambled_file.h"

#include <cstdint>
#include <vector>
// The best run of each maze played, as run texts, in a scrambled file of its own beside the
// best times: what a ghost walks and what the records let the player watch. Every maze has
// a seed (a fresh one too), so every run kept can be replayed.

// One run text a line, the maze played last at the end.
constexpr const char* best_runs_file = "save_data\\best_runs.txt";
// The mazes whose runs a write keeps: the fastest run of each course, and the mazes played
// last up to this many in all, as long as their texts fit best_runs_bytes.
constexpr std::size_t kept_runs = 50;
constexpr std::size_t best_runs_bytes = 200000;

// The run kept for the maze of course and seed; false when none is (or the file cannot be
// read), run then untouched.
bool read_best_run(std::int32_t course, std::uint32_t seed, RunRecording& run);
// Every run kept, the maze played last first.
std::vector<RunRecording> read_best_runs();
// The fastest run kept of a course, whatever its maze; false when none is.
bool read_fastest_run(std::int32_t course, RunRecording& run);
// After a clear: run becomes its maze's when it is faster than the one kept (kept says so),
// and its maze becomes the one played last. write_failed when the file could not be
// written, is there but cannot be read whole (it is then left as it was), or when run has
// no text. Call it after record_clear and record_time: it touches neither.
[[nodiscard]] WriteResult keep_run(const RunRecording& run, bool& kept);
