// The site's service worker: on the first visit to any page it keeps the whole site, so that
// afterwards every page opens without a network. The file list and the version are the build's
// (napravi_sajt.py); a new build is a new cache, and the old one goes once it has taken over.
"use strict";
var VERZIJA = "@VERZIJA@";
var DATOTEKE = @DATOTEKE@;
var KES = "inverzija-" + VERZIJA;

self.addEventListener("install", function(e) {
  e.waitUntil(caches.open(KES).then(function(kes) {
    // Past the browser's own cache: the files of this build, not of an earlier one.
    return kes.addAll(DATOTEKE.map(function(d) { return new Request(d, {cache: "reload"}); }));
  }).then(function() { return self.skipWaiting(); }));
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
