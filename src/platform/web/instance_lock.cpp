// One running game per browser profile: a Web Lock that the page holds while the game
// runs, so a second tab cannot race the first over the records. The page lets it go when
// the game ends, and the browser when the tab closes.
#include "platform/sdl/sdl_platform.h"

#include <emscripten.h>

namespace {

// 1 when this page holds the lock (or the browser has no locks to take), 0 when another
// page holds it; then the page is told why the game did not start.
// clang-format off
EM_ASYNC_JS(int, claim_game_lock, (), {
    if (!navigator.locks)
        return 1;
    return await new Promise(resolve => {
        navigator.locks.request('orvandel-game', {ifAvailable: true}, lock => {
            if (!lock) {
                resolve(0);
                return undefined;
            }
            resolve(1);
            return new Promise(release => { Module['releaseGameLock'] = release; });
        });
    });
});
// clang-format on

// clang-format off
EM_JS(void, give_up_game_lock, (), {
    if (Module['releaseGameLock'])
        Module['releaseGameLock']();
    Module['releaseGameLock'] = null;
});
// clang-format on

// clang-format off
EM_JS(void, note_other_game_running, (), { Module['endReason'] = 'running-elsewhere'; });
// clang-format on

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
