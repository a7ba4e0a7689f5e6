#pragma once
#include <cstdint>
#include <string>
// The run's time and the best to beat, small in the maze's top-left corner, far from the
// walker at the centre. Drawn a character at a time, so that the face renders each digit
// once rather than every new time as a text of its own.

struct RaceTimer {
    std::int64_t best_ms = -1;  // -1: no best yet, shown as such
    std::string time_label;     // the words before each, in the player's language
    std::string best_label;
};

// The timer over the frame drawn so far, at the run's time run_ms; the text size is left at
// 18, as every screen expects it.
void draw_race_timer(const RaceTimer& timer, std::int64_t run_ms);
