// The site's service worker: on the first visit to any page it keeps the whole site, so that
// afterwards every page opens without a network. The file list and the version are the build's
// (napravi_sajt.py); a new build is a new cache, which takes over when a page asks, and the old
// one goes then.
"use strict";
var VERZIJA = "@VERZIJA@";
var DATOTEKE = @DATOTEKE@;
var KES = "inverzija-" + VERZIJA;

self.addEventListener("install", function(e) {
  e.waitUntil(caches.open(KES).then(function(kes) {
    // A file named by its contents is this build's wherever it comes from, most often the
    // browser's cache, which the page has just filled; any other is checked with the server, so
    // that it is this build's and not an earlier one's.
    return kes.addAll(DATOTEKE.map(function(d) {
      return new Request(d, {cache: /\.[0-9a-f]{12}\.(js|wasm|css|mo)$/.test(d) ? "default" : "no-cache"});
    }));
  }));
});

// A new build waits until a page says the moment is safe (mreza.js): never in the middle of what
// a student is doing.
self.addEventListener("message", function(e) {
  if (e.data === "preuzmi") self.skipWaiting();
});

self.addEventListener("activate", function(e) {
  e.waitUntil(caches.keys().then(function(imena) {
    return Promise.all(imena.filter(function(i) {
      return i.indexOf("inverzija-") === 0 && i !== KES;
    }).map(function(i) { return caches.delete(i); }));
  }).then(function() { return self.clients.claim(); }));
});

// The site's own files from the cache (a page's query, its positions, does not change the
// file); anything else, or what is not kept, from the network.
self.addEventListener("fetch", function(e) {
  if (e.request.method !== "GET" || new URL(e.request.url).origin !== location.origin) return;
  e.respondWith(caches.open(KES).then(function(kes) {
    return kes.match(e.request, {ignoreSearch: true}).then(function(r) {
      return r || fetch(e.request);
    });
  }));
});
