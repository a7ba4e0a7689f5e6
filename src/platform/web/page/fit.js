// Fit: the game's canvas fitted to the browser's window. With the game's fill setting on
// (its default in the page) the picture takes the whole height, at a scale that need not
// be whole; off, the largest whole step that fits, or smaller than 1x when even that does
// not. Room is left for the touch controls once they show.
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
  // The game tells its setting as it starts (library_fill.js); until then the page fills,
  // as a game without a fill line in its settings does here.
  let fill = true;

  // Between two whole steps the browser alone draws either blurred or uneven pixels. So
  // the frame is first copied here with nearest pixels at the whole step above, and the
  // browser smooths that down to the size shown: every pixel the same size, only its
  // edges blended. Shown over the game's canvas, which stays where it is for SDL.
  const sharp = document.createElement('canvas');
  sharp.id = 'sharp';
  sharp.hidden = true;
  canvas.after(sharp);
  const sharpContext = sharp.getContext('2d', { alpha: false });

  function copySharp() {
    if (sharp.hidden)
      return;
    sharpContext.imageSmoothingEnabled = false;
    sharpContext.drawImage(canvas, 0, 0, sharp.width, sharp.height);
  }

  // SDL puts each changed frame on the canvas by putImageData: the copy follows it, and
  // costs nothing while nothing changes.
  const canvasContext = canvas.getContext('2d');
  const put = canvasContext.putImageData;
  canvasContext.putImageData = function () {
    put.apply(this, arguments);
    copySharp();
  };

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
    const room = Math.max(0, Math.min(roomW, roomH));
    const fit = room / SIZE;
    const scale = fill || fit < 1 ? fit : Math.floor(fit);
    const shown = Math.max(1, Math.floor(SIZE * scale));
    const step = shown * (window.devicePixelRatio || 1) / SIZE;
    const between = fill && step > 1 && step !== Math.floor(step);
    for (const c of [canvas, sharp]) {
      c.style.width = shown + 'px';
      c.style.height = shown + 'px';
    }
    // Nearest pixels while each game pixel covers at least one of the screen's; smoothed
    // below that, where nearest would drop whole rows, and from the sharp copy between steps.
    canvas.style.imageRendering = step >= 1 && !between ? 'pixelated' : 'auto';
    canvas.style.opacity = between ? '0' : '';
    sharp.hidden = !between;
    if (between) {
      const side = SIZE * Math.ceil(step);
      if (sharp.width !== side) {
        sharp.width = side;
        sharp.height = side;
      }
      copySharp();
    }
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
    },
    // The game's fill setting, at start and at each change (hooks.js).
    setFill: function (on) {
      if (fill !== on) {
        fill = on;
        layout();
      }
    },
    // The page drew on the canvas itself (the end screen).
    drawn: copySharp
  };
})();
