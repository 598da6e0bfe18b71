// SPDX-License-Identifier: GPL-3.0-or-later
// The page's offline copy. Each build names its files and their hash here
// (stamp_worker.cmake): a new build is a new worker, whose cache replaces
// the last one's. The network comes first, so that a picture changed beside
// the page is the one shown at the next load, as the desktop re-reads its
// pictures; the copy answers only when the network cannot.

var version = '@ZORBLAT_PAGE_HASH@';
var files = [@ZORBLAT_PAGE_FILES@];
var cacheName = 'zorblat-' + version;

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(cacheName).then(function (cache) {
    return cache.addAll(files.map(function (file) { return new Request(file, { cache: 'reload' }); }));
  }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.indexOf('zorblat-') === 0 && name !== cacheName;
    }).map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(fetch(request).then(function (response) {
    if (response.ok) {
      var copy = response.clone();
      caches.open(cacheName).then(function (cache) { return cache.put(request, copy); });
    }
    return response;
  }, function () {
    return caches.match(request, { cacheName: cacheName, ignoreSearch: true }).then(function (copy) {
      return copy || Response.error();
    });
  }));
});
