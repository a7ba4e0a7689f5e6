/*
 * Checks sound effects and music by comparing what the platform was asked to play with what
 * SDL_mixer reports as sounding. Each test writes its files into the fixture's folder and loads or
 * plays them from there. Effects are followed voice by voice through sound_channel, and
 * halted_mask gathers the channels that SDL_mixer says have finished.
 */
#include "platform/sound.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/test_hooks.h"
#include "sdl_test_support.h"

#include <SDL_mixer.h>

#include <atomic>
#include <filesystem>

namespace {

using Sound = Platform;

// Bit n stands for channel n. It is atomic because SDL_mixer may call note_halt from its audio
// thread.
std::atomic<int> halted_mask{0};
void note_halt(int channel) { halted_mask |= 1 << channel; }

TEST_F(Sound, EachPlayTakesTheNextOfThreeVoicesAndCutsItOff)
{
    write_tone(folder + "/long.wav", 3000);
    const int first = load_sound((folder + "/long.wav").c_str());
    const int second = load_sound((folder + "/long.wav").c_str());
    ASSERT_NE(first, -1);
    ASSERT_NE(second, -1);
    int channels[3];
    for (int v = 0; v < 3; ++v)
        channels[v] = sound_channel(second, v);
    EXPECT_EQ(sound_channel(second, 3), -1);

    halted_mask = 0;
    Mix_ChannelFinished(note_halt);
    for (int play = 0; play < 3; ++play) {
        play_sound(second);
        // Voices fill in order: after play 1, voices 0 and 1 sound and voice 2 is silent. The
        // three-second tone outlasts these checks.
        for (int v = 0; v < 3; ++v)
            EXPECT_EQ(Mix_Playing(channels[v]), v <= play ? 1 : 0) << "play " << play << " voice " << v;
    }
    EXPECT_EQ(halted_mask.load(), 0);
    // The fourth play cuts the first voice off and starts it again; the others sound on.
    play_sound(second);
    // Equality also proves that no other channel was halted: with channels[0] at 4, the mask must
    // be exactly 16.
    EXPECT_EQ(halted_mask.load(), 1 << channels[0]);
    for (int v = 0; v < 3; ++v)
        EXPECT_EQ(Mix_Playing(channels[v]), 1);
    // The other sound's voices are its own.
    for (int v = 0; v < 3; ++v)
        EXPECT_EQ(Mix_Playing(sound_channel(first, v)), 0);
    Mix_ChannelFinished(nullptr);
}

TEST_F(Sound, FailedLoadsAndHandlesAreQuiet)
{
    write_file(folder + "/broken.wav", "RIFF but not really");
    EXPECT_EQ(load_sound((folder + "/none.wav").c_str()), -1);
    EXPECT_EQ(load_sound((folder + "/broken.wav").c_str()), -1);
    play_sound(-1);
    play_sound(99);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(Sound, MusicLoopsFromMemoryUntilStopped)
{
    const std::string path = folder + "/loop.wav";
    write_tone(path, 100);
    ASSERT_EQ(play_music(path.c_str()), 0);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    // The file was read whole: emptying it changes nothing for the music playing.
    std::filesystem::resize_file(path, 0);
    // Five times the tone's 100 ms, so music still playing afterwards must have looped.
    SDL_Delay(500);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    stop_music();
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    // Stopping with nothing playing must do no harm.
    stop_music();
}

TEST_F(Sound, MusicThatCannotBeReadGivesMinusOneAndStopsTheOld)
{
    write_tone(folder + "/loop.wav", 500);
    write_file(folder + "/broken.wav", "nothing to hear");
    ASSERT_EQ(play_music((folder + "/loop.wav").c_str()), 0);
    EXPECT_EQ(play_music((folder + "/none.wav").c_str()), -1);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_EQ(play_music((folder + "/broken.wav").c_str()), -1);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

}
