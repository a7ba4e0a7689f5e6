// How the game waits on the page: it sleeps through Asyncify until a promise of the page's
// settles, with the value that promise gives. Every function that waits so is named in
// ASYNCIFY_IMPORTS (cmake/ports/web.cmake).
mergeInto(LibraryManager.library, {
  // Asyncify.handleAsync would resume the game straight from the promise, where its exit
  // on the way (a second tab turned away) is an uncaught error; resumed as the runtime's
  // own sleeps are, through callUserCallback, the exit ends the game quietly.
  $waitForPage__deps: ['$callUserCallback'],
  $waitForPage: function (promised) {
    return Asyncify.handleSleep(function (wakeUp) {
      promised().then(function (value) {
        callUserCallback(function () { wakeUp(value); });
      });
    });
  }
});
