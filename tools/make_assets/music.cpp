// The maze music: sixteen bars in A minor for flute, harp, bass, a soft string pad and a
// hand drum. The file is exactly sixteen bars long and every sound that rings past the
// end is folded back onto the start, so the loop has no seam: the last sample leads into
// the first as if the piece had been playing all along.

#include "make_assets.h"
#include "noise.h"
#include "synth.h"
#include "wav.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace {

const int rate = 44100;
const int beat = 24500;  // 108 beats a minute, a whole number of samples
const int eighth = beat / 2;
const int sixteenth = beat / 4;
const int bar = beat * 4;
const int bars = 16;
const int total = bar * bars;

struct Mix {
    std::vector<float> left, right;
};

// A rendered note added at start, wrapping past the end to the beginning.
void add(Mix& mix, long start, const std::vector<float>& sound, float pan)
{
    const float angle = (pan + 1) * 0.25f * 3.14159265f;
    const float gain_left = std::cos(angle);
    const float gain_right = std::sin(angle);
    std::size_t at = static_cast<std::size_t>(start % total);
    for (float s : sound) {
        mix.left[at] += s * gain_left;
        mix.right[at] += s * gain_right;
        if (++at == static_cast<std::size_t>(total))
            at = 0;
    }
}

// Flute: a few soft harmonics, breath-slow attack, vibrato that creeps in on long notes.
std::vector<float> flute(double midi, int gate, float level)
{
    const int release = rate * 14 / 100;
    std::vector<float> out(static_cast<std::size_t>(gate + release));
    const double hz = note_hz(midi);
    double phase = 0;
    const float gate_seconds = static_cast<float>(gate) / rate;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / rate;
        const float depth = 0.004f * std::clamp((t - 0.15f) / 0.25f, 0.0f, 1.0f);
        phase += hz * (1 + depth * sine(5.2 * t)) / rate;
        const float tone = sine(phase) + 0.32f * sine(2 * phase) + 0.1f * sine(3 * phase) +
                           0.04f * sine(4 * phase);
        const float envelope = fade_in(t, 0.025f) * (0.78f + 0.22f * std::exp(-t / 0.15f)) *
                               release_after_gate(t, gate_seconds, static_cast<float>(release) / rate);
        out[i] = level * envelope * tone;
    }
    return out;
}

// Harp: plucked, each higher harmonic dying away sooner.
std::vector<float> harp(double midi, float level)
{
    const float length = 1.1f;
    std::vector<float> out(static_cast<std::size_t>(length * rate), 0.0f);
    const double hz = note_hz(midi);
    for (int k = 1; k <= 5; ++k) {
        const float amplitude = level / std::pow(static_cast<float>(k), 1.4f);
        const float lifetime = 0.8f / std::pow(static_cast<float>(k), 0.8f);
        const float decay = std::exp(-1.0f / (rate * lifetime));
        const double step = hz * k / rate;
        float envelope = amplitude;
        double phase = 0;
        for (float& s : out) {
            s += envelope * sine(phase);
            envelope *= decay;
            phase += step;
        }
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / rate;
        out[i] *= fade_in(t, 0.003f) * fade_out(t, length, 0.08f);
    }
    return out;
}

// Bass: round and plucked, settling to a steady tone while held.
std::vector<float> bass(double midi, int gate, float level)
{
    const int release = rate * 8 / 100;
    std::vector<float> out(static_cast<std::size_t>(gate + release));
    const double hz = note_hz(midi);
    const float gate_seconds = static_cast<float>(gate) / rate;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / rate;
        const double phase = hz * t;
        const float tone = sine(phase) + 0.45f * sine(2 * phase) * std::exp(-t / 0.3f) +
                           0.15f * sine(3 * phase) * std::exp(-t / 0.15f);
        const float envelope = fade_in(t, 0.008f) * (0.55f + 0.45f * std::exp(-t / 0.5f)) *
                               release_after_gate(t, gate_seconds, static_cast<float>(release) / rate);
        out[i] = level * envelope * tone;
    }
    return out;
}

// Pad: two slightly detuned voices that swell in and fade slowly.
std::vector<float> pad(double midi, int gate, float level)
{
    const int release = rate / 2;
    std::vector<float> out(static_cast<std::size_t>(gate + release));
    const float gate_seconds = static_cast<float>(gate) / rate;
    static const float harmonics[] = {1, 0.3f, 0.14f, 0.07f};
    static const Wavetable strings = make_wavetable(harmonics, 4);
    for (double detune : {-0.05, 0.05}) {
        const double hz = note_hz(midi + detune);
        for (std::size_t i = 0; i < out.size(); ++i) {
            const float t = static_cast<float>(i) / rate;
            const float tone = play(strings, hz * t);
            const float envelope = fade_in(t, 0.35f) * release_after_gate(t, gate_seconds, 0.5f);
            out[i] += level * envelope * tone;
        }
    }
    return out;
}

// A hand drum: a low thump falling in pitch.
std::vector<float> drum(float level)
{
    const float length = 0.3f;
    std::vector<float> out(static_cast<std::size_t>(length * rate));
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / rate;
        phase += (55 + 45 * std::exp(-t / 0.04f)) / rate;
        out[i] = level * fade_in(t, 0.002f) * std::exp(-t / 0.09f) * fade_out(t, length, 0.05f) *
                 sine(phase);
    }
    return out;
}

// A shaker: a breath of bright noise.
std::vector<float> shaker(float level, Rng& rng)
{
    const float length = 0.06f;
    std::vector<float> out(static_cast<std::size_t>(length * rate));
    float previous = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / rate;
        const float noise = next_range(rng, -1, 1);
        // The difference of successive samples keeps only the hiss.
        out[i] = level * (noise - previous) * fade_in(t, 0.004f) * std::exp(-t / 0.015f) *
                 fade_out(t, length, 0.02f);
        previous = noise;
    }
    return out;
}

struct Chord {
    int bass;      // MIDI number of the bass root
    int tones[4];  // harp and pad, low to high
};

const Chord a_minor = {45, {57, 60, 64, 69}};
const Chord f_major = {41, {57, 60, 65, 69}};
const Chord c_major = {48, {55, 60, 64, 67}};
const Chord g_major = {43, {55, 59, 62, 67}};
const Chord d_minor = {50, {57, 62, 65, 69}};
const Chord e_major = {40, {56, 59, 64, 68}};
const Chord e_minor = {40, {55, 59, 64, 67}};

const Chord progression[bars] = {a_minor, f_major, c_major, g_major, a_minor, d_minor,
                                 e_major, e_major, f_major, g_major, e_minor, a_minor,
                                 d_minor, a_minor, e_major, e_major};

// The tune, bar by bar: MIDI number and length in eighths; 0 is a rest.
struct Note {
    int midi;
    int eighths;
};

const std::vector<Note> melody[bars] = {
    {{69, 2}, {72, 1}, {76, 1}, {81, 3}, {79, 1}},
    {{77, 3}, {76, 1}, {72, 2}, {69, 2}},
    {{67, 2}, {72, 1}, {76, 1}, {79, 2}, {76, 2}},
    {{74, 3}, {72, 1}, {71, 2}, {67, 2}},
    {{69, 2}, {72, 1}, {76, 1}, {81, 2}, {83, 1}, {84, 1}},
    {{86, 3}, {84, 1}, {81, 2}, {77, 2}},
    {{76, 1}, {77, 1}, {80, 2}, {83, 3}, {81, 1}},
    {{80, 6}, {0, 2}},
    {{81, 3}, {79, 1}, {77, 2}, {72, 2}},
    {{74, 3}, {76, 1}, {77, 2}, {79, 2}},
    {{83, 3}, {81, 1}, {79, 2}, {76, 2}},
    {{81, 4}, {84, 2}, {83, 1}, {81, 1}},
    {{77, 3}, {76, 1}, {74, 2}, {77, 2}},
    {{76, 3}, {74, 1}, {72, 2}, {69, 2}},
    {{71, 2}, {76, 2}, {80, 2}, {83, 2}},
    {{81, 1}, {80, 1}, {77, 1}, {76, 1}, {74, 2}, {71, 2}},
};

void play_melody(Mix& mix)
{
    Mix voice = {std::vector<float>(total, 0.0f), std::vector<float>(total, 0.0f)};
    for (int b = 0; b < bars; ++b) {
        long at = static_cast<long>(b) * bar;
        for (const Note& n : melody[b]) {
            const int length = n.eighths * eighth;
            if (n.midi > 0)
                add(voice, at, flute(n.midi, length * 9 / 10, 0.26f), 0.15f);
            at += length;
        }
    }
    // An echo a dotted eighth behind, answering from the other side, wrapping like the rest.
    const int delay = eighth * 3;
    for (int tap = 1; tap <= 4; ++tap) {
        const float gain = std::pow(0.32f, static_cast<float>(tap));
        const bool from_left = tap % 2 == 1;
        for (int i = 0; i < total; ++i) {
            const int from = (i - tap * delay % total + total) % total;
            const float s = 0.5f * (voice.left[from] + voice.right[from]) * gain;
            (from_left ? mix.left : mix.right)[i] += s * 0.9f;
            (from_left ? mix.right : mix.left)[i] += s * 0.3f;
        }
    }
    for (int i = 0; i < total; ++i) {
        mix.left[i] += voice.left[i];
        mix.right[i] += voice.right[i];
    }
}

void play_accompaniment(Mix& mix)
{
    // The harp runs up and down the chord in sixteenths, six to a turn across the bar,
    // below the tune.
    const int turn[6] = {0, 1, 2, 3, 2, 1};
    // The bass: root held, root again, fifth, octave.
    const struct {
        int at, interval, eighths;
    } bass_line[] = {{0, 0, 3}, {3, 0, 1}, {4, 7, 2}, {6, 12, 2}};
    Rng rng = {404};
    // The harp plucks the same few strings hundreds of times: render each stroke once.
    std::map<std::pair<int, bool>, std::vector<float>> strokes;
    auto stroke = [&strokes](int midi, bool accented) -> const std::vector<float>& {
        std::vector<float>& s = strokes[{midi, accented}];
        if (s.empty())
            s = harp(midi, accented ? 0.085f : 0.064f);
        return s;
    };
    for (int b = 0; b < bars; ++b) {
        const Chord& c = progression[b];
        const long start = static_cast<long>(b) * bar;
        for (int s = 0; s < 16; ++s)
            add(mix, start + s * sixteenth, stroke(c.tones[turn[s % 6]], s % 4 == 0),
                s % 2 == 0 ? -0.35f : -0.15f);
        for (const auto& n : bass_line)
            add(mix, start + n.at * eighth,
                bass(c.bass + n.interval, n.eighths * eighth * 9 / 10, 0.3f), 0);
        for (int i = 0; i < 4; ++i)
            add(mix, start, pad(c.tones[i], bar, 0.018f), i % 2 == 0 ? -0.5f : 0.5f);
        add(mix, start, drum(0.32f), 0);
        add(mix, start + 2 * beat, drum(0.2f), 0);
        for (int e = 1; e < 8; e += 2)
            add(mix, start + e * eighth, shaker(0.05f, rng), 0.3f);
    }
}

}  // namespace

bool make_music(const std::string& game_dir)
{
    Mix mix = {std::vector<float>(total, 0.0f), std::vector<float>(total, 0.0f)};
    play_accompaniment(mix);
    play_melody(mix);
    float peak = 0;
    for (int i = 0; i < total; ++i)
        peak = std::max({peak, std::fabs(mix.left[i]), std::fabs(mix.right[i])});
    // Leave headroom under the effects, which play over the music.
    const float gain = 0.56f / peak;
    std::vector<float> samples(static_cast<std::size_t>(total) * 2);
    for (int i = 0; i < total; ++i) {
        samples[2 * i] = mix.left[i] * gain;
        samples[2 * i + 1] = mix.right[i] * gain;
    }
    return write_wav(game_dir + "/sounds/music/loop_16.wav", samples, 2, rate);
}
