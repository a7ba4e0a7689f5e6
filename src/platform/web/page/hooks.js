// Every hook between the page and the game, in one place. The game's module is
// Emscripten's Module: the page hands it here all that it needs, and the game's side
// (pre.js and the libraries beside web/*.cpp) leaves on it what the page reads. Nothing
// else crosses between them. Loaded after the page's other scripts, before the game's.
'use strict';
var Module = {
  // ---- From the page to the game.

  // The canvas SDL draws on, fitted by fit.js.
  canvas: canvas,
  // The address as the game's command line (address.js).
  arguments: gameArguments(new URLSearchParams(location.search)),
  // library_full_screen.js asks for full screen (Alt+Enter, F11, the options) and after
  // it; the page's container goes (full_screen.js).
  setFullScreen: orvandelFullScreen.setFullScreen,
  inFullScreen: orvandelFullScreen.inFullScreen,
  // fill.cpp tells the page's fit the player's fill setting (fit.js).
  setFill: orvandelFit.setFill,
  // bound_keys.cpp tells the touch controls the key the player bound to a control
  // (touch.js).
  setTouchKey: orvandelTouch.setTouchKey,
  // bound_keys.cpp: the phone's keyboard while the game types, and whether the page is
  // played by touch, for the words the game uses of its keys (touch.js).
  showTextField: orvandelTouch.showTextField,
  playedByTouch: orvandelTouch.playedByTouch,
  // The game's output, to the browser's console.
  print: function (text) { console.log(text); },
  printErr: function (text) { console.warn(text); },
  // The runtime's download, shown under the canvas (loading.js).
  setStatus: loadingProgress,
  // The runtime stopped, a file missing or broken (loading.js).
  onAbort: function () { tellLoadingProblem('broken'); },
  // pre.js, as the game starts: a reader of the game's files, for the end screen's face
  // and window (end.js).
  gameStarting: function (readFile) {
    loadingDone(Module.savesUnkept);
    prepareEnd(readFile);
  },
  // The runtime, when the game has ended with its exit code: the lock goes and the end
  // screen says why (end.js).
  onExit: function (code) {
    if (Module.releaseGameLock)
      Module.releaseGameLock();
    showEnd(Module.endReason || (code === 0 ? 'quit' : 'failed'), Module.gameLanguage);
  },
  // pre.js also sets preInit (the storage loaded before the game's first read) and
  // onRuntimeInitialized (which calls gameStarting).

  // ---- From the game to the page.

  // pre.js: the browser refused its storage or has none; nothing will be kept.
  savesUnkept: false,
  // library_language.js: the language the game chose ('ja' or 'en').
  gameLanguage: null,
  // library_instance_lock.js: why the game ended early ('running-elsewhere'), and the
  // release of its Web Lock while it holds it.
  endReason: null,
  releaseGameLock: null,
  // library_sound.js: the page's sound while it is open (its context, gains, effects and
  // song), and the context alone, once the player's first gesture made it.
  sound: null,
  audioContext: null,
  // library_frame_pacing.js: frames presented, for anyone measuring the page.
  framesPresented: 0
};
