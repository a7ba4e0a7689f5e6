// The page's side of a replaced file: the copy into IndexedDB that makes it last
// (storage.cpp). The game waits for it (library_wait.js), the page running on meanwhile.
mergeInto(LibraryManager.library, {
  // 1 once IndexedDB holds every file, 0 when it refused or gave no answer in time.
  sync_to_indexed_db__sig: 'ii',
  sync_to_indexed_db__deps: ['$waitForPage', '$FS', '$IDBFS'],
  sync_to_indexed_db: function (patienceMs) {
    return waitForPage(async () => {
      // A browser without IndexedDB: the folders are in memory alone (pre.js).
      if (!FS.getMounts(FS.root.mount).some(mount => mount.type === IDBFS))
        return 0;
      return await new Promise(resolve => {
        const late = setTimeout(() => resolve(0), patienceMs);
        FS.syncfs(false, error => {
          clearTimeout(late);
          resolve(error ? 0 : 1);
        });
      });
    });
  }
});
