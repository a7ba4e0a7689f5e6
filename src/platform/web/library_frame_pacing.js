// The browser's side of the pacing (frame_pacing.cpp decides which wait a frame takes).
// The waits hand the thread to the page until it resumes the game (library_wait.js).
mergeInto(LibraryManager.library, {
  // A frame that changed the canvas waits for the browser's next animation frame. One
  // that changed nothing (a maze with the walker standing) waits on a timer to when that
  // frame would come: animation frames asked for keep the browser drawing every one of
  // them, whether anything changed or not. A hidden page waits for animation frames all
  // the same, which do not come until it is shown.
  next_frame__sig: 'vid',
  next_frame__deps: ['$waitForPage'],
  next_frame: function (changed, waitMs) {
    return waitForPage(async () => {
      if (changed || document.hidden)
        await new Promise(resolve => requestAnimationFrame(resolve));
      else
        await new Promise(resolve => setTimeout(resolve, waitMs));
    });
  },

  // Resolves on the page's next key, click, touch or change of focus, or after ms.
  // Gamepads announce no presses, so while one is connected it is polled at the display's
  // rate. The wake-up waits for the event's own handlers, SDL's among them, to have seen it.
  rest_until_input__sig: 'vi',
  rest_until_input__deps: ['$waitForPage'],
  rest_until_input: function (ms) {
    return waitForPage(async () => {
      const pads = navigator.getGamepads ? Array.from(navigator.getGamepads()) : [];
      if (pads.some(function (pad) { return pad; }))
        ms = Math.min(ms, 16);
      const types = ['keydown', 'keyup', 'pointerdown', 'pointerup', 'pointercancel', 'mousedown', 'mouseup',
                     'touchstart', 'touchend', 'focus', 'blur', 'gamepadconnected'];
      await new Promise(function (resolve) {
        let timer;
        const wake = function () {
          clearTimeout(timer);
          types.forEach(function (type) { window.removeEventListener(type, wake, true); });
          document.removeEventListener('visibilitychange', wake, true);
          setTimeout(resolve, 0);
        };
        types.forEach(function (type) { window.addEventListener(type, wake, true); });
        document.addEventListener('visibilitychange', wake, true);
        timer = setTimeout(wake, ms);
      });
    });
  },

  page_hidden: function () { return document.hidden ? 1 : 0; },

  // Counts the frames on Module.framesPresented, for anyone measuring the page; the first
  // lets the page's later files come (library_later_files.js).
  count_frame__deps: ['$laterFilesAfterFrame'],
  count_frame: function () {
    Module['framesPresented'] = (Module['framesPresented'] || 0) + 1;
    laterFilesAfterFrame();
  }
});
