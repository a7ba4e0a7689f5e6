/*
 * Fills one-cycle tables by summing sine harmonics, and turns MIDI note numbers into hertz.
 */
#include "synth.h"

namespace {
const double pi = 3.14159265358979323846;
const float one = 1.0f;
}  // namespace

Wavetable make_wavetable(const float* harmonics, int count)
{
    Wavetable table;
    // Runs to table_size inclusive, so play can read points[i + 1] when i is 4095.
    for (int i = 0; i <= table_size; ++i) {
        double sum = 0;
        for (int k = 1; k <= count; ++k)
            sum += harmonics[k - 1] * std::sin(2 * pi * k * i / table_size);
        table.points[i] = static_cast<float>(sum);
    }
    return table;
}

const Wavetable sine_wave = make_wavetable(&one, 1);

double note_hz(double midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }
