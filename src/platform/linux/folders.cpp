#include "platform/port.h"

// The launcher runs the game in the player's own folder, where the records belong.
void enter_player_folder() { }
