// One running game per browser profile: a Web Lock that the page holds while the game
// runs, so a second tab cannot race the first over the records. The page lets it go when
// the game ends, and the browser when the tab closes.
#include "platform/sdl/sdl_platform.h"

// The Web Lock, in library_instance_lock.js.
extern "C" {
// 1 when this page holds the lock (or the browser has none to take), 0 when another does.
int claim_game_lock();
void give_up_game_lock();
// The page's end screen then says why the game did not start.
void note_other_game_running();
}

namespace {

bool held = false;

}

bool take_instance_lock()
{
    if (held)
        return true;
    held = claim_game_lock() == 1;
    if (!held)
        note_other_game_running();
    return held;
}

void release_instance_lock()
{
    if (held)
        give_up_game_lock();
    held = false;
}

// The other tab says so on its own page; nothing asks this one to come forward.
bool take_raise_request() { return false; }
