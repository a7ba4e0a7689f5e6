#include "platform/files.h"
#include "platform/port.h"

// The player's settings in a page: a folder of its own in IndexedDB beside save_data/,
// which the page loads before the game starts and every write copies back.
std::string config_folder() { return "/config"; }

// The page's working folder is the player's: save_data/ there is what IndexedDB keeps.
void enter_player_folder() { }

const char* player_files_help() { return "Records and settings: this site's storage in the browser.\n"; }
