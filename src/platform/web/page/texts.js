// What the page says around the game, in the game's words and language: the game tells
// the page the language it chose (Module.gameLanguage); before it runs the page chooses
// as the game will. Its characters are cut into the page's face (cmake/ports/web.cmake).
'use strict';
const texts = {
  ja: {
    loading: '読み込んでいます…',
    quit: ['ORVANDEL を終了しました。', 'このタブは閉じてかまいません。', '画面に触れると、また遊べます。'],
    'running-elsewhere': ['ORVANDEL は別のタブで動いています。', 'そちらで遊ぶか、そのタブを閉じてから', 'このページを再読み込みしてください。'],
    failed: ['ORVANDEL を始められませんでした。', 'このページを再読み込みしてください。'],
    updated: function (version) { return 'ORVANDEL は新しい版 ' + version + ' になりました。'; },
    unkept: 'このブラウザでは記録を残せません。遊べますが、クリアは保存されません。'
  },
  en: {
    loading: 'Loading…',
    quit: ['ORVANDEL has ended.', 'You can close this tab now,', 'or touch the screen to play again.'],
    'running-elsewhere': ['ORVANDEL is running in another tab.', 'Play there, or close that tab and', 'reload this page.'],
    failed: ['ORVANDEL could not start.', 'Please reload this page.'],
    updated: function (version) { return 'ORVANDEL is now version ' + version + '.'; },
    unkept: 'This browser keeps no saves for the page: you can play, but nothing will be kept.'
  }
};

// As the game chooses: ?lang= first, then the browser's first language, Japanese when it
// is Japanese or names none.
function pageLanguage() {
  if (asked === 'en' || asked === 'ja')
    return asked;
  const first = (navigator.languages && navigator.languages[0]) || navigator.language || '';
  return first === '' || /^ja\b/i.test(first) ? 'ja' : 'en';
}
let lang = pageLanguage();

// A line for the player over the page for a while, as the game runs on.
function tellPlayer(line, seconds) {
  const note = document.getElementById('note');
  note.textContent = line;
  note.hidden = false;
  clearTimeout(note.timer);
  note.timer = setTimeout(function () { note.hidden = true; }, seconds * 1000);
}
