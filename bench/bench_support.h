#pragma once
// Pictures and sounds shaped like the game's, written once into a temporary folder under
// the game's own paths, for the benchmarks to start up and draw from.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include "wav.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <string>
#include <vector>

namespace bench {

// A textured picture: stone-like noise, with key-coloured holes so keyed draws do work.
inline void write_picture(const std::string& path, int width, int height, std::uint32_t key)
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
    std::uint32_t seed = 12345;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            seed = seed * 1103515245 + 12345;
            std::uint32_t c = ((x * 7 + y * 3) & 0x7F) << 16 | ((seed >> 16) & 0x7F) << 8 | ((x ^ y) & 0xFF);
            if ((x / 6 + y / 6) % 5 == 0)
                c = key;
            Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 3;
            p[0] = c >> 16;
            p[1] = c >> 8;
            p[2] = c;
        }
    }
    const std::string ending = path.substr(path.size() - 4);
    if (ending == ".bmp")
        SDL_SaveBMP(s, path.c_str());
    else if (ending == ".png")
        IMG_SavePNG(s, path.c_str());
    else
        IMG_SaveJPG(s, path.c_str(), 90);
    SDL_FreeSurface(s);
}

inline void write_tone(const std::string& path, int ms)
{
    constexpr int rate = 44100;
    std::vector<float> tone(static_cast<std::size_t>(rate * ms / 1000));
    for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i] = static_cast<float>(0.18 * std::sin(i * 2 * M_PI * 660 / rate));
    write_wav(path, tone, 1, rate);
}

// The folder to run in: the built game's, when its assets are there, else one written
// here with pictures of the same files, formats and sizes.
inline std::string asset_folder()
{
    const std::string game = GAME_DIR;
    if (std::filesystem::exists(game + "/graphics/icon/castle01_c.png"))
        return game;
    static std::string folder;
    if (!folder.empty())
        return folder;
    folder = (std::filesystem::temp_directory_path() / ("orvandel_bench_" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(folder + "/graphics/system");
    std::filesystem::create_directories(folder + "/graphics/icon");
    std::filesystem::create_directories(folder + "/sounds/sound_effect");
    constexpr std::uint32_t white = 0xFFFFFF;
    write_picture(folder + "/graphics/system/title.bmp", 420, 64, 0x000000);
    write_picture(folder + "/graphics/system/4446909.jpg", 320, 240, white);
    write_picture(folder + "/graphics/system/window_ch.png", 480, 160, white);
    write_picture(folder + "/graphics/icon/my0031.png", 384, 384, white);
    write_picture(folder + "/graphics/system/4030539.jpg", 480, 480, white);
    write_picture(folder + "/graphics/system/2894123.jpg", 480, 480, white);
    write_picture(folder + "/graphics/icon/castle01_c.png", 256, 256, white);
    write_picture(folder + "/graphics/icon/akich_b.png", 192, 288, 0x007575);
    for (const char* name : {"cursor", "select", "cancel"})
        write_tone(folder + "/sounds/sound_effect/" + name + ".wav", 300);
    return folder;
}

inline void remove_asset_folder()
{
    const std::string folder = asset_folder();
    if (folder != GAME_DIR)
        std::filesystem::remove_all(folder);
}

// Runs the benchmarks inside the asset folder, then removes it: the body of every main.
inline int run_in_asset_folder(int argc, char** argv)
{
    if (chdir(asset_folder().c_str()) != 0)
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    remove_asset_folder();
    return 0;
}

}
