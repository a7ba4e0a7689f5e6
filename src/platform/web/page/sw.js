// The page's offline copy: this version's files, kept at the first visit and served from
// the cache after; a new version is a new sw.js, which fetches its own files and drops
// the old version's.
'use strict';

const CACHE = 'orvandel-@PROJECT_VERSION@';
const FILES = ['./', 'index.html', 'address.js', 'texts.js', 'fit.js', 'touch.js', 'full_screen.js', 'offline.js',
  'end.js', 'loading.js', 'hooks.js', 'orvandel.js', 'orvandel.wasm', 'orvandel.deferred.wasm',
  'orvandel.data', 'manifest.webmanifest', 'icon.png', 'icons/orvandel_192.png', 'icons/orvandel_512.png',
  'fonts/LICENSE.txt', 'fonts/README.txt', @LATER_FILES_QUOTED@];

// Past the browser's HTTP cache: it may still hold the previous version's files, which
// would then be kept under this version's name.
self.addEventListener('install', function (event) {
  const fresh = FILES.map(function (file) { return new Request(file, { cache: 'reload' }); });
  event.waitUntil(caches.open(CACHE).then(function (cache) { return cache.addAll(fresh); })
    .then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) { return name.startsWith('orvandel-') && name !== CACHE; })
      .map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

// The cache first; what it lacks comes from the network and is kept. The page's address
// may carry ?lang= and the like: the page is the same.
self.addEventListener('fetch', function (event) {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin)
    return;
  const page = request.mode === 'navigate';
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(page ? './' : request, { ignoreSearch: page }).then(function (kept) {
      return kept || fetch(request).then(function (response) {
        if (response.ok && !page)
          cache.put(request, response.clone());
        return response;
      });
    });
  }));
});
