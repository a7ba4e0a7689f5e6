#pragma once
#include "core/run_text.h"

#include <cstdint>
#include <string>

// What the game adds beside the congratulation: the run's time, the best, the maze's code,
// and for a code's or the day's maze a line to share.
struct ClearNote {
    std::int64_t run_ms = -1;
    std::int64_t best_ms = -1;  // -1: none kept
    bool new_best = false;
    std::int64_t ghost_ms = -1;  // the time of the ghost that walked beside, -1: none
    std::string code;
    std::string share;  // "": nothing offered to copy
    // What the player walked, with its maze's seed, and what walked beside: the whole maze
    // shows them (course -1: none).
    RunRecording run;
    RunRecording ghost;
};

// The congratulation after a clear, with the gems the course awards, and a line telling
// the player when it could not be recorded: 0 when confirmed, 1 when the program is ending.
// With a note, its time, best and code stand beside it, and C or joypad button 3 copies its
// share line; with its run, M, joypad button 4 or the pause key (the page's Pause button)
// shows the whole maze until any input.
int show_course_clear(std::int32_t course, bool recorded, const ClearNote* note = nullptr);
