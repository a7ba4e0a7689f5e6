// The languages between the browser and the game (system_language.cpp, text_language.cpp).
mergeInto(LibraryManager.library, {
  // The browser's first preferred language ("en-US"), in memory the caller frees.
  page_language__deps: ['$stringToNewUTF8'],
  page_language: function () {
    return stringToNewUTF8((navigator.languages && navigator.languages[0]) || navigator.language || '');
  },

  // The game's language as it chose it: on Module.gameLanguage for the end screen, and as
  // the page's own language for its controls' words.
  tell_page_language: function (code) {
    Module['gameLanguage'] = UTF8ToString(code);
    document.documentElement.lang = Module['gameLanguage'];
  }
});
