#pragma once
// Lasting storage where files live in memory first: in a browser page save_data/ and the
// settings are kept in IndexedDB, which the page loads before the game starts
// (web/storage.cpp). The desktop's files last once written, and it has no such call.

// Copies the files in memory to the browser's storage and waits until it is done: false
// when the browser would not keep them.
bool persist_files();
