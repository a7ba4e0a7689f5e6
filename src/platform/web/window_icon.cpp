#include "platform/port.h"

// The page shows the game's icon itself (icon.png); a canvas has no window icon.
void set_icon(SDL_Window*) { }
