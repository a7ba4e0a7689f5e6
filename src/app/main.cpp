#include "app/asset_folder.h"
#include "app/game.h"
#include "app/options.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    const int code = handle_options(argc, argv, stdout, stderr);
    if (code != options_start_game)
        return code;
    if (!find_asset_folder(stderr))
        return 1;
    // exit() rather than return: where the game's waits give the thread back to a browser,
    // main's return no longer reaches the page; exit does.
    std::exit(run_game(language_option()));
}
