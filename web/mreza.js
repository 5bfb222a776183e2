// What every page of the site does about the network: it has the service worker keep the
// site for offline use, says in a line when it runs without a network, and shows a new build
// when that interrupts nothing, or when the student asks for it.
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
    var sw = navigator.serviceWorker;
    var bilo = !!sw.controller, trazeno = false, zastarelo = false, posle = null;
    // A new build takes over at a safe moment only: before the student has done anything on
    // this page, at the next page opened by a link, or when the line that offers it is taken;
    // a page with the student's work on it never reloads by itself. Then this page is the new
    // build as a whole.
    sw.addEventListener("controllerchange", function() {
      if (!bilo) { bilo = true; return; }
      if (trazeno) {
        if (posle) posle(); else location.reload();
      } else if (!bioUnos) {
        location.reload();  // another tab took it, and nothing here is lost
      } else {
        zastarelo = true;  // another tab took it: this one offers it, and waits
        ponudi();
      }
    });
    var cekajuci = null;
    function preuzmi(sledece) {
      if (trazeno || !cekajuci) return false;
      trazeno = true;
      posle = sledece || null;
      cekajuci.postMessage("preuzmi");
      return true;
    }
    sw.register("posrednik.js").then(function(reg) {
      function pazi(w) {
        if (!w) return;
        var kad = function() {
          if (w.state !== "installed" || !bilo) return;
          cekajuci = w;
          if (!bioUnos) preuzmi(); else ponudi();
        };
        w.addEventListener("statechange", kad);
        kad();
      }
      pazi(reg.waiting);
      reg.addEventListener("updatefound", function() { pazi(reg.installing); });
    }).catch(function(g) {
      console.info(oblikuj(prevedi("Sajt se ne čuva za rad bez mreže: %s"), [g]));
    });
    // The line that offers it, over the page's foot.
    var red = null;
    function ponudi() {
      if (red) return;
      red = document.createElement("p");
      red.className = "nova-gradnja";
      red.setAttribute("role", "status");
      red.textContent = prevedi("Stigla je nova verzija sajta. ");
      var dugme = document.createElement("button");
      dugme.type = "button";
      dugme.textContent = prevedi("Prikaži je");
      dugme.addEventListener("click", function() { if (!preuzmi()) location.reload(); });
      red.appendChild(dugme);
      document.body.appendChild(red);
    }
    // The next page, opened by a link of the site: after the new build has taken over.
    document.addEventListener("click", function(e) {
      var a = e.target.closest && e.target.closest("a[href]");
      if (!a || a.target || a.hasAttribute("download") || e.defaultPrevented) return;
      var u = new URL(a.href, location.href);
      if (u.origin !== location.origin || u.href.split("#")[0] === location.href.split("#")[0]) return;
      if (zastarelo) { e.preventDefault(); location.href = u.href; return; }
      if (cekajuci && preuzmi(function() { location.href = u.href; })) e.preventDefault();
    }, true);
  };

  // Whether the student has done anything on this page, for the safe moments above.
  var bioUnos = false;
  function unos() { bioUnos = true; }
  ["keydown", "wheel", "pointerdown"].forEach(function(d) {
    window.addEventListener(d, unos, {capture: true, passive: true});
  });
})();
