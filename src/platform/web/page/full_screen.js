// Full screen: the page's container, so the touch controls come along and the canvas is
// fitted as in fit.js; the game asks for it (Alt+Enter, F11, its options) and asks after
// it through Module.setFullScreen and Module.inFullScreen.
'use strict';
const orvandelFullScreen = (function () {
  const game = document.getElementById('game');

  function fullScreenElement() {
    return document.fullscreenElement || document.webkitFullscreenElement || null;
  }

  // What the game was last told, or asked for: on from the ask, before the browser is.
  let wanted = false;

  function setFullScreen(on) {
    wanted = on;
    if (on && !fullScreenElement()) {
      const ask = game.requestFullscreen ? game.requestFullscreen({ navigationUI: 'hide' })
        : game.webkitRequestFullscreen ? game.webkitRequestFullscreen() : Promise.reject(new Error('no full screen'));
      Promise.resolve(ask).catch(function (error) {
        console.warn('orvandel: full screen refused', error);
        wanted = !!fullScreenElement();
      });
    } else if (!on && fullScreenElement()) {
      const leave = document.exitFullscreen ? document.exitFullscreen() : document.webkitExitFullscreen();
      Promise.resolve(leave).catch(function () {});
    }
  }

  // Leaving by the browser's own means (Escape) tells the game too.
  const followBrowser = function () { wanted = !!fullScreenElement(); };
  document.addEventListener('fullscreenchange', followBrowser);
  document.addEventListener('webkitfullscreenchange', followBrowser);

  const toggle = document.createElement('button');
  toggle.id = 'fullscreen';
  toggle.type = 'button';
  toggle.tabIndex = -1;
  toggle.setAttribute('aria-label', 'Full screen');
  toggle.title = 'Full screen';
  toggle.addEventListener('click', function () {
    toggle.blur();
    setFullScreen(!fullScreenElement());
  });
  if (document.fullscreenEnabled || document.webkitFullscreenEnabled)
    game.appendChild(toggle);

  return {
    setFullScreen: setFullScreen,
    inFullScreen: function () { return wanted; }
  };
})();
