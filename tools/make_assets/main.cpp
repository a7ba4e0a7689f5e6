// Fills the game folder with every picture, sound and icon the game loads. The output
// depends on nothing but this program: fixed seeds, no clocks, the same bytes each run.

#include "make_assets.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_assets GAME_DIR\n");
        return 2;
    }
    const std::string game_dir = argv[1];
    std::error_code error;
    for (const char* folder : {"graphics/system", "graphics/icon", "sounds/sound_effect",
                               "sounds/music", "page_icons"}) {
        std::filesystem::create_directories(game_dir + "/" + folder, error);
        if (error) {
            std::fprintf(stderr, "make_assets: cannot create %s/%s\n", game_dir.c_str(), folder);
            return 1;
        }
    }
    const bool ok = make_title_logo(game_dir) && make_photos(game_dir) &&
                    make_message_window(game_dir) && make_icon_sheet(game_dir) &&
                    make_castle_sheet(game_dir) && make_walker_sheet(game_dir) &&
                    make_window_icons(game_dir) && make_page_icons(game_dir) && make_sound_effects(game_dir) &&
                    make_music(game_dir);
    return ok ? 0 : 1;
}
