// The player's settings in a page: a folder of its own in IndexedDB beside save_data/,
// which the page loads before the game starts and every write copies back.
#include "platform/files.h"

std::string config_folder() { return "/config"; }
