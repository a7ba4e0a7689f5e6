#include "app/asset_folder.h"
#include "app/game.h"
#include "app/options.h"

#include <cstdio>

int main(int argc, char** argv)
{
    const int code = handle_options(argc, argv, stdout, stderr);
    if (code != options_start_game)
        return code;
    if (!find_asset_folder(stderr))
        return 1;
    return run_game(language_option());
}
