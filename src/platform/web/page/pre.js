// Runs inside the game's module before main: the records and the settings come from
// IndexedDB before the game's first read, and the page learns the face for its end screen.
Module['preRun'] = (Module['preRun'] || []).concat([function () {
  // SDL would yield inside its own present and delay, through calls that cannot unwind
  // here; the platform yields for it (web/frame_pacing.cpp, web/time.cpp).
  ENV['SDL_EMSCRIPTEN_ASYNCIFY'] = '0';
  letDatabasesGo();
  storeWhenLeaving();
  ['/save_data', '/config'].forEach(function (folder) {
    FS.mkdir(folder);
    FS.mount(IDBFS, {}, folder);
  });
  addRunDependency('save_data');
  FS.syncfs(true, function (error) {
    if (error)
      console.warn('orvandel: the records and settings could not be loaded', error);
    removeRunDependency('save_data');
  });
}]);

// A connection the browser wants closed (the database deleted, the site's data cleared) is
// closed at once and forgotten: a deletion is not held back until the tab closes, and the
// next save opens the database afresh and stores everything there, or says it failed.
function letDatabasesGo() {
  const open = IDBFS.getDB;
  IDBFS.getDB = function (name, callback) {
    open(name, function (error, db) {
      if (db && !db.orvandelWatched) {
        db.orvandelWatched = true;
        db.onversionchange = db.onclose = function () {
          if (IDBFS.dbs[name] === db)
            delete IDBFS.dbs[name];
          db.close();
        };
      }
      callback(error, db);
    });
  };
}

// Every write is stored as it is made (web/storage.cpp). A tab hidden, closed or reloaded
// while one is on its way stores the files once more, all in one transaction made at
// once: the page may not run again to make it later.
function storeWhenLeaving() {
  const store = function () {
    FS.getMounts(FS.root.mount).forEach(function (mount) {
      const db = mount.type === IDBFS && IDBFS.dbs[mount.mountpoint];
      if (!db)
        return;
      try {
        const transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
        const files = transaction.objectStore(IDBFS.DB_STORE_NAME);
        IDBFS.getLocalSet(mount, function (error, local) {
          if (error)
            return;
          Object.keys(local.entries).forEach(function (path) {
            IDBFS.loadLocalEntry(path, function (error, entry) {
              if (!error)
                files.put(entry, path);
            });
          });
        });
        if (transaction.commit)
          transaction.commit();
      } catch (e) {
        // A connection already closed: nothing more can be stored from here.
      }
    });
  };
  addEventListener('pagehide', store);
  addEventListener('beforeunload', store);
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden')
      store();
  });
}

Module['onRuntimeInitialized'] = function () {
  if (Module['gameStarting'])
    Module['gameStarting'](function (path) { return FS.readFile(path); });
};
