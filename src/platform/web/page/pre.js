// The game decodes its pictures and sounds itself (SDL_image, stb's Vorbis). The runtime
// would also decode each picture and sound of orvandel.data with the browser's own decoders
// before main, for nothing: work the title waits for, and an effect's <audio> element, which
// a phone may not load before the player's first touch, held the start up to 10 s.
Module['noImageDecoding'] = true;
Module['noAudioDecoding'] = true;

// The game's code is in two files (cmake/ports/web.cmake): orvandel.wasm, all that the title
// runs, made here before main; and the rest, which library_later_files.js fetches once the
// title is up. The rest calls into the first through the first's own exports, kept here:
// through the runtime's wrappers of them, the page's script would stand in every such call.
Module['instantiateWasm'] = function (imports, receive) {
  compileCode(wasmBinaryFile).then(function (module) {
    return WebAssembly.instantiate(module, imports).then(function (instance) {
      return { instance: instance, module: module };
    });
  }).then(function (made) {
    laterCodeFor(made.instance, made.module);
    receive(made.instance, made.module);
  }, function (error) {
    abort(error);
  });
  return {};
};
// A function of the rest called before the rest has come: the page waits for it before
// every screen that needs it, so this is a title's function the split left out (see
// tools/web/title_functions.py). The rest is then fetched and made at once.
Module['loadSplitModule'] = function () {
  laterCodeNow();
};

// Runs inside the game's module before main: the records and the settings come from
// IndexedDB before the game's first read, and the page learns the face for its end screen.
// They are asked for as soon as the module's file system exists, while the game's code is
// still compiling: the browser's first look into its storage takes a while.
Module['preInit'] = (Module['preInit'] || []).concat([function () {
  // SDL would yield inside its own present and delay, through calls that cannot unwind
  // here; the platform yields for it (web/frame_pacing.cpp, web/time.cpp).
  ENV['SDL_EMSCRIPTEN_ASYNCIFY'] = '0';
  const folders = Object.keys(databaseNames);
  folders.forEach(function (folder) { FS.mkdir(folder); });
  // Some private modes have no IndexedDB at all, where the runtime's IDBFS would stop the
  // page: the folders then live in memory alone, the game plays, and the player is told
  // that nothing will be kept (loading.js; every save says it failed, web/storage.cpp).
  if (!indexedDBFound()) {
    console.warn('orvandel: this browser has no IndexedDB: nothing will be kept');
    Module['savesUnkept'] = true;
    return;
  }
  keepOwnDatabases();
  answerEverySync();
  storeWhenLeaving();
  folders.forEach(function (folder) { FS.mount(IDBFS, {}, folder); });
  addRunDependency('save_data');
  moveFromOldNames(folders, function () {
    FS.syncfs(true, function (error) {
      if (error) {
        console.warn('orvandel: the records and settings could not be loaded', error);
        Module['savesUnkept'] = true;
      }
      removeRunDependency('save_data');
    });
  });
}]);

function indexedDBFound() {
  try {
    return typeof indexedDB != 'undefined' && !!indexedDB;
  } catch (e) {
    return false;
  }
}

// Each stored folder in a database named for this game alone: a site that hosts other
// games keeps their saves apart from ours. Earlier pages named them by the folder alone.
const databaseNames = { '/save_data': 'orvandel/save_data', '/config': 'orvandel/config' };

// Opens the game's own database for a folder. A connection the browser wants closed (the
// database deleted, the site's data cleared) is closed at once and forgotten: a deletion
// is not held back until the tab closes, and the next save opens the database afresh and
// stores everything there, or says it failed.
function keepOwnDatabases() {
  const open = IDBFS.getDB;
  IDBFS.getDB = function (folder, callback) {
    const name = databaseNames[folder] || folder;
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

// The runtime's IDBFS leaves a sync unanswered when the browser refuses a write (the
// site's quota spent aborts the transaction) or the connection is gone (its transaction
// throws), and a file's fsync waits for that answer: the game would stand still at the
// goal. Every sync is answered, once: with the refusal, or after a patience.
const syncPatience = 5000;

function answerEverySync() {
  const reconcile = IDBFS.reconcile;
  IDBFS.reconcile = function (src, dst, callback) {
    const db = src.type === 'remote' ? src.db : dst.db;
    const begin = db.transaction;
    db.transaction = function () {
      const transaction = begin.apply(db, arguments);
      transaction.addEventListener('abort', function () {
        callback(transaction.error || new Error('IndexedDB refused the write'));
      });
      return transaction;
    };
    try {
      reconcile(src, dst, callback);
    } catch (e) {
      callback(e);
    } finally {
      db.transaction = begin;
    }
  };
  const syncfs = IDBFS.syncfs;
  IDBFS.syncfs = function (mount, populate, callback) {
    let answered = false;
    const answer = function (error) {
      if (answered)
        return;
      answered = true;
      clearTimeout(late);
      callback(error);
    };
    const late = setTimeout(function () { answer(new Error('IndexedDB gave no answer')); }, syncPatience);
    try {
      syncfs(mount, populate, answer);
    } catch (e) {
      answer(e);
    }
  };
}

// Copies the records and settings a player has under a folder's old database name into
// the game's own, once: only while the game's own holds nothing. The old one is left as it
// is, since another game on the site may be using it.
function moveFromOldNames(folders, done) {
  let left = folders.length;
  const next = function () {
    if (--left === 0)
      done();
  };
  folders.forEach(function (folder) {
    readOldDatabase(folder, function (keys, values) {
      if (!keys.length)
        return next();
      IDBFS.getDB(folder, function (error, db) {
        if (error)
          return next();
        try {
          const transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
          const store = transaction.objectStore(IDBFS.DB_STORE_NAME);
          store.count().onsuccess = function (event) {
            if (event.target.result === 0)
              keys.forEach(function (key, i) { store.put(values[i], key); });
          };
          transaction.oncomplete = next;
          transaction.onabort = function () {
            console.warn('orvandel: the records under the old name could not be moved', transaction.error);
            next();
          };
        } catch (e) {
          next();
        }
      });
    });
  });
}

// Every entry of the database an earlier page kept a folder in; nothing when there is none
// (opening it creates nothing).
function readOldDatabase(folder, callback) {
  let request;
  try {
    request = IDBFS.indexedDB().open(folder);
  } catch (e) {
    return callback([], []);
  }
  request.onupgradeneeded = function () { request.transaction.abort(); };
  request.onerror = function (event) {
    event.preventDefault();
    callback([], []);
  };
  request.onsuccess = function () {
    const db = request.result;
    if (!db.objectStoreNames.contains(IDBFS.DB_STORE_NAME)) {
      db.close();
      return callback([], []);
    }
    const store = db.transaction([IDBFS.DB_STORE_NAME]).objectStore(IDBFS.DB_STORE_NAME);
    store.getAllKeys().onsuccess = function (event) {
      const keys = event.target.result;
      store.getAll().onsuccess = function (event) {
        db.close();
        callback(keys, event.target.result);
      };
    };
  };
}

// Every write is stored as it is made (web/storage.cpp). A tab hidden, closed or reloaded
// while one is on its way stores the files once more, all in one transaction made at
// once: the page may not run again to make it later.
function storeWhenLeaving() {
  const store = function () {
    FS.getMounts(FS.root.mount).forEach(function (mount) {
      const db = mount.type === IDBFS && IDBFS.dbs[databaseNames[mount.mountpoint] || mount.mountpoint];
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
