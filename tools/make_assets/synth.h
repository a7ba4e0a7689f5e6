#pragma once
// Oscillators and envelopes shared by the sound effects and the music.

#include <cmath>

// One cycle of a waveform sampled at table_size points, plus a wrap-around point.
const int table_size = 4096;
struct Wavetable {
    float points[table_size + 1];
};

// Sums the harmonics (amplitude of harmonic 1, 2, ...) into one cycle.
Wavetable make_wavetable(const float* harmonics, int count);
extern const Wavetable sine_wave;

// The table at phase, in cycles, any value.
inline float play(const Wavetable& table, double phase)
{
    const double at = (phase - std::floor(phase)) * table_size;
    const int i = static_cast<int>(at);
    const float frac = static_cast<float>(at - i);
    return table.points[i] + (table.points[i + 1] - table.points[i]) * frac;
}

inline float sine(double phase) { return play(sine_wave, phase); }

// Rises from 0 to 1 along half a cosine as t goes from 0 to length: no click at either end.
inline float fade_in(float t, float length)
{
    if (t <= 0)
        return 0;
    if (t >= length)
        return 1;
    return 0.5f - 0.5f * std::cos(3.14159265f * t / length);
}
// Falls from 1 to 0 the same way over the last length before end.
inline float fade_out(float t, float end, float length) { return fade_in(end - t, length); }
// A held note: full while the key is down, then fading out over its release.
inline float release_after_gate(float t, float gate_seconds, float release_seconds)
{
    return t > gate_seconds ? fade_out(t, gate_seconds + release_seconds, release_seconds) : 1.0f;
}
// A note's pitch in hertz from its MIDI number (69 is A at 440 Hz).
double note_hz(double midi);
