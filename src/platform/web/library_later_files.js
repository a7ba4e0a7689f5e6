// The page's files its title does not need (later_files.cpp): fetched in the background
// once the title's first frame is on the screen (or at once, when the game waits for one
// before), and written into the game's file system as each arrives. The build names them
// (cmake/ports/web.cmake).
mergeInto(LibraryManager.library, {
  $laterFiles: { paths: [@LATER_FILES_JS@], coming: null, soon: false, each: {}, total: 0, done: 0 },

  $fetchLaterFiles__deps: ['$laterFiles', '$FS', '$PATH'],
  $fetchLaterFiles: function () {
    if (laterFiles.coming)
      return;
    const paths = laterFiles.paths;
    laterFiles.coming = new Set(paths);
    laterFiles.total = paths.length;
    paths.forEach(function (path) {
      laterFiles.each[path] = fetch(path).then(function (response) {
        if (!response.ok)
          throw new Error(path + ': ' + response.status);
        return response.arrayBuffer();
      }).then(function (bytes) {
        FS.mkdirTree('/' + PATH.dirname(path));
        FS.writeFile('/' + path, new Uint8Array(bytes));
        return new Uint8Array(bytes);
      }).catch(function (error) {
        // What did not come is no longer waited for.
        console.warn('orvandel: a file of the game could not be loaded', error);
        return null;
      }).then(function (bytes) {
        laterFiles.coming.delete(path);
        laterFiles.done++;
        return bytes;
      });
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

  // Waits for the pictures on their way, and for the music too when music is 1 (a song
  // that starts when it arrives needs none: library_sound.js). The page's loading line says
  // how far they have come meanwhile. 1 once all are there, 0 when one could not be had.
  wait_for_later_files__deps: ['$laterFiles', '$fetchLaterFiles', '$waitForPage'],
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
