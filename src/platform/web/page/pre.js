// Runs inside the game's module before main: the records and the settings come from
// IndexedDB before the game's first read, and the page learns the face for its end screen.
Module['preRun'] = (Module['preRun'] || []).concat([function () {
  // SDL would yield inside its own present and delay, through calls that cannot unwind
  // here; the platform yields for it (web/frame_pacing.cpp, web/time.cpp).
  ENV['SDL_EMSCRIPTEN_ASYNCIFY'] = '0';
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

Module['onRuntimeInitialized'] = function () {
  if (Module['gameStarting'])
    Module['gameStarting'](function (path) { return FS.readFile(path); });
};
