#include "platform/port.h"

// The launcher runs the game in the player's own folder, where the records belong.
void enter_player_folder() { }

const char* player_files_help()
{
    return "Records: save_data/ in the working folder. The orvandel launcher runs the game in\n"
           "${XDG_DATA_HOME:-~/.local/share}/orvandel, so that they are kept there.\n"
           "Settings: ${XDG_CONFIG_HOME:-~/.config}/orvandel/settings.txt.\n";
}
