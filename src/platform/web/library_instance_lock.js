// The single-copy lock as a Web Lock (instance_lock.cpp): held while the game runs, let go
// by the page when the game ends (Module.releaseGameLock) and by the browser when the tab
// closes.
mergeInto(LibraryManager.library, {
  // 1 when this page holds the lock (or the browser has no locks to take), 0 when another
  // page holds it. The game waits for the answer (library_wait.js).
  claim_game_lock__sig: 'i',
  claim_game_lock__deps: ['$waitForPage'],
  claim_game_lock: function () {
    return waitForPage(async () => {
      if (!navigator.locks)
        return 1;
      return await new Promise(resolve => {
        navigator.locks.request('orvandel-game', { ifAvailable: true }, lock => {
          if (!lock) {
            resolve(0);
            return undefined;
          }
          resolve(1);
          return new Promise(release => { Module['releaseGameLock'] = release; });
        });
      });
    });
  },

  give_up_game_lock: function () {
    if (Module['releaseGameLock'])
      Module['releaseGameLock']();
    Module['releaseGameLock'] = null;
  },

  // The page's end screen then says why the game did not start.
  note_other_game_running: function () { Module['endReason'] = 'running-elsewhere'; }
});
