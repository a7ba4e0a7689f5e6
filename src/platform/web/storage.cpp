#include "platform/port.h"

#include <emscripten.h>

namespace {

// Long enough for a busy disk; a database another page holds open may keep the opening
// waiting for ever, and the player is better told than left at a frozen goal.
constexpr int storing_patience_ms = 5000;

// 1 once IndexedDB holds every file, 0 when it refused or gave no answer in time. The game
// waits here, the page running on meanwhile.
// clang-format off
EM_ASYNC_JS(int, sync_to_indexed_db, (int patience_ms), {
    // A browser without IndexedDB: the folders are in memory alone (pre.js).
    if (!FS.getMounts(FS.root.mount).some(mount => mount.type === IDBFS))
        return 0;
    return await new Promise(resolve => {
        const late = setTimeout(() => resolve(0), patience_ms);
        FS.syncfs(false, error => {
            clearTimeout(late);
            resolve(error ? 0 : 1);
        });
    });
});
// clang-format on

}

// In a page save_data/ and the settings live in memory first and are kept in IndexedDB,
// which the page loads before the game starts: a replaced file lasts only once it is
// copied there, so the replace succeeds only then.
bool after_file_replaced() { return sync_to_indexed_db(storing_patience_ms) == 1; }
