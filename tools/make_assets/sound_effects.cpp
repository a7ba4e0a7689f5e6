// The three menu sounds: a short tick for the cursor, a bright rising chime to confirm,
// a falling tone to cancel. Mono, each starting and ending at silence.

#include "make_assets.h"
#include "synth.h"
#include "wav.h"

#include <cmath>

namespace {

const int rate = 44100;

std::vector<float> cursor_tick()
{
    const float length = 0.045f;
    std::vector<float> out(static_cast<std::size_t>(length * rate));
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / rate;
        // A little drop in pitch makes it a tick rather than a beep.
        phase += (1900 - 5000 * t) / rate;
        const float envelope =
            fade_in(t, 0.0015f) * std::exp(-t / 0.012f) * fade_out(t, length, 0.006f);
        out[i] = 0.5f * envelope * (sine(phase) + 0.25f * sine(2 * phase));
    }
    return out;
}

std::vector<float> select_chime()
{
    const float length = 0.34f;
    std::vector<float> out(static_cast<std::size_t>(length * rate), 0.0f);
    // Two bell strokes a fifth apart, the second an instant after the first.
    const struct {
        float start;
        double midi;
    } strokes[] = {{0.0f, 84}, {0.065f, 91}};
    for (const auto& s : strokes) {
        const double hz = note_hz(s.midi);
        for (std::size_t i = 0; i < out.size(); ++i) {
            const float t = static_cast<float>(i) / rate - s.start;
            if (t <= 0)
                continue;
            const double phase = hz * t;
            const float body = sine(phase) * std::exp(-t / 0.11f) +
                               0.35f * sine(2 * phase) * std::exp(-t / 0.05f) +
                               0.12f * sine(3.01 * phase) * std::exp(-t / 0.03f);
            out[i] += 0.36f * fade_in(t, 0.002f) * body;
        }
    }
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] *= fade_out(static_cast<float>(i) / rate, length, 0.03f);
    return out;
}

std::vector<float> cancel_fall()
{
    const float length = 0.22f;
    std::vector<float> out(static_cast<std::size_t>(length * rate));
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / rate;
        // From E5 down an octave and a fifth, evenly in pitch.
        phase += 660 * std::pow(1.0 / 3.0, t / length) / rate;
        // A soft square: the first three odd harmonics.
        const float tone = sine(phase) + sine(3 * phase) / 3 * 0.6f + sine(5 * phase) / 5 * 0.3f;
        const float envelope = fade_in(t, 0.004f) * fade_out(t, length, 0.08f);
        out[i] = 0.27f * envelope * tone;
    }
    return out;
}

}  // namespace

bool make_sound_effects(const std::string& game_dir)
{
    const std::string folder = game_dir + "/sounds/sound_effect/";
    return write_wav(folder + "cursor.wav", cursor_tick(), 1, rate) &&
           write_wav(folder + "select.wav", select_chime(), 1, rate) &&
           write_wav(folder + "cancel.wav", cancel_fall(), 1, rate);
}
