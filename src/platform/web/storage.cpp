#include "platform/port.h"

#include <emscripten.h>

namespace {

// clang-format off
EM_ASYNC_JS(int, sync_to_indexed_db, (), {
    return await new Promise(resolve => FS.syncfs(false, error => resolve(error ? 0 : 1)));
});
// clang-format on

}

// In a page save_data/ and the settings live in memory first and are kept in IndexedDB,
// which the page loads before the game starts: a replaced file lasts once it is copied
// there.
bool after_file_replaced() { return sync_to_indexed_db() == 1; }
