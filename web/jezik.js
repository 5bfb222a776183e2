// The language of every page: the address's ?jezik=CODE, else the one chosen before (kept in
// the browser for the next page), else Serbian. The page's own words are translated here from
// the catalogues (po/CODE.po, which the site's build writes into PREVODI); the program's come
// from the same catalogues, each in a file of its own (KATALOZI) that a page of its language
// fetches for the module.
(function() {
  "use strict";
  function zaPrevod(t) { return t; }
  // Written by the site's build: each language's name in itself, and its page texts.
  // Prevodiocu: the name of this language in itself (English, Deutsch), for the switch between
  // the languages on every page.
  var JEZICI = {"sr": zaPrevod("Srpski")/*@JEZICI@*/};
  var PREVODI = {/*@PREVODI@*/};
  // Each language's catalogue for the program, which its pages fetch.
  var KATALOZI = {/*@KATALOZI@*/};
  var IZVORNI = "sr";
  // The language as a page's lang names it: Serbian in the Latin script the texts are in.
  function oznaka(kod) { return kod === IZVORNI ? "sr-Latn" : kod; }
  var KLJUC = "jezik";

  function zapamcen() {
    try { return localStorage.getItem(KLJUC); } catch (e) { return null; }  // storage refused
  }
  function zapamti(kod) {
    try { localStorage.setItem(KLJUC, kod); } catch (e) { /* remembered for this page only */ }
  }

  // The address's choice, written either way (jezik=en, JEZIK=en); the last one counts.
  var trazen = null;
  location.search.slice(1).split("&").forEach(function(deo) {
    var m = /^(jezik|JEZIK)=(.*)$/.exec(deo);
    if (m) {
      try { trazen = decodeURIComponent(m[2]); } catch (e) { trazen = m[2]; }
    }
  });
  var jezik = IZVORNI;
  if (trazen !== null && JEZICI.hasOwnProperty(trazen)) {
    jezik = trazen;
    zapamti(jezik);
  } else {
    var bio = zapamcen();
    if (bio && JEZICI.hasOwnProperty(bio)) jezik = bio;
  }
  var recnik = PREVODI[jezik] || {};

  // A text as the page shows it: its white space as one space.
  function sazmi(t) { return t.replace(/\s+/g, " ").trim(); }

  window.jezikStrane = jezik;
  // The language the address asked for and the site does not have, for the page to say so.
  window.nepoznatJezik = trazen !== null && !JEZICI.hasOwnProperty(trazen) ? trazen : null;
  window.poznatiJezici = Object.keys(JEZICI);
  window.katalogJezika = function(kod) { return KATALOZI.hasOwnProperty(kod) ? KATALOZI[kod] : null; };
  window.imeJezika = function(kod) { return JEZICI[kod]; };
  window.zaPrevod = zaPrevod;
  window.prevedi = function(t) { return recnik.hasOwnProperty(t) ? recnik[t] : t; };
  // %s filled in order, %1$s ... by number (a translation may reorder them), %% a percent sign.
  window.oblikuj = function(obrazac, delovi) {
    var sledeci = 0;
    return obrazac.replace(/%(%|s|([1-9])\$s)/g, function(ceo, vrsta, broj) {
      if (vrsta === "%") return "%";
      var i = broj ? +broj - 1 : sledeci++;
      return i < delovi.length ? String(delovi[i]) : ceo;
    });
  };
  document.documentElement.lang = oznaka(jezik);

  // The words of the page's HTML that it marks data-prevod: an element's text (one without
  // elements inside), its title and its aria-label.
  window.prevediStranu = function() {
    if (jezik === IZVORNI) return;
    var elementi = document.querySelectorAll("[data-prevod]");
    for (var i = 0; i < elementi.length; ++i) {
      var e = elementi[i];
      if (!e.children.length && sazmi(e.textContent)) e.textContent = prevedi(sazmi(e.textContent));
      ["title", "aria-label"].forEach(function(a) {
        if (e.hasAttribute(a)) e.setAttribute(a, prevedi(sazmi(e.getAttribute(a))));
      });
    }
  };

  // A program's statement, which the site's build writes into its heading in every language
  // (data-tekst-CODE): in the page's own as soon as the heading is read, so that nothing moves
  // when the program prints it.
  window.prevediNaslov = function(naslov) {
    var t = naslov.getAttribute("data-tekst-" + jezik);
    if (t !== null) naslov.textContent = t;
    var ime = document.querySelector("title");
    if (ime && ime.hasAttribute("data-naslov-" + jezik)) document.title = ime.getAttribute("data-naslov-" + jezik);
  };

  // The index in each language is a page of its own. The address's language takes the reader
  // to its index; a language's own index, opened, is a choice of its own; the site's front page
  // (Serbian) leads to the one chosen before.
  window.indeksJezika = function(kod) { return kod === IZVORNI ? "index.html" : "index." + kod + ".html"; };
  window.idiNaIndeks = function(ovaj) {
    if (trazen === null && ovaj !== IZVORNI) {
      jezik = window.jezikStrane = ovaj;
      document.documentElement.lang = oznaka(ovaj);
      zapamti(ovaj);
    }
    if (jezik !== ovaj) location.replace(indeksJezika(jezik) + location.hash);
  };

  // The switch between the languages: each its own name, the one shown marked; a choice goes
  // to the address adresa(kod) gives, and is remembered there.
  window.izborJezika = function(mesto, adresa) {
    Object.keys(JEZICI).forEach(function(kod, i) {
      if (i > 0) mesto.appendChild(document.createTextNode(" | "));
      var a = document.createElement("a");
      // Its name, or on a narrow screen its code (stil.css), the name then read after it: a
      // link's name begins with what it shows.
      var ime = document.createElement("span"), kratko = document.createElement("span");
      var dopuna = document.createElement("span");
      ime.className = "ime-jezika";
      ime.textContent = JEZICI[kod];
      kratko.className = "kod-jezika";
      kratko.textContent = kod;
      dopuna.className = "za-citac";
      dopuna.textContent = " \u2014 " + JEZICI[kod];
      kratko.appendChild(dopuna);
      a.appendChild(ime);
      a.appendChild(kratko);
      a.lang = oznaka(kod);
      a.hreflang = oznaka(kod);
      a.href = adresa(kod);
      if (kod === jezik) a.setAttribute("aria-current", "true");
      a.addEventListener("click", function(e) {
        e.preventDefault();
        zapamti(kod);
        location.href = adresa(kod);
      });
      mesto.appendChild(a);
    });
  };
})();
