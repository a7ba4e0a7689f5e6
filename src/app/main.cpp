#include "app/asset_folder.h"
#include "app/game.h"
#include "app/options.h"
#include "platform/files.h"
#include "platform/window.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    const int code = handle_options(argc, argv, stdout, stderr);
    if (code != options_start_game)
        return code;
    std::string why;
    if (!find_asset_folder(why)) {
        say_cannot_start(why.c_str(), assets_remedy());
        return 1;
    }
    // exit() rather than return: where the game's waits give the thread back to a browser,
    // main's return no longer reaches the page; exit does.
    std::exit(run_game(language_option(), maze_option(), race_refusal()));
}
