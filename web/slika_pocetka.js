// The start picture of this page for this screen, where the site's build made one (it writes
// the list, slikePocetka, before this script): shown in the canvas's place while the module is
// on its way (pokretanje.js), fetched from the first moment where the window is one it was made
// for. Only a page at its start has one: a link's own positions, view or projector do not.
(function() {
  "use strict";
  var slike = window.slikePocetka || [];
  var naPocetku = location.search.slice(1).split("&").every(function(d) {
    return !d || /^(jezik|JEZIK|ugradi|roditelj|platno)=/.test(d);
  });
  function ista(a, b) {
    for (var i = 0; i < a.length; ++i) if (Math.abs(a[i] - b[i]) > 1e-3) return false;
    return true;
  }
  // The picture drawn on a canvas of this CSS size and buffer, in the page's language.
  window.slikaPocetka = function(css, bafer) {
    if (!naPocetku) return null;
    for (var i = 0; i < slike.length; ++i) {
      var s = slike[i];
      if (s.jezik === window.jezikStrane && ista(s.css, css) && ista(s.bafer, bafer)) return s;
    }
    return null;
  };
  if (!naPocetku) return;
  for (var i = 0; i < slike.length; ++i) {
    var s = slike[i];
    if (s.jezik === window.jezikStrane && ista(s.prozor, [innerWidth, innerHeight, devicePixelRatio || 1])) {
      var l = document.createElement("link");
      l.rel = "preload";
      l.as = "image";
      l.href = s.slika;
      document.head.appendChild(l);
      return;
    }
  }
})();
