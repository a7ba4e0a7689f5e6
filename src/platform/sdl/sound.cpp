#include "platform/sound.h"

#include "platform/files.h"
#include "platform/sdl/sdl_platform.h"

#include <SDL_mixer.h>

#include <string>
#include <vector>

namespace {

// Each effect owns this many mixer channels, side by side, and plays on them in turn.
constexpr int voices = 3;

struct Sound {
    Mix_Chunk* chunk = nullptr;
    int next_voice = 0;
};

bool audio_subsystem = false;
bool audio_open = false;

std::vector<Sound> sounds;
Mix_Music* music = nullptr;
std::string music_bytes;  // the whole file; the mixer reads the music from it as it plays
// Held by the game's pause and by an inactive window; the music goes on when neither holds.
bool held_by_game = false;
bool held_by_window = false;
int music_level = 10;
int effects_level = 10;

int mixer_volume(int level) { return (level < 0 ? 0 : level > 10 ? 10 : level) * MIX_MAX_VOLUME / 10; }

void apply_music_hold()
{
    if (!audio_open)
        return;
    if (held_by_game || held_by_window)
        Mix_PauseMusic();
    else
        Mix_ResumeMusic();
}

}

void open_sound(bool log)
{
    if (!log)
        quiet_sound_library();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return;
    // About 23 ms of buffer: close enough behind a key press, safe on a busy machine.
    // Without a device the subsystem stays up until shutdown all the same: quitting it
    // here waits for ALSA's device watcher, a tenth of a second of start-up.
    audio_subsystem = true;
    audio_open = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    set_effects_volume(effects_level);
    set_music_volume(music_level);
}

void release_sound()
{
    stop_music();
    if (audio_open)
        Mix_HaltChannel(-1);
    for (Sound& s : sounds)
        Mix_FreeChunk(s.chunk);
    sounds.clear();
    if (audio_open) {
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (audio_subsystem)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audio_open = false;
    audio_subsystem = false;
}

int sound_channel(int sound, int voice)
{
    if (sound < 0 || static_cast<std::size_t>(sound) >= sounds.size() || voice < 0 || voice >= voices)
        return -1;
    return sound * voices + voice;
}

int load_sound(const char* path)
{
    // Without a device nothing could be heard; the handle says so.
    if (!audio_open)
        return -1;
    std::string bytes;
    if (!read_regular_file(asset_path(path).c_str(), sound_file_limit, bytes))
        return -1;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!chunk)
        return -1;
    const int handle = static_cast<int>(sounds.size());
    if (Mix_AllocateChannels((handle + 1) * voices) < (handle + 1) * voices) {
        Mix_FreeChunk(chunk);
        return -1;
    }
    Mix_VolumeChunk(chunk, mixer_volume(effects_level));
    sounds.push_back(Sound{chunk, 0});
    return handle;
}

void play_sound(int sound)
{
    if (!audio_open || sound < 0 || static_cast<std::size_t>(sound) >= sounds.size())
        return;
    Sound& s = sounds[sound];
    const int channel = sound_channel(sound, s.next_voice);
    s.next_voice = (s.next_voice + 1) % voices;
    // A voice still sounding is cut off and starts again from the beginning.
    Mix_HaltChannel(channel);
    Mix_PlayChannel(channel, s.chunk, 0);
}

int play_music(const char* path)
{
    stop_music();
    if (!audio_open)
        return -1;
    if (!read_regular_file(asset_path(music_file(path).c_str()).c_str(), music_file_limit, music_bytes) || music_bytes.empty())
        return -1;
    music = Mix_LoadMUS_RW(SDL_RWFromConstMem(music_bytes.data(), static_cast<int>(music_bytes.size())), 1);
    if (!music || Mix_PlayMusic(music, -1) != 0) {
        stop_music();
        return -1;
    }
    Mix_VolumeMusic(mixer_volume(music_level));
    apply_music_hold();
    return 0;
}

void stop_music()
{
    if (music) {
        Mix_HaltMusic();
        Mix_FreeMusic(music);
    }
    music = nullptr;
    held_by_game = false;
    // Given back to the system, not just emptied: no music stays in memory between runs.
    std::string().swap(music_bytes);
}

void pause_music(bool paused)
{
    held_by_window = paused;
    apply_music_hold();
}

void hold_music(int held)
{
    held_by_game = held != 0;
    apply_music_hold();
}

void set_music_volume(int level)
{
    music_level = level;
    if (audio_open)
        Mix_VolumeMusic(mixer_volume(level));
}

void set_effects_volume(int level)
{
    effects_level = level;
    for (Sound& s : sounds)
        Mix_VolumeChunk(s.chunk, mixer_volume(level));
}
