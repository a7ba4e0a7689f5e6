// Offline: the service worker (sw.js) keeps this version's files, and the page knows when
// the copy has taken a new version.
'use strict';
// The page's own version, as index.html states it: a new version is a new index.html.
const pageVersion = document.querySelector('meta[name="orvandel-version"]').content;

if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  window.addEventListener('load', function () {
    navigator.serviceWorker.register('sw.js').catch(function (error) {
      console.warn('orvandel: no offline copy', error);
    });
  });
}

// True at the first load of another version than the one this browser last ran: the
// offline copy has taken the new one.
function versionChanged() {
  try {
    const seen = localStorage.getItem('orvandel-version');
    localStorage.setItem('orvandel-version', pageVersion);
    return seen !== null && seen !== pageVersion;
  } catch (e) {
    return false;
  }
}
