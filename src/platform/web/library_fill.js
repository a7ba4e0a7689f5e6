// The fill setting to the page's fit (page/fit.js), through its hooks (page/hooks.js).
mergeInto(LibraryManager.library, {
  tell_page_fill: function (on) {
    if (Module['setFill'])
      Module['setFill'](on !== 0);
  }
});
