// Loaded by index.html after its own script, before the game's: uses its Module, status
// and lang.
'use strict';
// A page that cannot start says why and what to do, in the page's language, instead of
// loading for ever: opened from a file, a file of the game missing or cut short, or a
// download that stopped.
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

function watchLoading() {
  if (location.protocol === 'file:') {
    tellLoadingProblem('file');
    return;
  }
  const setStatus = Module.setStatus;
  Module.setStatus = function (text) {
    lastProgress = performance.now();
    if (!status.dataset.problem)
      setStatus(text);
  };
  const starting = Module.gameStarting;
  Module.gameStarting = function (readFile) {
    gameStarted = true;
    starting(readFile);
  };
  Module.onAbort = function () { tellLoadingProblem('broken'); };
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
