// A program's page laid out so that nothing scrolls, on every screen: the canvas as large as the
// screen allows with the rest of the page in view. Upright, the native window's ratio under the
// statement, taller where that would leave a phone's figure under a third of the screen; on a
// screen wider than tall, the whole height, the statement, buttons and help beside it, as wide
// as leaves them room (on a phone at least half of the screen). pokretanje.js asks for the size.
function rasporedStrane(platno, uputstvo, ugradjeno) {
  var ODNOS = 1024 / 700;
  var RAZMAK = 12;       // between the canvas and what stands beside it
  var NAJUZA_STRANA = 160;
  var telo = document.body, strana = platno.closest(".strana");
  var vise = document.getElementById("vise");
  var sadrzajVise = document.getElementById("viseSadrzaj");
  function otvoriVise(da) { vise.setAttribute("aria-expanded", da ? "true" : "false"); }
  vise.addEventListener("click", function() { otvoriVise(vise.getAttribute("aria-expanded") !== "true"); });
  // A choice made there closes it.
  sadrzajVise.addEventListener("click", function(d) { if (d.target.closest("a")) otvoriVise(false); });
  var ispis = strana.querySelector(".ispis");
  // Where the page is short of room the help moves under "Još" (korak 1; 0 leaves it); the
  // buttons never slide out of sight: their rows wrap, and the canvas gives way.
  function stedi(korak) {
    if (korak >= 1) {
      sadrzajVise.appendChild(uputstvo);
      telo.classList.add("uzak-meni");
    } else if (uputstvo.parentNode !== strana) {
      strana.insertBefore(uputstvo, ispis);
    }
  }
  function postaviPlatno(w, h) {
    strana.style.setProperty("--sirina-platna", w + "px");
    strana.style.setProperty("--visina-platna", h + "px");
  }
  // How far down the page's content reaches, the canvas's column apart.
  function dnoStrane(bezPlatna) {
    var dno = 0;
    for (var e = strana.firstElementChild; e; e = e.nextElementSibling) {
      if (bezPlatna && e.classList.contains("crtez")) continue;
      var st = getComputedStyle(e);
      if (st.position === "absolute" || st.position === "fixed" || st.display === "none") continue;
      dno = Math.max(dno, e.getBoundingClientRect().bottom + parseFloat(st.marginBottom));
    }
    return dno + window.scrollY;
  }
  function velicina() {
    var stil = getComputedStyle(telo);
    var sirina = document.documentElement.clientWidth;
    var visina = window.innerHeight;
    var mali = Math.min(sirina, visina) < 600;
    var saStrane = !ugradjeno && sirina > visina;
    telo.classList.toggle("sa-strane", saStrane);
    telo.classList.toggle("mali-ekran", mali);
    var W = sirina - parseFloat(stil.marginLeft) - parseFloat(stil.marginRight);
    var dole = visina - parseFloat(stil.marginBottom);
    // All in its place first; the program's links on the line of the others where they fit.
    stedi(0);
    telo.classList.remove("uzak-meni");
    var nav = vise.parentNode;
    var visinaReda = nav.querySelector("a").getBoundingClientRect().height;
    if (nav.getBoundingClientRect().height > visinaReda + 1) telo.classList.add("uzak-meni");
    var ekran = sirina * visina;
    if (saStrane) {
      var h = Math.max(100, Math.floor(dole - strana.getBoundingClientRect().top - window.scrollY) - 1);
      var najvise = Math.max(100, Math.min(Math.round(h * ODNOS), W - RAZMAK - NAJUZA_STRANA));
      var najmanje = Math.min(najvise, Math.max(100, Math.ceil((mali ? 0.52 : 0) * ekran / h)));
      var staje = function(w) {
        postaviPlatno(w, h);
        return dnoStrane(true) <= dole + 0.5;
      };
      var korak = 0;
      if (!staje(najmanje)) stedi(korak = 1);
      // Still short: the canvas gives way to the column, whose buttons must all be seen.
      if (!staje(najmanje)) najmanje = 100;
      // The widest that leaves the column beside it all its lines: it only grows as it narrows.
      var w = najmanje;
      if (staje(najvise)) {
        w = najvise;
      } else {
        for (var od = najmanje, dokle = najvise; dokle - od > 1;) {
          var sredina = Math.floor((od + dokle) / 2);
          if (staje(sredina)) od = sredina; else dokle = sredina;
          w = od;
        }
      }
      postaviPlatno(w, h);
      // A teacher's tools in the column beside the canvas, over as many lines as they take,
      // where it still holds everything at this width: "Još" only where they do not fit.
      if (!mali && korak === 0 && telo.classList.contains("uzak-meni")) {
        telo.classList.remove("uzak-meni");
        if (!(dnoStrane(true) <= dole + 0.5)) telo.classList.add("uzak-meni");
      }
      return [w, h];
    }
    var s = Math.max(100, Math.floor(W));
    var prema = Math.max(Math.round(s / ODNOS), mali ? Math.ceil(0.36 * ekran / s) : 0);
    var slobodno = function() {
      postaviPlatno(s, 100);
      return Math.floor(dole - (dnoStrane(false) - 100 - window.scrollY)) - 1;
    };
    var v = slobodno();
    if (mali && v < prema) {
      stedi(1);
      v = slobodno();
    }
    v = Math.max(100, Math.min(v, prema));
    postaviPlatno(s, v);
    return [s, v];
  }
  return { velicina: velicina, postaviPlatno: postaviPlatno };
}
