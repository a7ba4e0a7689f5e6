// A result shared from the page (share.cpp): copied to the clipboard, or as a link.
mergeInto(LibraryManager.library, {
  // The browser hands its clipboard to a page only in the paste event that Ctrl+V makes,
  // which comes before the game reads that key: the text is kept for it until then.
  $pasted: { text: '' },
  $pasted__postset: "addEventListener('paste', function (event) {" +
                    "  pasted.text = event.clipboardData ? event.clipboardData.getData('text') : '';" +
                    "});",
  page_pasted__deps: ['$pasted', '$stringToNewUTF8'],
  page_pasted: function () {
    const text = pasted.text;
    pasted.text = '';
    return text ? stringToNewUTF8(text) : 0;
  },

  // 0 when asked of the browser, -1 when it has no clipboard. The browser copies only
  // inside a player's gesture; the key that asked for the copy has just been pressed, so
  // the page is still allowed to.
  page_copy: function (text) {
    if (!navigator.clipboard)
      return -1;
    navigator.clipboard.writeText(UTF8ToString(text)).catch(function (error) {
      console.warn('orvandel: the result could not be copied', error);
    });
    return 0;
  },

  // This page's address asking for the maze and the run to race ("" none), in memory the
  // caller frees.
  page_link__deps: ['$stringToNewUTF8'],
  page_link: function (code, run) {
    const race = UTF8ToString(run);
    return stringToNewUTF8(location.origin + location.pathname + '?maze=' + encodeURIComponent(UTF8ToString(code)) +
                           (race ? '&run=' + encodeURIComponent(race) : ''));
  }
});
