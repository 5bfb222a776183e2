// Starts a program on its page. The page gives the program its canvas's size (fitted to the
// screen, or ?platno=WxH), its arguments (the address's query, NAME=x,y), and shows what the
// program prints and reports: the statement above the canvas, the newest numbers, a link to
// the positions reached, and a sentence where it cannot run or an argument is wrong.
function pokreni(ime) {
  var izlaz = document.getElementById("izlaz");
  var tekst = document.getElementById("tekst");
  var opis = document.getElementById("opis");
  var platno = document.getElementById("platno");
  var poruka = document.getElementById("poruka");
  var veza = document.getElementById("veza");
  var sacuvaj = document.getElementById("sacuvaj");
  var uputstvo = document.getElementById("uputstvo");

  // Where the program cannot run at all, instead of its canvas.
  function reci(t) {
    poruka.textContent = t;
    poruka.hidden = false;
    platno.hidden = true;
  }
  // Beside a program that runs.
  function napomeni(t) {
    poruka.textContent = (poruka.hidden ? "" : poruka.textContent + " ") + t;
    poruka.hidden = false;
  }

  if (location.protocol === "file:") {
    reci("Ova stranica mora da se otvori preko veb servera (na primer ./run.sh --web), " +
         "a ne kao datoteka: pregledač ne učitava program sa diska.");
    return;
  }
  var proba = document.createElement("canvas");
  if (!window.WebGLRenderingContext || !proba.getContext("webgl")) {
    reci("Ovaj pregledač ne podržava WebGL, pa ne može da prikaže crtež.");
    return;
  }

  // The query as a command line reads its arguments: each part as it stands, decoded, a "+" a
  // plus and not a space; platno apart, once at most.
  var argumenti = [], platnoUAdresi = [];
  location.search.slice(1).split("&").forEach(function(deo) {
    if (!deo) return;
    var a = deo;
    try { a = decodeURIComponent(deo); } catch (e) { /* kept as it stands, and refused */ }
    if (a.indexOf("platno=") === 0) platnoUAdresi.push(a.slice(7));
    else argumenti.push(a);
  });
  var fiksno = null;
  if (platnoUAdresi.length > 1) {
    napomeni("Veličina platna je u adresi zadata " + platnoUAdresi.length + " puta, pa platno " +
             "staje na ekran.");
  } else if (platnoUAdresi.length === 1) {
    var m = /^(\d+)x(\d+)$/.exec(platnoUAdresi[0]);
    var w = m ? +m[1] : 0, h = m ? +m[2] : 0;
    if (w >= 100 && w <= 4096 && h >= 100 && h <= 4096) {
      fiksno = [w, h];
    } else {
      napomeni("Veličina platna u adresi (platno=" + platnoUAdresi[0] + ") nije dva cela " +
               "broja od 100 do 4096, na primer platno=1024x700, pa platno staje na ekran.");
    }
  }

  // The native window's ratio, as wide as the page allows and no taller than leaves the
  // statement and the help in view.
  var ODNOS = 1024 / 700;
  var POMOC_SA_STRANE = 192;  // the help's least width beside the canvas, with the gap
  function velicinaPlatna() {
    if (fiksno) return fiksno;
    var stil = getComputedStyle(document.body);
    var ivice = parseFloat(stil.marginLeft) + parseFloat(stil.marginRight);
    var sirina = document.documentElement.clientWidth - ivice;
    var iznad = platno.getBoundingClientRect().top + window.scrollY;
    var ispod = parseFloat(stil.marginBottom) + 8;
    if (getComputedStyle(platno.parentNode).display === "flex") sirina -= POMOC_SA_STRANE;
    else ispod += uputstvo.getBoundingClientRect().height;
    var visina = window.innerHeight - iznad - ispod;
    var s = Math.max(100, Math.floor(Math.min(sirina, visina * ODNOS)));
    return [s, Math.round(s / ODNOS)];
  }

  // The help, one short line, with the touch part first on a touch screen.
  function napisiUputstvo(rucke) {
    var dodirni = window.matchMedia && matchMedia("(pointer: coarse)").matches;
    var tacka = rucke ? " (na tački je prevlači)" : "";
    var delovi = [
      "Miš: levo dugme pomera" + tacka + ", desno okreće, srednje i točkić uvećavaju; " +
      "dodirna tabla: dva prsta uvećavaju.",
      "Dodir: prst pomera" + tacka + ", dva prsta uvećavaju i okreću.",
      rucke ? "Tasteri: Tab bira tačku, strelice je pomeraju, r vraća početni pogled."
            : "Taster r vraća početni pogled."];
    if (dodirni) delovi.unshift(delovi.splice(1, 1)[0]);
    uputstvo.textContent = delovi.join(" ");
  }
  napisiUputstvo(false);
  // Its size before anything is drawn, and again when the program asks (it may have changed
  // the help by then).
  var prva = velicinaPlatna();
  platno.width = prva[0];
  platno.height = prva[1];

  // The address of the positions reached: the page's own, with the handles' arguments.
  function adresaZa(polozaji) {
    var u = new URLSearchParams();
    if (fiksno) u.set("platno", fiksno[0] + "x" + fiksno[1]);
    polozaji.split(" ").forEach(function(a) {
      var i = a.indexOf("=");
      if (i > 0) u.set(a.slice(0, i), a.slice(i + 1));
    });
    return location.pathname + "?" + u.toString().replace(/%2C/g, ",");
  }

  // The address follows the positions, but at most a few times a second while keys are held
  // (the browser throttles a page that changes it faster), and always the last one.
  var ADRESA_NAJCESCE_MS = 250;
  var poslednjaAdresa = 0, naCekanju = null, tajmerAdrese = 0;
  function zapamtiAdresu(adresa) {
    naCekanju = adresa;
    if (tajmerAdrese) return;
    var kasnije = Math.max(0, poslednjaAdresa + ADRESA_NAJCESCE_MS - performance.now());
    tajmerAdrese = setTimeout(function() {
      tajmerAdrese = 0;
      poslednjaAdresa = performance.now();
      history.replaceState(null, "", naCekanju);
    }, kasnije);
  }

  veza.addEventListener("click", function(e) {
    e.preventDefault();
    var adresa = new URL(veza.getAttribute("href"), location.href).href;
    if (navigator.clipboard) navigator.clipboard.writeText(adresa).catch(function() {});
  });

  // The picture as the canvas shows it now.
  sacuvaj.addEventListener("click", function(e) {
    e.preventDefault();
    platno.toBlob(function(b) {
      var a = document.createElement("a");
      a.href = URL.createObjectURL(b);
      a.download = ime + ".png";
      document.body.appendChild(a);
      a.click();
      a.remove();
      setTimeout(function() { URL.revokeObjectURL(a.href); }, 10000);
    }, "image/png");
  });

  // A right drag rotates; the browser's own menu would get in its way.
  platno.addEventListener("contextmenu", function(e) { e.preventDefault(); });
  // The picture is kept between frames, so that it can be saved whenever it is asked for.
  var uzmi = platno.getContext;
  platno.getContext = function(vrsta, osobine) {
    return uzmi.call(platno, vrsta, Object.assign({}, osobine, {preserveDrawingBuffer: true}));
  };

  window.Module = {
    canvas: platno,
    arguments: argumenti,
    print: function(red) {
      izlaz.textContent += red + "\n";
      if (!tekst.textContent) {
        tekst.textContent = red;
        platno.setAttribute("aria-label", "Crtež: " + red);
      } else {
        opis.textContent = red;
      }
    },
    printErr: function(red) {
      // The GL emulation announces itself at start-up; that is the toolchain's, not an error.
      if (red.indexOf("WARNING: using emscripten GL ") === 0) console.info(red);
      else console.error(red);
    },
    onAbort: function() { reci("Program je prekinut; osvežite stranicu."); },
    velicinaPlatna: velicinaPlatna,
    // What the program reports as it goes (okruzenje.h).
    javi: function(sta, t) {
      if (sta === "opis") {
        opis.textContent = t;
      } else if (sta === "izbor") {
        Module.izbor = +t;
      } else if (sta === "greska") {
        napomeni("Adresa ne važi (" + t.replace(/^[^:]*: /, "") + "), pa je prikazan " +
                 "početni položaj.");
      } else if (sta === "pocetak" || sta === "polozaj") {
        veza.setAttribute("href", adresaZa(t));
        veza.hidden = false;
        if (sta === "polozaj") zapamtiAdresu(adresaZa(t));
        napisiUputstvo(true);
      }
    }
  };
  var skripta = document.createElement("script");
  skripta.src = ime + ".js";
  document.body.appendChild(skripta);
}
