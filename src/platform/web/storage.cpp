#include "platform/storage.h"

#include <emscripten.h>

namespace {

// clang-format off
EM_ASYNC_JS(int, sync_to_indexed_db, (), {
    return await new Promise(resolve => FS.syncfs(false, error => resolve(error ? 0 : 1)));
});
// clang-format on

}

bool persist_files() { return sync_to_indexed_db() == 1; }
