// The page's files its title does not need (later_files.cpp): fetched in the background
// once the title's first frame is on the screen (or at once, when the game waits for one
// before), and written into the game's file system as each arrives. The build names them
// (cmake/ports/web.cmake).
mergeInto(LibraryManager.library, {
  $laterFiles: { paths: [@LATER_FILES_JS@], coming: null, soon: false, each: {}, total: 0, done: 0 },

  // The rest of the game's code, beside the title's (pre.js): whether the title's needs it,
  // the title's own exports it is made with, the rest compiled, and whether it has been
  // made, its functions in their places in the title's table.
  $laterCode: { needed: false, primary: null, module: null, ready: false },

  $laterCodeFor__deps: ['$laterCode'],
  $laterCodeFor: function (instance, module) {
    laterCode.primary = instance.exports;
    laterCode.needed = WebAssembly.Module.imports(module).some(function (i) { return i.module === 'placeholder'; });
  },

  $laterCodeFile: function () {
    return wasmBinaryFile.replace(/\.wasm$/, '.deferred.wasm');
  },

  // A file of the game's code compiled as it streams in; from a server that does not say
  // application/wasm, from its bytes.
  $compileCode: function (file) {
    return fetch(file, { credentials: 'same-origin' }).then(function (response) {
      if (!response.ok)
        throw new Error(file + ': ' + response.status);
      return WebAssembly.compileStreaming(response).catch(function () {
        return fetch(file, { credentials: 'same-origin' }).then(function (again) {
          return again.arrayBuffer();
        }).then(function (bytes) {
          return WebAssembly.compile(bytes);
        });
      });
    });
  },

  // Compiled, then made: true once it is part of the game.
  $fetchLaterCode__deps: ['$laterCode', '$laterCodeFile', '$compileCode'],
  $fetchLaterCode: function () {
    return compileCode(laterCodeFile()).then(function (module) {
      laterCode.module = module;
      if (laterCode.ready)
        return true;
      return WebAssembly.instantiate(module, { 'primary': laterCode.primary }).then(function () {
        laterCode.ready = true;
        return true;
      });
    });
  },

  // Made at once, for a call that cannot wait (pre.js): compiled already, or fetched and
  // compiled here, the page standing still meanwhile.
  $laterCodeNow__deps: ['$laterCode', '$laterCodeFile'],
  $laterCodeNow: function () {
    if (laterCode.ready)
      return;
    let module = laterCode.module;
    if (!module) {
      const request = new XMLHttpRequest();
      request.open('GET', laterCodeFile(), false);
      // The bytes as they are, one character each: a waiting request takes text alone.
      request.overrideMimeType('text/plain; charset=x-user-defined');
      request.send(null);
      if (request.status !== 200)
        throw new Error(laterCodeFile() + ': ' + request.status);
      const text = request.responseText;
      const bytes = new Uint8Array(text.length);
      for (let i = 0; i < text.length; i++)
        bytes[i] = text.charCodeAt(i) & 0xff;
      module = new WebAssembly.Module(bytes);
    }
    new WebAssembly.Instance(module, { 'primary': laterCode.primary });
    laterCode.ready = true;
  },

  // One more file on its way, waited for until it has come or could not be had (then null:
  // what did not come is no longer waited for).
  $laterFileComing__deps: ['$laterFiles'],
  $laterFileComing: function (name, promise) {
    laterFiles.coming.add(name);
    laterFiles.each[name] = promise.catch(function (error) {
      console.warn('orvandel: a file of the game could not be loaded', name, error);
      return null;
    }).then(function (got) {
      laterFiles.coming.delete(name);
      laterFiles.done++;
      return got;
    });
  },

  // The rest of the code is fetched with them, as one more of the files on their way.
  $fetchLaterFiles__deps: ['$laterFiles', '$FS', '$PATH', '$laterCode', '$laterCodeFile', '$fetchLaterCode',
    '$laterFileComing'],
  $fetchLaterFiles: function () {
    if (laterFiles.coming)
      return;
    const paths = laterFiles.paths;
    laterFiles.coming = new Set();
    laterFiles.total = paths.length;
    if (laterCode.needed && !laterCode.ready) {
      laterFiles.total++;
      laterFileComing(laterCodeFile(), fetchLaterCode());
    }
    paths.forEach(function (path) {
      laterFileComing(path, fetch(path).then(function (response) {
        if (!response.ok)
          throw new Error(path + ': ' + response.status);
        return response.arrayBuffer();
      }).then(function (bytes) {
        FS.mkdirTree('/' + PATH.dirname(path));
        FS.writeFile('/' + path, new Uint8Array(bytes));
        return new Uint8Array(bytes);
      }));
    });
  },

  // Called as each frame is presented (library_frame_pacing.js): after the first has been
  // painted, the fetches start. Starting them costs the page a moment the title's first
  // frame would otherwise wait for, on a phone's processor a tenth of a second and more.
  // A hidden page paints nothing: its fetches start at once.
  $laterFilesAfterFrame__deps: ['$laterFiles', '$fetchLaterFiles'],
  $laterFilesAfterFrame: function () {
    if (laterFiles.coming || laterFiles.soon)
      return;
    laterFiles.soon = true;
    const start = function () { setTimeout(fetchLaterFiles, 0); };
    if (document.hidden)
      start();
    else
      requestAnimationFrame(start);
  },

  // The file's bytes once it has arrived, null when it could not be had or is none of these.
  $laterFile__deps: ['$laterFiles', '$fetchLaterFiles'],
  $laterFile: function (path) {
    fetchLaterFiles();
    return laterFiles.each[path.replace(/^\.?\//, '')] || Promise.resolve(null);
  },

  // Before the fetches start, every later file is on its way.
  page_file_coming__deps: ['$laterFiles'],
  page_file_coming: function (path) {
    const name = UTF8ToString(path).replace(/^\.?\//, '');
    return (laterFiles.coming ? laterFiles.coming.has(name) : laterFiles.paths.includes(name)) ? 1 : 0;
  },

  // Waits for the pictures and the code on their way, and for the music too when music is 1
  // (a song that starts when it arrives needs none: library_sound.js). The page's loading
  // line says how far they have come meanwhile. 1 once all are there, 0 when one could not
  // be had.
  wait_for_later_files__deps: ['$laterFiles', '$fetchLaterFiles', '$waitForPage', '$compileCode', '$laterCodeFor',
    '$laterCodeNow'],
  wait_for_later_files: function (music) {
    fetchLaterFiles();
    const waited = Array.from(laterFiles.coming).filter(function (path) { return music || !/\.ogg$/.test(path); });
    // Answered at once only outside a rewind: the call that slept is made again as the game
    // resumes, and must then end the sleep whatever has arrived since.
    if (waited.length === 0 && Asyncify.state === Asyncify.State.Normal)
      return 1;
    return waitForPage(function () {
      const say = function () {
        if (Module['setStatus'])
          Module['setStatus']('Loading (' + laterFiles.done + '/' + laterFiles.total + ')');
      };
      say();
      const showing = setInterval(say, 250);
      return Promise.all(waited.map(function (path) { return laterFiles.each[path]; })).then(function (all) {
        clearInterval(showing);
        if (Module['setStatus'])
          Module['setStatus']('');
        return all.every(function (bytes) { return bytes !== null; }) ? 1 : 0;
      });
    });
  }
});
