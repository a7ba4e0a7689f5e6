// The page shows the canvas: it scales it to the browser's window and takes its own
// container full screen (page/full_screen.js), so that the page's controls come along and
// the canvas keeps its pixels.
#include "platform/port.h"

// The page's full screen, through its hooks (library_full_screen.js).
extern "C" {
void ask_page_full_screen(int on);
int page_full_screen();
}

bool page_shows_window() { return true; }

// The browser allows it for a few seconds after the player's key, which is when the game
// asks (Alt+Enter, F11, the options).
void set_full_screen(SDL_Window*, bool on) { ask_page_full_screen(on ? 1 : 0); }

bool in_full_screen(SDL_Window*) { return page_full_screen() != 0; }
