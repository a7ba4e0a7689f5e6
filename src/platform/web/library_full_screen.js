// Full screen is the page's (page/full_screen.js): the game asks for it and asks after it
// through the page's hooks (page/hooks.js).
mergeInto(LibraryManager.library, {
  ask_page_full_screen: function (on) {
    if (Module['setFullScreen'])
      Module['setFullScreen'](on !== 0);
  },

  page_full_screen: function () {
    return Module['inFullScreen'] && Module['inFullScreen']() ? 1 : 0;
  }
});
