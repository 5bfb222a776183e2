// Starts a program on its page. The page gives the program its canvas's size (fitted to the
// screen, or ?platno=WxH), its arguments (the address's query, NAME=x,y), and shows what the
// program prints and reports: the statement above the canvas, the newest numbers, a link to
// the positions reached, and a sentence where it cannot run or an argument is wrong. The
// program runs from the suite's one module (inverzija.js, under the name its contents give it),
// unless another is named.
function pokreni(ime, modul) {
  // What the program reads of the page: set as the page learns it, before the program starts.
  var Module = window.Module = {};
  var izlaz = document.getElementById("izlaz");
  var tekst = document.getElementById("tekst");
  var opis = document.getElementById("opis");
  var opisCrteza = document.getElementById("opisCrteza");
  var platno = document.getElementById("platno");
  var poruka = document.getElementById("poruka");
  var veza = document.getElementById("veza");
  var uputstvo = document.getElementById("uputstvo");
  var najava = document.getElementById("najava");
  var kontrole = document.getElementById("kontrole");
  var dugmeKretanja = document.getElementById("kretanje");
  var brojevi = document.getElementById("brojevi");

  // Where the program cannot run at all, instead of its canvas.
  function reci(t) {
    poruka.textContent = t;
    poruka.hidden = false;
    platno.hidden = true;
    document.body.classList.add("rasporedjeno");
  }
  // Beside a program that runs: what was wrong with its address.
  var adresaOdbijena = false;
  function napomeni(t) {
    adresaOdbijena = true;
    poruka.textContent = (poruka.hidden ? "" : poruka.textContent + " ") + t;
    poruka.hidden = false;
  }

  if (location.protocol === "file:") {
    reci(prevedi("Ova stranica mora da se otvori preko veb servera (na primer ./run.sh --web), " +
                 "a ne kao datoteka: pregledač ne učitava program sa diska."));
    return;
  }
  // WebGL tested on the canvas itself, with the context its program's GLUT asks for (the same
  // attributes, which that later call then finds made): no second context only to test.
  if (!window.WebGLRenderingContext ||
      !platno.getContext("webgl", {alpha: false, antialias: false, depth: true, stencil: false,
                                   preserveDrawingBuffer: true})) {
    reci(prevedi("Ovaj pregledač ne podržava WebGL, pa ne može da prikaže crtež."));
    return;
  }

  // The query as a command line reads its arguments: each part as it stands, decoded, a "+" a
  // plus and not a space; platno apart, once at most; the language the page's own (jezik.js),
  // which the program is given as its argument; an exercise's seme and nivo as its SEME and NIVO.
  var argumenti = [], platnoUAdresi = [], ugradjeno = false, projektor = false, komandnaLinija = null;
  var roditeljUAdresi = null;
  location.search.slice(1).split("&").forEach(function(deo) {
    if (!deo) return;
    var a = deo;
    try { a = decodeURIComponent(deo); } catch (e) { /* kept as it stands, and refused */ }
    if (a.indexOf("platno=") === 0) platnoUAdresi.push(a.slice(7));
    else if (a === "ugradi=1") ugradjeno = true;
    else if (a === "projektor=1") projektor = true;
    else if (a.indexOf("roditelj=") === 0) roditeljUAdresi = a.slice(9);
    else if (/^(jezik|JEZIK)=/.test(a)) return;
    else if (/^(seme|nivo)=/.test(a)) argumenti.push(a.slice(0, 4).toUpperCase() + a.slice(4));
    // GLUT's options and --help are the command line's: a page says so in its own terms.
    else if (a.charAt(0) === "-") komandnaLinija = komandnaLinija === null ? a : komandnaLinija;
    else argumenti.push(a);
  });
  if (komandnaLinija !== null) {
    argumenti = [];
    napomeni(oblikuj(prevedi("Adresa ne važi (%s je deo komandne linije, a ne adrese; adresa prima položaje IME=x,y i jezik, platno, seme i nivo), pa je prikazan početni položaj."),
                     [komandnaLinija]));
  }
  // An exercise's progress where the address holds none: from the LMS where it resumes the
  // student's attempt, else from this tab's session (a reload, an update, a frame opened anew).
  var nastavljeno = false;
  var kljucSesije = "geometrija:" + location.pathname;
  var lms = window.sesijaLMS && !window.sesijaLMS.odbijena ? window.sesijaLMS : null;
  function argument(spisak, ime) {
    for (var i = 0; i < spisak.length; ++i)
      if (spisak[i].indexOf(ime + "=") === 0) return spisak[i].slice(ime.length + 1);
    return null;
  }
  if (argument(argumenti, "VEZBA") === null) {
    var sacuvano = "";
    if (lms) {
      sacuvano = lms.nastavak || "";
    } else {
      try { sacuvano = sessionStorage.getItem(kljucSesije) || ""; } catch (e) { /* none here */ }
    }
    // Only the program's own NAME=value words, as an address gives them (never a command
    // line's option), and not the view: the round's own fits this canvas.
    var nastavak = sacuvano.split(" ").filter(function(a) {
      return /^[A-Za-z][A-Za-z0-9']*=/.test(a) && a.indexOf("POGLED=") !== 0 && !/^(JEZIK|jezik)=/.test(a);
    });
    // The same seed and level as the address asks for, where it asks.
    var isti = argument(nastavak, "VEZBA") !== null && ["SEME", "NIVO"].every(function(ime) {
      var trazeno = argument(argumenti, ime);
      return trazeno === null || trazeno === argument(nastavak, ime);
    });
    if (isti) {
      argumenti = nastavak;
      nastavljeno = true;
    }
  }
  if (jezikStrane !== "sr") {
    argumenti.unshift("JEZIK=" + jezikStrane);
    document.getElementById("sviZadaci").href = indeksJezika(jezikStrane);
  }
  if (nepoznatJezik !== null) {
    napomeni(oblikuj(prevedi("Jezika %1$s nema na ovom sajtu (ima: %2$s), pa je stranica na jeziku %3$s."),
                     [nepoznatJezik, poznatiJezici.join(", "), imeJezika(jezikStrane)]));
  }
  // Embedded in another page (an iframe of a course page): the canvas and its buttons only.
  if (ugradjeno) {
    document.body.classList.add("ugradjeno");
    // The frame is laid out to fit (raspored_strane.js): a scroll bar that comes and goes while
    // it is measured would leave the canvas narrower than the frame.
    document.documentElement.style.overflow = "hidden";
  }
  var fiksno = null;
  if (platnoUAdresi.length > 1) {
    napomeni(oblikuj(prevedi("Veličina platna je u adresi zadata %s puta, pa platno staje na ekran."),
                     [platnoUAdresi.length]));
  } else if (platnoUAdresi.length === 1) {
    var m = /^(\d+)x(\d+)$/.exec(platnoUAdresi[0]);
    var w = m ? +m[1] : 0, h = m ? +m[2] : 0;
    if (w >= 100 && w <= 4096 && h >= 100 && h <= 4096) {
      fiksno = [w, h];
    } else {
      napomeni(oblikuj(prevedi("Veličina platna u adresi (platno=%s) nije dva cela broja od 100 do " +
                               "4096, na primer platno=1024x700, pa platno staje na ekran."),
                       [platnoUAdresi[0]]));
    }
  }

  // The page laid out so that nothing scrolls (raspored_strane.js), unless the address fixes the
  // canvas's size.
  var raspored = rasporedStrane(platno, uputstvo, ugradjeno);
  function velicinaNaStrani() { return fiksno || raspored.velicina(); }
  // The canvas's buffer: its CSS size times the screen's device pixels to a CSS pixel, so that
  // the picture is as sharp as the text, but no side above NAJVECI_BAFER (what a GPU takes).
  // The program is told the ratio, and the letters' own (larger on a large canvas).
  var NAJVECI_BAFER = 4096;
  var UZAN_CRTEZ = 600;
  var PROJEKTOR = 3;
  function velicinaPlatna() {
    // The page's letters too, before it is laid out again.
    document.body.classList.toggle("projektor", projektor);
    var css = velicinaNaStrani();
    // A narrow canvas leaves the numbers to the page, below it: in its corner they would cover
    // much of the picture. With them below, or not, the canvas is fitted again.
    var uzan = !fiksno && css[0] < UZAN_CRTEZ;
    if (brojevi.hidden === uzan) {
      // Below the canvas, and not also above it.
      brojevi.hidden = !uzan;
      opis.hidden = uzan;
      css = velicinaNaStrani();
    }
    Module["brojeviUCrtezu"] = brojevi.hidden;
    var g = Math.min(window.devicePixelRatio || 1, NAJVECI_BAFER / Math.max(css[0], css[1]));
    var bafer = [Math.max(1, Math.round(css[0] * g)), Math.max(1, Math.round(css[1] * g))];
    Module["gustina"] = bafer[0] / css[0];

    Module["razmeraSlova"] = Math.max(1, Math.round(Module["gustina"]), Math.round(bafer[1] / 700));
    // For a projector, lines and points three times the screen's measure, letters twice at least:
    // 3 and 36 pixels on a 1920 x 1080 screen, read from the back of a room.
    if (projektor) {
      Module["gustina"] *= PROJEKTOR;
      Module["razmeraSlova"] = Math.max(2, Module["razmeraSlova"]);
    }
    raspored.postaviPlatno(css[0], css[1]);
    return bafer;
  }

  // The help, one short line naming what this device has: fingers on a touch screen, the
  // mouse, a touchpad and keys where there is a pointer that hovers, the buttons everywhere.
  function napisiUputstvo(rucke) {
    var mera = function(m) { return !!(window.matchMedia && matchMedia(m).matches); };
    var dodir = (navigator.maxTouchPoints || 0) > 0 || mera("(any-pointer: coarse)");
    var mis = mera("(any-pointer: fine)") || !dodir;
    var tacka = rucke ? prevedi(" (na tački je prevlači)") : "";
    var delovi = [];
    if (dodir) delovi.push(oblikuj(prevedi("Dodir: prst pomera%s, dva prsta uvećavaju i okreću."), [tacka]));
    if (mis) {
      delovi.push(oblikuj(prevedi("Miš: levo dugme pomera%s, desno okreće, srednje i točkić " +
                                  "uvećavaju; dodirna tabla: dva prsta uvećavaju."), [tacka]));
      delovi.push(rucke ? prevedi("Tasteri: Tab bira tačku, strelice je pomeraju, r vraća početni pogled.")
                        : prevedi("Taster r vraća početni pogled."));
    }
    if (!mis) delovi.push(prevedi("Dugme Početni pogled vraća crtež."));
    uputstvo.textContent = delovi.join(" ");
  }

  // The buttons: each presses the program's own key, as the keyboard would, and the address
  // follows what it has done (the start view, a step).
  function pritisni(kod) {
    if (Module["pritisni"]) Module["pritisni"](kod);
    posleUnosa();
  }
  document.getElementById("pocetni").addEventListener("click", function() {
    pritisni("r".charCodeAt(0));
  });
  dugmeKretanja.addEventListener("click", function() { pritisni(32); });
  // The projector's size, kept in the address; the view stays as it is.
  var dugmeProjektora = document.getElementById("projektor");
  function postaviProjektor() { dugmeProjektora.setAttribute("aria-pressed", projektor ? "true" : "false"); }
  postaviProjektor();
  dugmeProjektora.addEventListener("click", function() {
    projektor = !projektor;
    postaviProjektor();
    velicinaPlatna();
    if (Module["nacrtaj"] && Module["calledRun"]) {
      Module["nacrtaj"]();
      zapamtiAdresu(adresaEkrana());
    }
  });
  // The whole screen for the page (its button, the key f), where the browser gives one.
  var dugmeEkrana = document.getElementById("ceoEkran");
  var koren = document.documentElement;
  dugmeEkrana.hidden = !(document.fullscreenEnabled && koren.requestFullscreen);
  Module["celiEkran"] = function() {
    if (dugmeEkrana.hidden) return;
    if (document.fullscreenElement) document.exitFullscreen().catch(function() {});
    else koren.requestFullscreen().catch(function() {});
  };
  dugmeEkrana.addEventListener("click", function() { Module["celiEkran"](); });
  document.addEventListener("fullscreenchange", function() {
    dugmeEkrana.setAttribute("aria-pressed", document.fullscreenElement ? "true" : "false");
  });
  // What the reader hears, once a burst of steps (keys held, presses in a row) has settled:
  // the last of them, not each one.
  var NAJAVA_POSLE_MS = 500;
  var tajmerNajave = 0;
  function najavi(t) {
    clearTimeout(tajmerNajave);
    tajmerNajave = setTimeout(function() { najava.textContent = t; }, NAJAVA_POSLE_MS);
  }
  function postaviKretanje(krece) {
    dugmeKretanja.textContent = krece ? prevedi("Zaustavi") : prevedi("Pokreni");
    dugmeKretanja.setAttribute("aria-pressed", krece ? "true" : "false");
    // A figure that has stopped is read out once, where it stopped.
    if (!krece) najavi(opis.textContent);
  }
  // An exercise's result (a round checked, a set ended): posted to the page that embeds this
  // one, to its origin alone (a teacher's ?roditelj=ORIGIN, else the parent's own as the browser
  // tells it), never to whatever page holds the frame; and reported to a school's LMS where the
  // page runs as its SCO (scorm.js).
  function poreklo(a) {
    try {
      var u = new URL(a);
      return u.origin !== "null" && (u.protocol === "https:" || u.protocol === "http:") ? u.origin : null;
    } catch (e) {
      return null;
    }
  }
  var roditelj = null;
  if (roditeljUAdresi !== null) {
    roditelj = poreklo(roditeljUAdresi) === roditeljUAdresi ? roditeljUAdresi : null;
    if (!roditelj)
      napomeni(oblikuj(prevedi("Poreklo u adresi (roditelj=%s) nije poreklo stranice, kao https://skola.rs, pa se rezultati ne šalju."),
                       [roditeljUAdresi]));
  } else if (window.parent !== window) {
    roditelj = location.ancestorOrigins && location.ancestorOrigins.length
                   ? poreklo(location.ancestorOrigins[0]) : poreklo(document.referrer);
  }
  function javiRezultat(r) {
    var poruka = { izvor: "geometrija", program: ime };
    for (var k in r) poruka[k] = r[k];
    if (roditelj && window.parent !== window) window.parent.postMessage(poruka, roditelj);
    if (window.scormRezultat) window.scormRezultat(poruka);
  }
  // An LMS that has stopped taking the results (a session it refused, a commit it failed): said.
  window.napomeniLMS = function() {
    napomeni(prevedi("Sistem za učenje više ne prima rezultate ove sesije, pa se ono što sada uradite ne beleži. Zatvorite lekciju i otvorite je ponovo iz sistema za učenje: nastavićete gde ste stali."));
  };
  if (window.sesijaLMS && window.sesijaLMS.odbijena) window.napomeniLMS();
  // An exercise's progress, each time it changes: kept for this tab's session and the LMS.
  function zapamtiNapredak(stanje) {
    if (!/(^| )VEZBA=/.test(stanje)) return;
    var bez = stanje.split(" ").filter(function(a) { return a.indexOf("POGLED=") !== 0; }).join(" ");
    try { sessionStorage.setItem(kljucSesije, bez); } catch (e) { /* none here */ }
    if (window.scormStanje) window.scormStanje(bez);
  }
  var dugmadPrograma = {};
  function postaviMogucnosti(t) {
    var deo = t.split(";");
    dugmeKretanja.hidden = deo[0] !== "krece";
    (deo[1] || "").split("|").forEach(function(d) {
      if (!d) return;
      // The page may have it already, from its HTML.
      var znak = d.charAt(0), reci = d.slice(2);
      var dugme = dugmadPrograma[znak];
      if (!dugme) {
        dugme = dugmadPrograma[znak] = document.createElement("button");
        dugme.type = "button";
        dugme.addEventListener("click", function() { pritisni(d.charCodeAt(0)); });
        kontrole.appendChild(dugme);
      }
      // A sign is its own label (+, -); a letter or a digit says little to a finger: the words.
      // Its name begins with what it shows.
      var vidljivo = /[A-Za-z0-9\s]/.test(znak) ? reci : znak === "-" ? "\u2212" : znak;
      dugme.textContent = vidljivo;
      if (vidljivo !== reci) dugme.setAttribute("aria-label", vidljivo + " " + reci);
      dugme.title = reci + " (" + (znak === "\r" ? "Enter" : znak === " " ? prevedi("razmaknica") : znak) + ")";
    });
    // A program of steps (its keys h, p and n: the first, the previous, the next) has the previous
    // and the next step first of all its buttons, where a student's eye and finger go first.
    if (dugmadPrograma.h && dugmadPrograma.p && dugmadPrograma.n) {
      kontrole.insertBefore(dugmadPrograma.n, kontrole.firstChild);
      kontrole.insertBefore(dugmadPrograma.p, kontrole.firstChild);
    }
    // As wide as its longer word, so that a start or a stop moves no other button.
    if (!dugmeKretanja.hidden) {
      var bilo = dugmeKretanja.textContent, sire = 0;
      [prevedi("Pokreni"), prevedi("Zaustavi")].forEach(function(t) {
        dugmeKretanja.textContent = t;
        sire = Math.max(sire, dugmeKretanja.getBoundingClientRect().width);
      });
      dugmeKretanja.textContent = bilo;
      dugmeKretanja.style.minWidth = Math.ceil(sire) + "px";
    }
    // The page has its buttons now: the canvas fitted again to the room they leave.
    window.dispatchEvent(new Event("resize"));
  }
  // The buttons as the program says they stand: a switch pressed or not, a step that cannot be
  // taken unavailable.
  function postaviDugmad(t) {
    t.split("|").forEach(function(d) {
      var dugme = dugmadPrograma[d.charAt(0)];
      if (!dugme) return;
      var stanje = d.slice(2);
      dugme.disabled = stanje.indexOf("x") >= 0;
      if (/[pn]/.test(stanje)) dugme.setAttribute("aria-pressed", stanje.indexOf("p") >= 0 ? "true" : "false");
      else dugme.removeAttribute("aria-pressed");
    });
  }
  // The languages: the same screen in another, the choice remembered for the next page; in
  // the page before it is laid out, as everything the layout measures.
  izborJezika(document.getElementById("jezici"), function(kod) {
    var u = new URL(adresaEkrana(), location.href);
    u.searchParams.delete("JEZIK");
    u.searchParams.set("jezik", kod);
    return (u.pathname + u.search).replace(/%2C/g, ",");
  });
  // The canvas's name, its program's title, in the page's language (the site's build writes it).
  if (platno.hasAttribute("data-oznaka-" + jezikStrane))
    platno.setAttribute("aria-label", platno.getAttribute("data-oznaka-" + jezikStrane));
  // The buttons and the help as the program will have them, from the page's HTML, so that
  // nothing moves when it starts.
  var mogucnosti = kontrole.getAttribute("data-mogucnosti-" + jezikStrane) ||
                   kontrole.getAttribute("data-mogucnosti");
  if (mogucnosti) postaviMogucnosti(mogucnosti);
  if (kontrole.hasAttribute("data-stanja")) postaviDugmad(kontrole.getAttribute("data-stanja"));
  napisiUputstvo(kontrole.hasAttribute("data-rucke"));
  // Its size before anything is drawn, and again when the program asks (it may have changed
  // the help by then).
  var prva = velicinaPlatna();
  platno.width = prva[0];
  platno.height = prva[1];
  // The start picture, where the site has one for this canvas (slika_pocetka.js): in the canvas
  // until the program's first frame.
  if (window.pokaziPocetak)
    pokaziPocetak(platno, function() { return uzmi.call(platno, "webgl"); },
                  function() { return !pokazano && !Module["calledRun"]; });
  document.body.classList.add("rasporedjeno");

  // The address of the positions reached: the page's own, with the handles' arguments.
  function adresaZa(polozaji) {
    var u = new URLSearchParams();
    if (jezikStrane !== "sr") u.set("jezik", jezikStrane);
    if (fiksno) u.set("platno", fiksno[0] + "x" + fiksno[1]);
    if (ugradjeno) u.set("ugradi", "1");
    if (roditeljUAdresi !== null) u.set("roditelj", roditeljUAdresi);
    if (projektor) u.set("projektor", "1");
    polozaji.split(" ").forEach(function(a) {
      var i = a.indexOf("=");
      if (i > 0) u.set(a.slice(0, i), a.slice(i + 1));
    });
    var upit = u.toString().replace(/%2C/g, ",");
    return location.pathname + (upit ? "?" + upit : "");
  }

  // The screen as the page opened: its address as it came (with the page's language, which a
  // link takes along), and what the program said the screen then was (taken with the first
  // frame). The same screen again gets that address back, as a fresh page has it; an address that
  // was refused is not given back.
  var pocetniUpit = location.search.slice(1);
  if (jezikStrane !== "sr" && !/(^|&)(jezik|JEZIK)=/.test(pocetniUpit))
    pocetniUpit = "jezik=" + jezikStrane + (pocetniUpit ? "&" + pocetniUpit : "");
  var pocetnaAdresa = location.pathname + (pocetniUpit ? "?" + pocetniUpit : "");
  var pocetniProjektor = projektor;
  var stanjePocetka = null;
  function adresaStanja(stanje) {
    if (stanje === stanjePocetka && projektor === pocetniProjektor && !adresaOdbijena && !nastavljeno)
      return pocetnaAdresa;
    return adresaZa(stanje);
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

  // The address of what the screen shows now, asked of the program itself.
  function adresaEkrana() {
    return Module["stanjeEkrana"] ? adresaStanja(Module["stanjeEkrana"]()) : location.pathname + location.search;
  }

  // After a gesture, a wheel step or a key: the address follows the view too.
  function posleUnosa() {
    if (Module["stanjeEkrana"] && Module["calledRun"]) zapamtiAdresu(adresaEkrana());
  }
  platno.addEventListener("pointerup", posleUnosa);
  platno.addEventListener("wheel", posleUnosa, {passive: true});
  window.addEventListener("keyup", function() { if (document.activeElement === platno) posleUnosa(); });
  // And after a new size, which shows the start view at that size (ulaz.js).
  Module["posleUnosa"] = posleUnosa;

  // Veza, Ugradi, the saved pictures and the print (cuvanje_strane.js).
  poveziCuvanje(Module, ime, platno, adresaEkrana, pritisni);
  // The module's way here shown, and a press meanwhile answered (dolazak_modula.js).
  pratiDolazak(Module, platno);

  // A right drag rotates; the browser's own menu would get in its way.
  platno.addEventListener("contextmenu", function(e) { e.preventDefault(); });
  // The picture is kept between frames, so that it can be saved whenever it is asked for.
  var uzmi = platno.getContext;
  platno.getContext = function(vrsta, osobine) {
    var k = uzmi.call(platno, vrsta, Object.assign({}, osobine, {preserveDrawingBuffer: true}));
    if (k && !pokazano) {
      // The canvas shows once the program draws: its first clear, in the task that draws the
      // frame, so that the page's background (or the start picture under it) gives way to the
      // figure in one step, never to an empty black canvas.
      var ocisti = k.clear;
      k.clear = function(maska) {
        if (!pokazano) {
          pokazano = true;
          platno.classList.add("nacrtano");
          k.clear = ocisti;
        }
        return ocisti.call(k, maska);
      };
    }
    return k;
  };

  var naslovIspisan = false, pokazano = false;
  Object.assign(Module, {
    canvas: platno,
    // The first frame comes with the next animation frame: the rest of the site after it.
    onRuntimeInitialized: function() {
      requestAnimationFrame(function() {
        if (Module["stanjeEkrana"] && stanjePocetka === null) stanjePocetka = Module["stanjeEkrana"]();
        requestAnimationFrame(function() { if (window.cuvajSajt) window.cuvajSajt(); });
      });
    },
    arguments: argumenti,
    print: function(red) {
      izlaz.textContent += red + "\n";
      // The statement first, already in the heading (the site's build puts it there).
      if (!naslovIspisan) {
        naslovIspisan = true;
        if (tekst.textContent.trim() !== red.trim()) tekst.textContent = red;
      } else {
        opis.textContent = red;
      }
    },
    printErr: function(red) { console.error(red); },
    onAbort: function() { reci(prevedi("Program je prekinut; osvežite stranicu.")); },
    velicinaPlatna: velicinaPlatna,
    // What the program reports as it goes (okruzenje.h).
    javi: function(sta, t) {
      if (sta === "opis") {
        opis.textContent = t;
        brojevi.textContent = t;
      } else if (sta === "crtez") {
        opisCrteza.textContent = t;
      } else if (sta === "izbor") {
        // The handle the keys move now, said by its name and place.
        var i = t.indexOf(";");
        Module.izbor = +t.slice(0, i);
        najavi(Module.izbor >= 0 ? oblikuj(prevedi("Izabrana tačka %s."), [t.slice(i + 1)])
                                 : prevedi("Nijedna tačka nije izabrana."));
      } else if (sta === "greska") {
        napomeni(oblikuj(prevedi("Adresa ne važi (%s), pa je prikazan početni položaj."),
                         [t.replace(/^[^:]*: /, "")]));
      } else if (sta === "pocetak" || sta === "polozaj") {
        veza.setAttribute("href", adresaZa(t));
        if (sta === "polozaj") {
          zapamtiAdresu(adresaStanja(t));
          zapamtiNapredak(t);
          // A handle come to rest: its numbers read out, not every step on the way.
          najavi(opis.textContent);
        }
        napisiUputstvo(true);
      } else if (sta === "mogucnosti") {
        postaviMogucnosti(t);
      } else if (sta === "dugmad") {
        postaviDugmad(t);
      } else if (sta === "animacija") {
        postaviKretanje(t === "1");
      } else if (sta === "rezultat") {
        javiRezultat(JSON.parse(t));
      }
    }
  });
  // The suite's one module, the same for every page: this page's program is its argv[0]. In
  // another language than Serbian, the program's catalogue first (the module holds none; it
  // comes while the module still downloads). Where it cannot come, the program says that it
  // does not know the language.
  Module.thisProgram = ime;
  function ucitajModul() {
    var skripta = document.createElement("script");
    skripta.src = modul ? modul + ".js" : "@MODUL@";
    document.body.appendChild(skripta);
  }
  var katalog = jezikStrane !== "sr" ? katalogJezika(jezikStrane) : null;
  if (!katalog) {
    ucitajModul();
    return;
  }
  fetch(katalog).then(function(r) {
    if (!r.ok) throw new Error(katalog + ": HTTP " + r.status);
    return r.arrayBuffer();
  }).then(function(b) {
    Module.katalog = new Uint8Array(b);
    Module.jezikKataloga = jezikStrane;
  }).catch(function(e) { console.error(e); }).then(ucitajModul);
}
