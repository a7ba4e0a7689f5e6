#include "platform/sound.h"

#include "platform/files.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/web/vorbis.h"

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

// The page plays through the browser's own Web Audio: the music is decoded by the browser
// and every voice is mixed on its audio thread, so nothing of the sound runs in the game's
// frames but an effect's decoding when it is first played. The rules are the desktop's: three voices per effect, each cut off by the next;
// the music read whole and looped; the same volumes and holds.

// The Web Audio side, in library_sound.js.
extern "C" {
// 1 when the browser can sound; the context itself waits for the player's first gesture.
int page_open_audio();
void page_close_audio();
// Mono or interleaved samples, -1 to 1; the effect's number.
int page_add_sound(const float* samples, int frames, int channels, int rate);
// Before the first gesture nothing is played.
void page_play_voice(int sound_number, int voice);
// An Ogg file the browser decodes; it starts then, unless held.
void page_play_music(const unsigned char* bytes, int size, int held);
// The same for a file still on its way: it starts when it has arrived.
void page_play_music_later(const char* path, int held);
// A song decoded here, as 16-bit samples, interleaved.
void page_play_samples(const short* samples, int frames, int channels, int rate, int held);
// Whether the browser decodes Ogg Vorbis itself (not every Safari does).
int page_decodes_vorbis();
void page_stop_music();
// Held where it is, to start there again.
void page_hold_music(int held);
// The effects' (0) or the music's (1) volume, 0 to 1.
void page_set_volume(int music, float level);
}

namespace {

bool audio_open = false;
// A loaded effect: its Ogg file until it is first played, then the page's number for it.
// Decoding all three took a 4x slowed processor about 100 ms before the title's first
// frame; the first play decodes one in a few milliseconds.
struct Effect {
    std::string file;
    int page_number = -1;
    int next_voice = 0;  // the voice it plays on next
};
std::vector<Effect> effects;
bool held_by_game = false;
bool held_by_window = false;
int music_level = 10;
int effects_level = 10;

constexpr int voices = 3;

float gain(int level) { return (level < 0 ? 0 : level > 10 ? 10 : level) / 10.0f; }

bool music_held() { return held_by_game || held_by_window; }

}

void open_sound(bool)
{
    audio_open = page_open_audio() != 0;
    if (!audio_open)
        return;
    set_music_volume(music_level);
    set_effects_volume(effects_level);
}

void release_sound()
{
    stop_music();
    if (audio_open)
        page_close_audio();
    audio_open = false;
    effects.clear();
}

int load_sound(const char* path)
{
    if (!audio_open)
        return -1;
    // The page ships its effects as Ogg, as it does the music (web.cmake): a sixth of the
    // bytes fetched before the title. Each is decoded here when first played, so that
    // every browser plays them.
    Effect effect;
    if (!read_regular_file(asset_path(music_file(path).c_str()).c_str(), sound_file_limit, effect.file) ||
        effect.file.compare(0, 4, "OggS") != 0)
        return -1;
    effects.push_back(std::move(effect));
    return static_cast<int>(effects.size()) - 1;
}

void play_sound(int sound)
{
    if (!audio_open || sound < 0 || static_cast<std::size_t>(sound) >= effects.size())
        return;
    Effect& effect = effects[sound];
    if (!effect.file.empty()) {
        int channels = 0;
        int rate = 0;
        short* decoded = nullptr;
        const int frames = decode_vorbis(effect.file, channels, rate, decoded);
        // One that does not decode stays silent, and is not tried again.
        effect.file.clear();
        effect.file.shrink_to_fit();
        if (frames == 0)
            return;
        std::vector<float> samples(static_cast<std::size_t>(frames) * channels);
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = decoded[i] / 32768.0f;
        std::free(decoded);
        effect.page_number = page_add_sound(samples.data(), frames, channels, rate);
    }
    if (effect.page_number < 0)
        return;
    page_play_voice(effect.page_number, effect.next_voice);
    effect.next_voice = (effect.next_voice + 1) % voices;
}

int play_music(const char* path)
{
    stop_music();
    if (!audio_open)
        return -1;
    const std::string file = asset_path(music_file(path).c_str());
    if (page_decodes_vorbis() && file_coming(file)) {
        page_play_music_later(file.c_str(), music_held());
        return 0;
    }
    std::string bytes;
    if (!read_regular_file(file.c_str(), music_file_limit, bytes) || bytes.empty())
        return -1;
    // What the browser cannot decode is found out later; a file that is no Ogg at all now.
    if (bytes.compare(0, 4, "OggS") != 0)
        return -1;
    if (page_decodes_vorbis()) {
        page_play_music(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()),
                        music_held());
        return 0;
    }
    int channels = 0;
    int rate = 0;
    short* samples = nullptr;
    const int frames = decode_vorbis(bytes, channels, rate, samples);
    if (frames == 0)
        return -1;
    page_play_samples(samples, frames, channels, rate, music_held());
    std::free(samples);
    return 0;
}

void stop_music()
{
    held_by_game = false;
    if (audio_open)
        page_stop_music();
}

void pause_music(bool paused)
{
    held_by_window = paused;
    if (audio_open)
        page_hold_music(music_held());
}

void hold_music(int held)
{
    held_by_game = held != 0;
    if (audio_open)
        page_hold_music(music_held());
}

void set_music_volume(int level)
{
    music_level = level;
    if (audio_open)
        page_set_volume(1, gain(level));
}

void set_effects_volume(int level)
{
    effects_level = level;
    if (audio_open)
        page_set_volume(0, gain(level));
}
