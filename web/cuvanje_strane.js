// What a page gives away: Veza and Ugradi copied (to the clipboard, else into a selected field),
// the picture saved as PNG or SVG under names of their own, and the figure printed as its SVG.
// pokretanje.js hands it the program's name, its canvas, the address of what the screen shows,
// and the program's keys.
function poveziCuvanje(Module, ime, platno, adresaEkrana, pritisni) {
  // Copying: the clipboard where the browser offers it (a secure page), else a selected field
  // and the browser's copy command, else the field left for copying by hand; said either way.
  var veza = document.getElementById("veza");
  var potvrda = document.getElementById("potvrda");
  var zaKopiranje = document.getElementById("zaKopiranje");
  var tajmerPotvrde = 0;
  function potvrdi(t) {
    potvrda.textContent = t;
    potvrda.hidden = false;
    clearTimeout(tajmerPotvrde);
    tajmerPotvrde = setTimeout(function() { potvrda.hidden = true; }, 6000);
  }
  // What is copied, and the two sentences that say so: copied, or left to copy by hand.
  function kopiraj(tekst, kopirano, rucnoKopirati) {
    zaKopiranje.value = tekst;  // also what was copied last, where the clipboard took it
    function rucno() {
      zaKopiranje.hidden = false;
      zaKopiranje.focus({preventScroll: true});
      zaKopiranje.select();
      var uspelo = false;
      try { uspelo = document.execCommand("copy"); } catch (e) { /* not allowed here */ }
      if (uspelo) {
        zaKopiranje.hidden = true;
        potvrdi(kopirano);
      } else {
        potvrdi(rucnoKopirati);
      }
    }
    if (navigator.clipboard && window.isSecureContext) {
      navigator.clipboard.writeText(tekst).then(function() { potvrdi(kopirano); }, rucno);
    } else {
      rucno();
    }
  }

  veza.addEventListener("click", function(e) {
    e.preventDefault();
    var adresa = adresaEkrana();
    history.replaceState(null, "", adresa);
    veza.setAttribute("href", adresa);
    kopiraj(new URL(adresa, location.href).href, prevedi("Veza je kopirana."),
            prevedi("Kopirajte: veza je u polju ispod, već označena."));
  });

  // The key v on the canvas, as the window's v prints the command line: the same link.
  window.addEventListener("keydown", function(e) {
    if (document.activeElement === platno && (e.key === "v" || e.key === "V") &&
        !e.ctrlKey && !e.metaKey && !e.altKey)
      veza.click();
  });

  // The HTML of an iframe that shows this page, as it is now, embedded in another.
  document.getElementById("ugradi").addEventListener("click", function(e) {
    e.preventDefault();
    var u = new URL(adresaEkrana(), location.href);
    u.searchParams.set("ugradi", "1");
    u.searchParams.delete("platno");  // the canvas fits the iframe
    var r = platno.getBoundingClientRect();
    var html = '<iframe src="' + u.href.replace(/%2C/g, ",").replace(/"/g, "&quot;") + '" width="' +
               Math.round(r.width) + '" height="' + Math.round(r.height + 64) +
               '" style="border: 0" title="' + ime + '" allowfullscreen></iframe>';
    kopiraj(html, prevedi("Oznaka za ugradnju je kopirana."),
            prevedi("Kopirajte: oznaka za ugradnju je u polju ispod, već označena."));
  });

  function preuzmi(b, datoteka) {
    var a = document.createElement("a");
    a.href = URL.createObjectURL(b);
    a.download = datoteka;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(function() { URL.revokeObjectURL(a.href); }, 10000);
  }
  // Each picture saved from this page its own name (PROG.png, PROG-2.png, ...), said once saved,
  // so that two views of one lesson never come to one name.
  var sacuvanih = {png: 0, svg: 0};
  function imeDatoteke(vrsta) {
    var n = ++sacuvanih[vrsta];
    return ime + (n > 1 ? "-" + n : "") + "." + vrsta;
  }
  function sacuvajKao(b, vrsta) {
    var datoteka = imeDatoteke(vrsta);
    preuzmi(b, datoteka);
    potvrdi(oblikuj(prevedi("Sačuvano kao %s."), [datoteka]));
  }
  // The picture as the canvas shows it now.
  document.getElementById("sacuvaj").addEventListener("click", function(e) {
    e.preventDefault();
    platno.toBlob(function(b) { sacuvajKao(b, "png"); }, "image/png");
  });
  // The same as SVG, from the figure itself: the program's key s, which hands it to the page.
  document.getElementById("sacuvajSvg").addEventListener("click", function(e) {
    e.preventDefault();
    pritisni("s".charCodeAt(0));
  });
  Module["sacuvajSvg"] = function(svg) {
    sacuvajKao(new Blob([svg], {type: "image/svg+xml"}), "svg");
  };

  // Printed, the figure is its SVG: white paper, each role its line, sharp at any size.
  var zaStampu = document.getElementById("zaStampu");
  window.addEventListener("beforeprint", function() {
    if (!Module["svgEkrana"] || !Module["calledRun"]) return;
    // Parsed as SVG, not as the page's HTML: the program's words stay words.
    var svg = new DOMParser().parseFromString(Module["svgEkrana"](), "image/svg+xml");
    zaStampu.replaceChildren(document.importNode(svg.documentElement, true));
    document.body.classList.add("stampa-svg");
  });
  window.addEventListener("afterprint", function() {
    document.body.classList.remove("stampa-svg");
    zaStampu.textContent = "";
  });
}
