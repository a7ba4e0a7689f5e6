// Fit: the game's canvas fitted to the browser's window, at the largest whole step that
// fits, or smaller than 1x when even that does not; room is left for the touch controls
// once they show.
'use strict';
const canvas = document.getElementById('canvas');
// Made here first, SDL gets the same context: an opaque one, which the browser composites
// without blending (the game's frames are opaque anyway). Not named screen: the game's
// code shares this scope and reads the display's size from window.screen.
canvas.getContext('2d', { alpha: false });

const orvandelFit = (function () {
  const SIZE = 480;          // the game's screen; the canvas keeps these pixels
  const BELOW = 200;         // the touch controls' row under the canvas, upright
  const BESIDE = 190;        // each of their columns beside it, on its side

  const game = document.getElementById('game');
  let touchShown = false;

  function layout() {
    const width = game.clientWidth;
    const height = game.clientHeight;
    const upright = height >= width;
    game.classList.toggle('touch', touchShown);
    game.classList.toggle('portrait', upright);
    game.classList.toggle('landscape', !upright);
    let roomW = width;
    let roomH = height;
    if (touchShown) {
      if (upright)
        roomH -= BELOW;
      else
        roomW -= 2 * BESIDE;
    }
    const fit = Math.max(0, Math.min(roomW, roomH)) / SIZE;
    const scale = fit >= 1 ? Math.floor(fit) : fit;
    const shown = Math.max(1, Math.floor(SIZE * scale));
    canvas.style.width = shown + 'px';
    canvas.style.height = shown + 'px';
    // Nearest pixels while each game pixel covers at least one of the screen's; smoothed
    // below that, where nearest would drop whole rows.
    canvas.style.imageRendering = shown * (window.devicePixelRatio || 1) >= SIZE ? 'pixelated' : 'auto';
    canvas.dataset.scale = String(shown / SIZE);
  }

  window.addEventListener('resize', layout);
  window.addEventListener('orientationchange', layout);
  if (window.visualViewport)
    window.visualViewport.addEventListener('resize', layout);
  document.addEventListener('fullscreenchange', layout);
  document.addEventListener('webkitfullscreenchange', layout);
  layout();

  return {
    // The touch controls are shown: the canvas makes room for them.
    makeRoomForTouch: function () {
      touchShown = true;
      layout();
    }
  };
})();
