// Loading: the status line under the canvas while the game downloads, and what the page
// says when it cannot start, in the page's language, instead of loading for ever: opened
// from a file, a file of the game missing or cut short, or a download that stopped.
'use strict';
const status = document.getElementById('status');
status.textContent = texts[lang].loading;

const loadingProblems = {
  ja: {
    file: ['このページはファイルから直接開かれているため、ゲームを始められません。',
           'HTTP で配信して、そのアドレスを開いてください（例: python3 -m http.server）。'],
    broken: ['ゲームのファイルを読み込めませんでした。', 'このページを再読み込みしてください。'],
    stalled: ['読み込みが止まっています。', 'このページを再読み込みしてください。']
  },
  en: {
    file: ['This page was opened as a file, so the game cannot start.',
           'Serve it over HTTP and open that address (e.g. python3 -m http.server).'],
    broken: ["The game's files could not be loaded.", 'Please reload this page.'],
    stalled: ['Loading has stopped.', 'Please reload this page.']
  }
};
// How long a download may go without progress before the page gives up on it.
const loadingPatience = 8000;
let gameStarted = false;
let lastProgress = performance.now();

function tellLoadingProblem(kind) {
  if (gameStarted || status.dataset.problem)
    return;
  status.dataset.problem = kind;
  status.style.whiteSpace = 'pre-line';
  status.style.height = 'auto';
  status.style.textAlign = 'center';
  status.textContent = loadingProblems[lang][kind].join('\n');
}

// Emscripten reports the download as "... (done/total)" and clears the line when it runs;
// the game reports so too while a screen waits for files fetched after the title. Over the
// running game, whose picture may fill the page, the line stands where the page's other
// lines do, above the picture.
function loadingProgress(text) {
  lastProgress = performance.now();
  if (status.dataset.problem)
    return;
  const m = text.match(/\((\d+)\/(\d+)\)/);
  const line = !text ? '' : texts[lang].loading + (m ? ' ' + Math.floor(100 * m[1] / m[2]) + '%' : '');
  if (!gameStarted) {
    status.textContent = line;
    return;
  }
  // Only a loading line of its own is taken away: the runtime clears the line as the game
  // starts, when the note may be telling of a new version.
  const note = document.getElementById('note');
  if (line) {
    clearTimeout(note.timer);
    note.textContent = line;
    note.hidden = false;
  } else if (note.dataset.loading) {
    note.hidden = true;
  }
  note.dataset.loading = line ? 'yes' : '';
}

// The game runs: the line goes, and what the player should know is said over the page.
function loadingDone(savesUnkept) {
  gameStarted = true;
  status.textContent = '';
  if (savesUnkept)
    tellPlayer(texts[lang].unkept, 10);
  else if (versionChanged())
    tellPlayer(texts[lang].updated(pageVersion), 6);
}

function watchLoading() {
  if (location.protocol === 'file:') {
    tellLoadingProblem('file');
    return;
  }
  addEventListener('error', function () { tellLoadingProblem('broken'); });
  addEventListener('unhandledrejection', function () { tellLoadingProblem('broken'); });
  const watchdog = setInterval(function () {
    if (gameStarted || status.dataset.problem)
      clearInterval(watchdog);
    else if (performance.now() - lastProgress > loadingPatience)
      tellLoadingProblem('stalled');
  }, 500);
}
watchLoading();
