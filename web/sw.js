// Keeps the site for play without a network. Every answer the network gives is
// kept (the newest wins) and a kept copy is used only when the network fails, so
// an online visit always runs the site as the server has it now (no player is
// held on an old build) and an offline one runs the last it saw. The player's
// progress lives in the page's IndexedDB, which this never touches.
'use strict';
var CACHE = 'quorl-site';
// The small files, kept at once; the page itself keeps the media and the games'
// code as it downloads them, so a first visit costs no second download.
var SHELL = ['./', 'index.html', 'play.html', 'play.js', 'touch.js', 'style.css', 'files.json', 'media.json',
             'manifest.webmanifest', 'icon-32.png', 'icon-192.png', 'icon-256.png', 'icon-512.png', 'LICENSES.txt',
             'quorlan.js', 'quorlcz.js'];

self.addEventListener('install', function (e) {
  self.skipWaiting();
  e.waitUntil(caches.open(CACHE).then(function (c) { return c.addAll(SHELL); }));
});

self.addEventListener('fetch', function (e) {
  var request = e.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  e.respondWith(fetch(request).then(function (answer) {
    if (answer.ok && answer.type === 'basic') {
      var copy = answer.clone();
      caches.open(CACHE).then(function (c) { return c.put(request, copy); }).catch(function () {});
    }
    return answer;
  }, function () {
    return caches.open(CACHE).then(function (c) {
      return c.match(request).then(function (kept) { return kept || c.match(request, { ignoreSearch: true }); });
    }).then(function (kept) { return kept || Response.error(); });
  }));
});
