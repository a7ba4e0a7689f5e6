#include "platform/files.h"
#include "platform/port.h"
#include "platform/sdl/sdl_platform.h"

#include <cstdlib>
#include <string>

// The launcher runs the game in the player's own folder, where the records belong, and
// names it: the records go there, and nowhere else should it be no folder (a file of that
// name). Run without the launcher, the working folder is the player's.
void enter_player_folder()
{
    const char* folder = std::getenv("ORVANDEL_PLAYER_FOLDER");
    if (!folder || folder[0] != '/')
        return;
    set_player_folder(std::string(folder) + "/");
    if (!folder_exists(folder))
        say_records_not_kept(folder);
}

const char* player_files_help()
{
    return "Records: save_data/ in ${XDG_DATA_HOME:-~/.local/share}/orvandel when started by the\n"
           "orvandel launcher, as installed; run directly, save_data/ in the working folder.\n"
           "Settings: ${XDG_CONFIG_HOME:-~/.config}/orvandel/settings.txt.\n";
}
