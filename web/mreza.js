// What every page of the site does about the network: it has the service worker keep the
// site for offline use, says in a line when it runs without a network, and shows a new build
// as soon as the worker has it.
(function() {
  "use strict";
  function prikaziMrezu() {
    var red = document.getElementById("mreza");
    var skriven = navigator.onLine !== false;
    if (!red || red.hidden === skriven) return;
    red.hidden = skriven;
    // Said or gone while the page is open: the page is fitted again round it, so that it
    // still does not scroll.
    window.dispatchEvent(new Event("resize"));
  }
  window.addEventListener("online", prikaziMrezu);
  window.addEventListener("offline", prikaziMrezu);
  document.addEventListener("DOMContentLoaded", prikaziMrezu);
  prikaziMrezu();

  // Called once the page shows what it came for (a program page: its first frame), so that
  // keeping the rest of the site never slows the first page down.
  var pozvano = false;
  window.cuvajSajt = function() {
    if (pozvano || !("serviceWorker" in navigator) || !window.isSecureContext) return;
    pozvano = true;
    // A page the worker already served, taken over by a newer one: the newer build, at once.
    var bilo = !!navigator.serviceWorker.controller;
    navigator.serviceWorker.addEventListener("controllerchange", function() {
      if (bilo) location.reload();
      bilo = true;
    });
    navigator.serviceWorker.register("posrednik.js").catch(function(g) {
      console.info(oblikuj(prevedi("Sajt se ne čuva za rad bez mreže: %s"), [g]));
    });
  };
})();
