#include "platform/port.h"

// The copy into IndexedDB, in library_storage.js: 1 once it holds every file, 0 when it
// refused or gave no answer in time. The game waits there, the page running on meanwhile.
extern "C" int sync_to_indexed_db(int patience_ms);

namespace {

// Long enough for a busy disk; a database another page holds open may keep the opening
// waiting for ever, and the player is better told than left at a frozen goal.
constexpr int storing_patience_ms = 5000;

}

// In a page save_data/ and the settings live in memory first and are kept in IndexedDB,
// which the page loads before the game starts: a replaced file lasts only once it is
// copied there, so the replace succeeds only then.
bool after_file_replaced() { return sync_to_indexed_db(storing_patience_ms) == 1; }
