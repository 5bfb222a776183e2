// The explorers' pages in headless Chromium: names beside their points, the newest numbers in
// view, the keys, the grab at 8 pixels of a handle's exact place, positions from the address and
// back into it, and the picture saved. SAJT is the site, REFERENCA the native pictures.

import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import test from "node:test";

import { procitajPng } from "./cdp.mjs";
import { IMENA, PALETA, blizuBoje, boja, brojBoja, krugBoje, kvadrati, ocekujIstuSliku, procitajPpm } from "./slike.mjs";
import {
  ceka, gest, izracunaj, LAPTOP, mirnaSlika, mis, okviri, otvoriPregledac, otvoriStranu, platno,
  pokreniServer, posleSlike, postaviUredjaj, preuzeto, prevuci, rok, slikajPlatno, taster
} from "./strana.mjs";

const SAJT = process.env.SAJT;
const REFERENCA = process.env.REFERENCA;
assert.ok(SAJT && REFERENCA, "set SAJT and REFERENCA (ctest does)");

const server = await pokreniServer(SAJT);
const pregledac = await otvoriPregledac();
test.after(async () => {
  await pregledac.zatvori();
  server.zaustavi();
});
const strana = (upit) => `${server.adresa}${upit}`;

// Where the start view of a camera at (cx, cy, d) draws a scene point in the 1024 x 700 canvas:
// GL window coordinates, and the canvas pixel (rows from the top) the mouse must stand on.
function gdeSeCrta(cx, cy, d, x, y) {
  const f = 1 / Math.tan(Math.PI / 6);
  const odnos = Math.fround(1024 / 700);
  const wx = ((f / odnos) * (x - cx) / d + 1) * 512;
  const wy = (f * (y - cy) / d + 1) * 350;
  return { wx, wy, x: wx, y: 700 - 1 - wy };
}

async function tekstovi(p) {
  return izracunaj(p, `({ opis: document.getElementById('opis').textContent,
                          izlaz: document.getElementById('izlaz').textContent })`);
}

// Each name starts 7 pixels right of its point with its baseline 5 above: the name's pixels, in
// the point's colour, begin within 2 pixels of there.
function ocekujImeKodTacke(s, [tx, ty], c, sta) {
  let levo = Infinity, dole = -1;
  for (let y = Math.max(0, Math.round(ty) - 30); y <= Math.round(ty); ++y)
    for (let x = Math.round(tx) + 5; x <= Math.min(s.sirina - 1, Math.round(tx) + 40); ++x)
      if (blizuBoje(boja(s, x, y), c)) { levo = Math.min(levo, x); dole = Math.max(dole, y); }
  const px = Math.round(tx - 0.5), py = Math.round(ty - 0.5);
  assert.ok(Math.abs(levo - (px + 7)) <= 2, `${sta}: the name starts at column ${levo}, the point at ${px}`);
  assert.ok(Math.abs(dole - (py - 5)) <= 2, `${sta}: the name's baseline at row ${dole}, the point at ${py}`);
}

test("names stand beside their points in every view; none for a point that is not there", async () => {
  const p = pregledac;
  p.greske.length = 0;
  await otvoriStranu(p, strana("istrazi_krug.html?platno=1024x700&C=4,0&T=4,1.5"));
  const ocekujImena = async (kada) => {
    const s = await mirnaSlika(p);
    const rucke = kvadrati(s, PALETA.magenta, 8);  // C, T and the circle's O and R
    assert.equal(rucke.length, 4, kada);
    for (const r of rucke) ocekujImeKodTacke(s, r, IMENA.magenta, `a handle, ${kada}`);
    const crvene = kvadrati(s, PALETA.crvena, 4);
    assert.equal(crvene.length, 1, `C', ${kada}`);
    ocekujImeKodTacke(s, crvene[0], IMENA.crvena, `C', ${kada}`);
    // The image's centre is not C'.
    const slika = krugBoje(s, PALETA.crvena);
    assert.ok(Math.hypot(slika.x - crvene[0][0], slika.y - crvene[0][1]) > 10, kada);
  };
  await ocekujImena("the start view");
  await prevuci(p, { dugme: 1, x0: 100, y0: 600, x1: 300, y1: 560, koraka: 20 });
  await prevuci(p, { dugme: 3, x0: 300, y0: 600, x1: 420, y1: 640, koraka: 20 });
  await prevuci(p, { dugme: 2, x0: 500, y0: 500, x1: 500, y1: 400, koraka: 20 });
  await ocekujImena("after a pan, a turn and a zoom");

  // A on O: no image, and no name for it.
  await otvoriStranu(p, strana("istrazi_tacku.html?platno=1024x700&A=0,0"));
  const s = await mirnaSlika(p);
  assert.equal(brojBoja(s).crvena, 0, "an image, or its name, is drawn");
  assert.match((await tekstovi(p)).opis, /je centar kruga, nema slike/);
  assert.deepEqual(p.greske, []);
});

test("the numbers above the canvas are those of every step, the newest in view; read out at rest", async () => {
  const p = pregledac;
  p.greske.length = 0;
  await otvoriStranu(p, strana("istrazi_pravu.html?platno=1024x700"));
  // The start's own reading of the numbers first (it comes a moment after the first frame, later
  // on a busy machine); then every change of the live region, counted.
  await ceka(p, (v) => v[0] === v[1], `[document.getElementById('najava').textContent,
      document.getElementById('opis').textContent]`);
  await izracunaj(p, `window.__najave = [];
    new MutationObserver(() => window.__najave.push(document.getElementById('najava').textContent))
      .observe(document.getElementById('najava'), { childList: true, characterData: true, subtree: true });`);
  // The start view of istrazi_pravu: camera at (-0.5, 0.25), 11 away; P at (0, 5.5).
  let od = gdeSeCrta(-0.5, 0.25, 11, 0, 5.5);
  for (const [x, y] of [[1, 3], [2.5, 0.5], [-1, -2]]) {
    const cilj = gdeSeCrta(-0.5, 0.25, 11, x, y);
    await mis(p, "mouseMoved", od.x, od.y);
    await mis(p, "mousePressed", od.x, od.y, 1, true);
    let pre = (await tekstovi(p)).opis;
    for (let i = 1; i <= 5; ++i) {
      await mis(p, "mouseMoved", od.x + ((cilj.x - od.x) * i) / 5, od.y + ((cilj.y - od.y) * i) / 5, 1, true);
      const sada = await ceka(p, (v) => v !== pre, "document.getElementById('opis').textContent");
      assert.notEqual(sada, pre, "the numbers did not follow the drag");
      pre = sada;
    }
    const izlaz = (await tekstovi(p)).izlaz;
    await mis(p, "mouseReleased", cilj.x, cilj.y, 1, false);
    const posle = await ceka(p, (v) => v.izlaz !== izlaz, `({ izlaz: document.getElementById('izlaz').textContent,
        opis: document.getElementById('opis').textContent })`);
    const redovi = posle.izlaz.trimEnd().split("\n");
    assert.equal(redovi.at(-1), pre, "the release printed other numbers than the last step showed");
    assert.equal(posle.opis, pre);
    // Read out once the handle has come to rest.
    assert.equal((await ceka(p, (v) => v.at(-1) === pre, "window.__najave")).at(-1), pre);
    od = cilj;
  }
  // Three drags of five steps each: the live region spoke three times, at each release.
  const najave = await izracunaj(p, "window.__najave");
  assert.equal(najave.length, 3, JSON.stringify(najave));
  assert.equal(najave.at(-1), (await tekstovi(p)).opis);
  // The newest line lies inside the visible part of its box.
  assert.equal(await izracunaj(p, `(() => { const o = document.getElementById('opis');
      const r = document.createRange(); r.selectNodeContents(o);
      const k = r.getBoundingClientRect(), b = o.getBoundingClientRect();
      return k.bottom <= b.bottom + 0.5 && k.top >= b.top - 0.5; })()`), true);
  assert.equal(await izracunaj(p, "document.getElementById('najava').getAttribute('aria-live')"), "polite");
  assert.equal(await izracunaj(p, "document.getElementById('opis').getAttribute('aria-live')"), null);
  assert.deepEqual(p.greske, []);
});

test("the keys: Tab selects, the arrows step on the grid of 0.1 and 1, Esc lets go, r brings the start view", async () => {
  const p = pregledac;
  p.greske.length = 0;
  await otvoriStranu(p, strana("istrazi_tacku.html?platno=1024x700"));
  const pocetna = await mirnaSlika(p);
  assert.match(await izracunaj(p, "document.getElementById('platno').getAttribute('aria-label')"),
               /^Crtež: Istražite tačku$/);
  assert.equal(await izracunaj(p, "document.getElementById('platno').tabIndex"), 0);
  await izracunaj(p, "document.getElementById('platno').focus()");
  const poslednji = async () => (await tekstovi(p)).izlaz.trimEnd().split("\n").at(-1);
  const nakon = async (...t) => {
    const bilo = (await tekstovi(p)).izlaz;
    await taster(p, ...t);
    await ceka(p, (v) => v !== bilo, "document.getElementById('izlaz').textContent");
    return poslednji();
  };
  await taster(p, "Tab", "Tab", 9);
  assert.equal(await izracunaj(p, "document.activeElement.id"), "platno", "Tab left the canvas");
  assert.match(await nakon("ArrowRight", "ArrowRight", 39), /^A\(3\.10, 3\.00\) -> A'\(/);
  assert.match(await nakon("ArrowRight", "ArrowRight", 39, 8), /^A\(4\.00, 3\.00\) -> A'\(/);
  assert.match(await nakon("ArrowDown", "ArrowDown", 40, 8), /^A\(4\.00, 2\.00\) -> A'\(/);
  await taster(p, "Escape", "Escape", 27);
  const bilo = (await tekstovi(p)).izlaz;
  await taster(p, "ArrowLeft", "ArrowLeft", 37);
  await okviri(p, 10);
  assert.equal((await tekstovi(p)).izlaz, bilo, "Esc did not let go of A");
  // After the last handle (A, then the circle's O and R), Tab goes on to the rest of the page.
  for (let i = 0; i < 4; ++i) await taster(p, "Tab", "Tab", 9);
  assert.notEqual(await izracunaj(p, "document.activeElement.id"), "platno", "Tab is caught in the canvas");
  // r: the start view again, A where the keys left it.
  await izracunaj(p, "document.getElementById('platno').focus()");
  await prevuci(p, { dugme: 1, x0: 100, y0: 600, x1: 300, y1: 560, koraka: 10 });
  await taster(p, "r", "KeyR", 82);
  const s = await mirnaSlika(p);
  const a = gdeSeCrta(0, 0, 10, 4, 2);
  const rucke = kvadrati(s, PALETA.magenta, 8);
  assert.ok(rucke.some(([x, y]) => Math.hypot(x - a.x, y - a.y) < 2),
            `A after the keys at ${JSON.stringify(rucke)}, not at ${a.x}, ${a.y}`);
  assert.deepEqual(boja(s, 512, 350), boja(pocetna, 512, 350));
  assert.deepEqual(p.greske, []);
});

test("a press 8 pixels from a handle's exact place grabs it, 8.5 pixels off does not", async () => {
  const p = pregledac;
  // 8 as far as the page's pointer can say it: the browser hands positions over in single
  // precision, a ten-thousandth of a pixel here.
  for (const [dx, dy, hvata] of [[7.9999, 0, true], [8.5, 0, false], [0, -7.9999, true],
                                 [0, 8.5, false], [-5.6568, 5.6568, true], [-6.02, 6.02, false]]) {
    p.greske.length = 0;
    await otvoriStranu(p, strana("istrazi_tacku.html?platno=1024x700"));
    const a = gdeSeCrta(0, 0, 10, 3, 3);
    const cilj = gdeSeCrta(0, 0, 10, 2, -1);
    const bilo = (await tekstovi(p)).izlaz;
    await mis(p, "mouseMoved", a.x + dx, a.y + dy);
    await mis(p, "mousePressed", a.x + dx, a.y + dy, 1, true);
    await mis(p, "mouseMoved", cilj.x, cilj.y, 1, true);
    await mis(p, "mouseReleased", cilj.x, cilj.y, 1, false);
    const izlaz = hvata ? await ceka(p, (v) => v !== bilo, "document.getElementById('izlaz').textContent")
                        : (await okviri(p, 10), (await tekstovi(p)).izlaz);
    assert.equal(izlaz !== bilo, hvata, `a press ${Math.hypot(dx, dy)} pixels off: ${izlaz.slice(bilo.length)}`);
    if (hvata) assert.match(izlaz.slice(bilo.length), /^A\(2\.\d\d, -1\.\d\d\) -> A'/);
    assert.deepEqual(p.greske, []);
  }
});

test("the address gives the positions and keeps them; the link and the saved picture", async () => {
  const p = pregledac;
  p.greske.length = 0;
  // The teacher's example: the native program's first frame with the same arguments.
  await otvoriStranu(p, strana("istrazi_krug.html?platno=1024x700&C=4,4&T=1,7"));
  ocekujIstuSliku(await mirnaSlika(p), procitajPpm(join(REFERENCA, "istrazi_krug-argumenti.ppm")),
                  "C=4,4 T=1,7");
  assert.match((await tekstovi(p)).opis, /^krug sa centrom C\(4\.00, 4\.00\) kroz T\(1\.00, 7\.00\)/);

  // A bad query: one sentence, and the start positions.
  await otvoriStranu(p, strana("istrazi_krug.html?platno=1024x700&X=1,2"));
  assert.match(await izracunaj(p, "document.getElementById('poruka').textContent"),
               /^Adresa ne važi \(deo adrese 'X=1,2': nema tacke X; adresa prima C=x,y T=x,y O=x,y R=x,y \(brojevi do 1000000 po apsolutnoj vrednosti\), POGLED=\.\.\. \(kako ga Veza zapisuje\), jezik i platno\), pa je prikazan početni položaj\.$/);
  assert.match((await tekstovi(p)).opis, /^krug sa centrom C\(8\.00, 8\.00\) kroz T\(11\.00, 8\.00\)/);
  assert.equal(await izracunaj(p, "document.getElementById('platno').hidden"), false);
  // A command line's option in the address: said in the page's terms, not GLUT's.
  await otvoriStranu(p, strana("istrazi_krug.html?platno=1024x700&C=4,4&-display"));
  const poruka = await izracunaj(p, "document.getElementById('poruka').textContent");
  assert.match(poruka, /^Adresa ne važi \(-display je deo komandne linije, a ne adrese; adresa prima položaje IME=x,y/);
  assert.doesNotMatch(poruka, /GLUT/);
  assert.match((await tekstovi(p)).opis, /^krug sa centrom C\(8\.00, 8\.00\)/);
  // The page's own words on every kind of page: its handles, or that it has none; never the
  // command line's options.
  for (const [upit, reci] of [["tacka_u_krugu.html?A=1,2", /nema tačaka koje se zadaju/],
                              ["fojerbah.html?D=1,2", /adresa prima A=x,y B=x,y C=x,y /],
                              ["vezbe_inverzije.html?seme=1&Z=0,0", /adresa prima A'=x,y /]]) {
    await otvoriStranu(p, strana(upit));
    const poruka = await izracunaj(p, "document.getElementById('poruka').textContent");
    assert.match(poruka, reci, upit);
    assert.doesNotMatch(poruka, /GLUT|-display|argument/, upit);
  }
  assert.deepEqual(p.greske, []);

  // A drag: the address holds the new position, and opening it shows the same picture. (A stays
  // inside the circle of inversion, so the camera, fitted to the start, is the same.)
  await otvoriStranu(p, strana("istrazi_tacku.html?platno=1024x700"));
  const a = gdeSeCrta(0, 0, 10, 3, 3), cilj = gdeSeCrta(0, 0, 10, -2, 1);
  await prevuci(p, { dugme: 1, x0: a.x, y0: a.y, x1: cilj.x, y1: cilj.y, koraka: 10 });
  const adresa = await ceka(p, (v) => v.includes("A="), "location.search");
  assert.match(adresa, /^\?platno=1024x700&A=-?[\d.e-]+,-?[\d.e-]+&O=0,0&R=5,0&POGLED=1024,700,0,0,10(,-?[\d.e+-]+){16}$/);
  assert.equal(await izracunaj(p, "document.getElementById('veza').getAttribute('href')"),
               `/istrazi_tacku.html${adresa}`);
  const posle = await mirnaSlika(p);
  const opis = (await tekstovi(p)).opis;
  await otvoriStranu(p, strana(`istrazi_tacku.html${adresa}`));
  assert.equal((await tekstovi(p)).opis, opis);
  assert.equal(Buffer.compare(Buffer.from((await mirnaSlika(p)).pikseli), Buffer.from(posle.pikseli)), 0,
               "the address did not bring the same picture back");

  // The picture saved: the canvas's own pixels as a PNG.
  const folder = mkdtempSync(join(tmpdir(), "preuzeto-"));
  try {
    await p.posalji("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: folder });
    const kadrovi = await slikajPlatno(p);
    await izracunaj(p, "document.getElementById('sacuvaj').click()");
    const fajl = join(folder, "istrazi_tacku.png");
    const sacuvana = procitajPng(await preuzeto(fajl, (b) => b.length > 12 && b.toString("latin1", b.length - 8, b.length - 4) === "IEND"));
    assert.equal(sacuvana.sirina, 1024);
    assert.equal(sacuvana.visina, 700);
    assert.equal(Buffer.compare(Buffer.from(sacuvana.pikseli), Buffer.from(kadrovi.pikseli)), 0,
                 "the saved picture is not what the canvas shows");
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }

  // As SVG: the same file the window's key s writes for the same position and view, but for
  // what the last digits of sines may differ by.
  {
    await otvoriStranu(p, strana("istrazi_pravu.html?platno=1024x700&P=0.0001,5&Q=0.0001,-5"));
    const folder = mkdtempSync(join(tmpdir(), "svg-"));
    try {
      await p.posalji("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: folder });
      await izracunaj(p, "document.getElementById('sacuvajSvg').click()");
      const fajl = join(folder, "istrazi_pravu.svg");
      const web = (await preuzeto(fajl, (b) => b.toString().endsWith("</svg>\n")))
        .toString();
      const nativno = readFileSync(join(REFERENCA, "istrazi_pravu.svg"), "utf8");
      const delovi = (t) => t.split(/(-?\d+(?:\.\d+)?(?:e[+-]?\d+)?)/);
      const a = delovi(web), b = delovi(nativno);
      assert.equal(a.length, b.length, "the SVG of the page is not the window's");
      for (let i = 0; i < a.length; ++i) {
        if (i % 2 === 0) assert.equal(a[i], b[i], `the SVG of the page differs at ${a.slice(i - 3, i + 3).join("")}`);
        else assert.ok(Math.abs(+a[i] - +b[i]) <= 1e-6 * Math.max(1, Math.abs(+b[i])), `${a[i]} against ${b[i]}`);
      }
      assert.match(web, /^<\?xml version="1.0" encoding="UTF-8"\?>\n<svg xmlns="http:\/\/www.w3.org\/2000\/svg" width="180.00mm" height="123.05mm" viewBox="0 0 1024 700"/);
      // Well-formed, and drawn by the browser as the canvas draws it: the circle of inversion
      // where the canvas has it, within a pixel.
      const u = await izracunaj(p, `new Promise((gotovo) => {
        const svg = ${JSON.stringify(web)};
        const greska = new DOMParser().parseFromString(svg, "image/svg+xml").querySelector("parsererror");
        const slika = new Image();
        slika.onload = () => {
          const c = document.createElement("canvas");
          c.width = 1024; c.height = 700;
          const g = c.getContext("2d");
          g.drawImage(slika, 0, 0, 1024, 700);  // its size is in millimetres, its pixels these
          gotovo({ greska: greska && greska.textContent, png: c.toDataURL("image/png") });
        };
        slika.onerror = () => gotovo({ greska: "the browser did not draw it" });
        slika.src = "data:image/svg+xml;base64," + btoa(unescape(encodeURIComponent(svg)));
      })`);
      assert.equal(u.greska, null);
      const nacrtano = procitajPng(Buffer.from(u.png.slice(u.png.indexOf(",") + 1), "base64"));
      const k = krugBoje(nacrtano, PALETA.plava), kp = krugBoje(await mirnaSlika(p), PALETA.plava);
      assert.ok(Math.hypot(k.x - kp.x, k.y - kp.y) <= 1 && Math.abs(k.r - kp.r) <= 1,
                `the SVG's circle ${JSON.stringify(k)}, the canvas's ${JSON.stringify(kp)}`);
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
  }
  assert.deepEqual(p.greske, []);
});

test("a position off its handle's range is refused; a far one is in view and can be taken", async () => {
  const p = pregledac;
  p.greske.length = 0;
  for (const [upit, razlog] of [["stajnerov_lanac.html?S=0,0", /van opsega \(dalje od 0\.01\): S lezi na krugu centara lanca/],
                                ["papusov_lanac.html?C=5,3", /van opsega.*C lezi na duzi AB/],
                                ["istrazi_tacku.html?A=0x10,1", /'0x10' nije broj/]]) {
    await otvoriStranu(p, strana(`${upit}&platno=1024x700`));
    const poruka = await izracunaj(p, "document.getElementById('poruka').textContent");
    assert.match(poruka, /^Adresa ne važi \(deo adrese '/, upit);
    assert.match(poruka, razlog, upit);
    assert.match(poruka, /\), pa je prikazan početni položaj\.$/, upit);
  }
  assert.match((await tekstovi(p)).opis, /^A\(3\.00, 3\.00\)/);
  // A = (996, 0): the box (-5, -5)..(996, 5) puts the camera 1001 away, beyond the fixed far
  // plane; the circle of inversion and A are drawn, and A is taken where it is drawn.
  await otvoriStranu(p, strana("istrazi_tacku.html?platno=1024x700&A=996,0"));
  const s = await mirnaSlika(p);
  const a = gdeSeCrta(495.5, 0, 1001, 996, 0), o = gdeSeCrta(495.5, 0, 1001, 0, 0);
  const rucke = kvadrati(s, PALETA.magenta, 8);
  assert.ok(rucke.some(([x, y]) => Math.hypot(x - a.x, y - a.y) < 2), "A is not where the view draws it");
  // The circle of inversion, 3 pixels across here, lies under its handles O and R.
  assert.ok(blizuBoje(boja(s, Math.round(o.x), Math.round(o.y)), PALETA.magenta), "no handle O");
  const cilj = gdeSeCrta(495.5, 0, 1001, 500, 200);
  await prevuci(p, { dugme: 1, x0: a.x, y0: a.y, x1: cilj.x, y1: cilj.y, koraka: 10 });
  assert.match(await ceka(p, (v) => !v.startsWith("A(996.00"), "document.getElementById('opis').textContent"),
               /^A\((49\d|50\d)\.\d\d, (19\d|20\d)\.\d\d\) -> A'/);
  assert.deepEqual(p.greske, []);
});

test("the circle of inversion from the address, and the numbers that name it", async () => {
  const p = pregledac;
  p.greske.length = 0;
  await otvoriStranu(p, strana("istrazi_tacku.html?platno=1024x700&O=1,0&R=3"));
  assert.equal((await tekstovi(p)).opis,
               "A(3.00, 3.00) -> A'(2.38, 2.08); krug inverzije O(1.00, 0.00), r = 3.00");
  // The same picture as the native program with the same arguments, its camera at (1, 0), 6 away.
  const s = await mirnaSlika(p);
  const a = gdeSeCrta(1, 0, 6, 1 + 18 / 13, 27 / 13);
  assert.ok(kvadrati(s, PALETA.crvena, 4).some(([x, y]) => Math.hypot(x - a.x, y - a.y) < 2), "A'");
  await otvoriStranu(p, strana("istrazi_tacku.html?platno=1024x700&O=1,0&R=0"));
  assert.match(await izracunaj(p, "document.getElementById('poruka').textContent"),
               /deo adrese 'R=0': poluprecnik kruga inverzije mora biti veci od 5e-05/);
  assert.deepEqual(p.greske, []);
});

test("the address is read as a command line, and follows fast keys a few times a second", async () => {
  const p = pregledac;
  p.greske.length = 0;
  // A "+" is a plus, as natively; a second platno is refused like a second handle.
  await otvoriStranu(p, strana("istrazi_tacku.html?platno=1024x700&A=+5,+0.5"));
  assert.match((await tekstovi(p)).opis, /^A\(5\.00, 0\.50\) -> A'/);
  assert.equal(await izracunaj(p, "document.getElementById('poruka').hidden"), true);
  await otvoriStranu(p, strana("istrazi_tacku.html?platno=1024x700&platno=800x600"));
  assert.match(await izracunaj(p, "document.getElementById('poruka').textContent"),
               /^Veličina platna je u adresi zadata 2 puta/);
  // 100 quick steps: the address is changed a few times a second, and ends at the last step.
  await otvoriStranu(p, strana("istrazi_tacku.html?platno=1024x700"));
  await izracunaj(p, `window.__zamene = 0;
    const zameni = history.replaceState.bind(history);
    history.replaceState = (...a) => { ++window.__zamene; return zameni(...a); }`);
  await izracunaj(p, "document.getElementById('platno').focus()");
  await taster(p, "Tab", "Tab", 9);
  const pocetak = Date.now();
  for (let i = 0; i < 100; ++i) await taster(p, "ArrowRight", "ArrowRight", 39);
  assert.match(await ceka(p, (v) => v.includes("A=13,3"), "location.search"),
               /^\?platno=1024x700&A=13,3&O=0,0&R=5,0&POGLED=1024,700,/);
  const trajanje = Date.now() - pocetak;
  const zamene = await izracunaj(p, "window.__zamene");
  assert.ok(zamene <= trajanje / 250 + 2, `${zamene} changes of the address in ${trajanje} ms`);
  assert.match((await tekstovi(p)).opis, /^A\(13\.00, 3\.00\)/);
  assert.deepEqual(p.greske, []);
});

test("a demonstration that moves draws while it moves, and not once Space has stopped it", async () => {
  const p = pregledac;
  p.greske.length = 0;
  for (const ime of ["poselje_lipkin", "stajnerov_lanac"]) {
    await otvoriStranu(p, strana(`${ime}.html?platno=1024x700`));
    await izracunaj(p, "document.getElementById('platno').focus()");
    const a = await izracunaj(p, "window.__slika");
    await okviri(p, 60);
    const b = await izracunaj(p, "window.__slika");
    assert.ok(b - a >= 10, `${ime}: ${b - a} frames in 60 of the browser's`);
    await taster(p, " ", "Space", 32);
    await okviri(p, 3);  // the frame of the last step, asked for before the stop
    const c = await izracunaj(p, "window.__slika");
    await okviri(p, 90);
    assert.equal(await izracunaj(p, "window.__slika"), c, `${ime} drew after Space`);
    if (ime === "poselje_lipkin") {
      // Stopped, the address holds the way Q went, and opening it draws the same picture.
      const adresa = await ceka(p, (v) => v.includes("TRAG=") && v.includes("KRECE=0"), "location.search");
      const stala = await mirnaSlika(p);
      await otvoriStranu(p, strana(`${ime}.html${adresa}`));
      assert.equal(Buffer.compare(Buffer.from((await mirnaSlika(p)).pikseli), Buffer.from(stala.pikseli)), 0,
                   `${adresa} did not bring Q's trace back`);
      await izracunaj(p, "document.getElementById('platno').focus()");
    }
    await taster(p, " ", "Space", 32);
    assert.ok((await posleSlike(p, c)) > c, `${ime}: Space did not start it again`);
  }
  // Steiner's + and -, as natively.
  await otvoriStranu(p, strana("stajnerov_lanac.html?platno=1024x700&S=7,2"));
  await izracunaj(p, "document.getElementById('platno').focus()");
  await taster(p, "+", "Equal", 187, 8);
  assert.match(await ceka(p, (v) => v.startsWith("7"), "document.getElementById('opis').textContent"),
               /^7 krugova, prvi u S\(7\.00, 2\.09\): poslednji dodiruje prvi, razmak 0\.00/);
  await taster(p, "-", "Minus", 189);
  await taster(p, "-", "Minus", 189);
  assert.match(await ceka(p, (v) => v.startsWith("5"), "document.getElementById('opis').textContent"),
               /^5 krugova/);
  assert.deepEqual(p.greske, []);
});

// Every red pixel of the picture is the image of a point of the segments given (scene
// coordinates), as far as a pixel magnified there goes, away from the named red points; there
// are red pixels. The start view of a camera at (0, 0, 10).
function ocekujSlikuCrteza(s, duzi, imena, sta) {
  const piksel = (20 * Math.tan(Math.PI / 6)) / 700;
  let crvenih = 0;
  for (let y = 0; y < s.visina; ++y)
    for (let x = 0; x < s.sirina; ++x) {
      const c = boja(s, x, y);
      if (c[0] !== 255 || c[1] !== 0 || c[2] !== 0) continue;
      if (imena.some(([ix, iy]) => Math.abs(x - ix) <= 45 && Math.abs(y - iy) <= 35)) continue;
      ++crvenih;
      const sx = (x + 0.5 - 512) * piksel, sy = (349.5 - y) * piksel, d2 = sx * sx + sy * sy;
      if (d2 === 0) continue;
      const wx = (25 * sx) / d2, wy = (25 * sy) / d2;
      let najblize = Infinity;
      for (const [ax, ay, bx, by] of duzi) {
        const dx = bx - ax, dy = by - ay;
        const t = Math.min(1, Math.max(0, ((wx - ax) * dx + (wy - ay) * dy) / (dx * dx + dy * dy)));
        najblize = Math.min(najblize, Math.hypot(wx - ax - t * dx, wy - ay - t * dy));
      }
      assert.ok((najblize * d2) / 25 <= 3 * piksel, `${sta}: a red pixel at ${x},${y} is the image of nothing drawn`);
    }
  assert.ok(crvenih > 100, `${sta}: ${crvenih} red pixels`);
}

test("a stroke drawn by the mouse and by a finger, its image red as it is drawn; the buttons undo and clear", async () => {
  const p = pregledac;
  p.greske.length = 0;
  await otvoriStranu(p, strana("istrazi_crtez.html?platno=1024x700&OBLIK=0"));
  const opis = () => izracunaj(p, "document.getElementById('opis').textContent");
  const dugme = (ime) => izracunaj(p, `[...document.querySelectorAll('button')]
    .find((b) => b.textContent === ${JSON.stringify(ime)}).click()`);
  await dugme("Crtanje");
  assert.equal(await ceka(p, (v) => v.includes("ukljuceno"), "document.getElementById('opis').textContent"),
               "crtanje (d): ukljuceno; potezi: 0");
  // The mouse along y = 0.3, past O, as natively.
  const a = gdeSeCrta(0, 0, 10, -6, 0.3), b = gdeSeCrta(0, 0, 10, 6, 0.3);
  await prevuci(p, { dugme: 1, x0: Math.floor(a.x), y0: Math.floor(a.y), x1: Math.floor(b.x), y1: Math.floor(b.y), koraka: 60 });
  assert.match(await ceka(p, (v) => v.includes("potezi: 1"), "document.getElementById('opis').textContent"), /potezi: 1$/);
  const red = (349.5 - Math.floor(a.y)) * (20 * Math.tan(Math.PI / 6)) / 700;
  const mis_ = [-6, red, 6, red];
  ocekujSlikuCrteza(await mirnaSlika(p), [mis_], [], "the mouse's stroke");
  // A finger, along y = -2.
  await postaviUredjaj(p, { ...LAPTOP, mobile: true });
  await okviri(p, 3);
  const c = gdeSeCrta(0, 0, 10, -7, -2), d = gdeSeCrta(0, 0, 10, 7, -2);
  await gest(p, [[c.x, c.y]], [[d.x, d.y]], 40);
  assert.match(await ceka(p, (v) => v.includes("potezi: 2"), "document.getElementById('opis').textContent"), /potezi: 2$/);
  ocekujSlikuCrteza(await mirnaSlika(p), [mis_, [-7, -2, 7, -2]], [], "the finger's stroke");
  await postaviUredjaj(p, LAPTOP);
  await dugme("Poništi potez");
  assert.match(await ceka(p, (v) => v.includes("potezi: 1"), "document.getElementById('opis').textContent"), /potezi: 1$/);
  ocekujSlikuCrteza(await mirnaSlika(p), [mis_], [], "after undo");
  await dugme("Obriši sve");
  assert.match(await ceka(p, (v) => v.includes("potezi: 0"), "document.getElementById('opis').textContent"), /potezi: 0$/);
  const s = await mirnaSlika(p);
  assert.equal(brojBoja(s).crvena, 0, "an image is left after Obriši sve");
  assert.match(await opis(), /^crtanje \(d\): ukljuceno; potezi: 0$/);
  // The segment dragged by A onto O: its image from B' out of the canvas, B' named beside it.
  await otvoriStranu(p, strana("istrazi_crtez.html?platno=1024x700&A=2,4&B=5,1"));
  const pa = gdeSeCrta(0, 0, 10, 2, 4), po = gdeSeCrta(0, 0, 10, 0, 0), pb = gdeSeCrta(0, 0, 10, 25 * 5 / 26, 25 / 26);
  await prevuci(p, { dugme: 1, x0: Math.round(pa.x), y0: Math.round(pa.y), x1: Math.round(po.x), y1: Math.round(po.y), koraka: 20 });
  assert.match(await ceka(p, (v) => v.includes("centar"), "document.getElementById('opis').textContent"),
               /A je centar kruga, nema slike/);
  ocekujSlikuCrteza(await mirnaSlika(p), [[0, 0, 5, 1]], [[pb.x, pb.y]], "A on O");
  assert.deepEqual(p.greske, []);
});

test("a construction opens at the step its address gives; the buttons step, the address and the live region follow", async () => {
  const p = pregledac;
  p.greske.length = 0;
  await otvoriStranu(p, strana("konstrukcija_tacke.html?platno=1024x700&A=7,2&KORAK=3"));
  const stanje = () => izracunaj(p, `({ opis: document.getElementById('opis').textContent,
    najava: document.getElementById('najava').textContent, adresa: location.search })`);
  assert.match((await stanje()).opis, /^korak 3 od 4: On sece krug inverzije u T1 i T2/);
  const treci = await mirnaSlika(p);
  const dugme = (ime) => izracunaj(p, `[...document.querySelectorAll('button')]
    .find((b) => b.textContent === ${JSON.stringify(ime)}).click()`);
  await dugme("Sledeći korak");
  const s = await ceka(p, (v) => v.opis.startsWith("korak 4"), `({ opis: document.getElementById('opis').textContent,
    najava: document.getElementById('najava').textContent, adresa: location.search })`);
  assert.match(s.opis, /^korak 4 od 4: Tetiva T1T2 sece OA u A'.*A'\(3\.30, 0\.94\)/);
  assert.equal(await ceka(p, (v) => v === s.opis, "document.getElementById('najava').textContent"), s.opis,
               "the live region reads the new step");
  // The address follows at most a few times a second.
  assert.match(await ceka(p, (v) => /KORAK=4/.test(v), "location.search"), /KORAK=4/);
  await dugme("Prethodni korak");
  await ceka(p, (v) => v.startsWith("korak 3"), "document.getElementById('opis').textContent");
  const opet = await mirnaSlika(p);
  assert.equal(Buffer.compare(Buffer.from(opet.pikseli), Buffer.from(treci.pikseli)), 0, "step 3 again differs");
  await dugme("Prvi korak");
  assert.match(await ceka(p, (v) => v.startsWith("korak 1"), "document.getElementById('opis').textContent"),
               /^korak 1 od 4: Poluprava iz centra O kroz A/);
  assert.deepEqual(p.greske, []);
});
