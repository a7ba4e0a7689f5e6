// The end screen, drawn by the page once the game has ended: black, the message window
// where the game congratulates, and why it ended, in the game's face and language.
'use strict';
let face = null;
let panel = null;
let panelReady = null;

// The message window with its white key taken out, as the game draws it.
function keyedPanel(bytes) {
  const image = new Image();
  image.src = URL.createObjectURL(new Blob([bytes], { type: 'image/png' }));
  return image.decode().then(function () {
    const c = document.createElement('canvas');
    c.width = image.width;
    c.height = image.height;
    const g = c.getContext('2d');
    g.drawImage(image, 0, 0);
    const data = g.getImageData(0, 0, c.width, c.height);
    for (let i = 0; i < data.data.length; i += 4)
      if (data.data[i] === 255 && data.data[i + 1] === 255 && data.data[i + 2] === 255)
        data.data[i + 3] = 0;
    g.putImageData(data, 0, 0);
    return c;
  });
}

// The face and the window, read from the game's files while it starts.
function prepareEnd(readFile) {
  try {
    face = new FontFace('OrvandelGothic', readFile('/fonts/orvandel_gothic.ttf'));
    document.fonts.add(face);
    face.load();
    panelReady = keyedPanel(readFile('/graphics/system/window_ch.png')).then(function (c) { panel = c; });
  } catch (e) {
    face = null;
  }
}

function drawEnd(lines) {
  // SDL shrinks the canvas when it closes its window.
  canvas.width = 480;
  canvas.height = 480;
  const g = canvas.getContext('2d');
  g.fillStyle = '#000';
  g.fillRect(0, 0, canvas.width, canvas.height);
  if (panel)
    g.drawImage(panel, 20, 182);
  g.fillStyle = '#000';
  g.textBaseline = 'top';
  g.font = 'bold 18px ' + (face ? 'OrvandelGothic' : 'sans-serif');
  // Three lines fit inside the window's border only a little closer than the game's two.
  lines.forEach(function (line, i) { g.fillText(line, 50, 212 + 20 * i); });
  orvandelFit.drawn();
  canvas.dataset.ended = 'yes';
}

// The game has ended for a reason ('quit', 'failed', 'running-elsewhere'), in the language
// it chose, if it came so far.
function showEnd(reason, gameLanguage) {
  if (gameLanguage === 'en' || gameLanguage === 'ja')
    lang = gameLanguage;
  document.title = 'ORVANDEL';
  canvas.dataset.endReason = reason;
  const ready = [face ? face.loaded : null, panelReady].filter(Boolean);
  Promise.all(ready).catch(function () {}).then(function () { drawEnd(texts[lang][reason]); });
  // A player who quit can start again from the end screen, by a touch or a click, as a
  // phone has no key to reload with.
  if (reason === 'quit')
    canvas.addEventListener('pointerup', function () { location.reload(); }, { once: true });
}

// The game ends by exit(), which unwinds as an ExitStatus thrown through the page, from
// wherever its last wait resumed it (a promise, when the game gives way to another tab).
// onExit tells the player; it is no error.
function gameEnded(event) {
  const thrown = event.error || event.reason;
  if (thrown && thrown.name === 'ExitStatus')
    event.preventDefault();
}
addEventListener('error', gameEnded);
addEventListener('unhandledrejection', gameEnded);
