// While the module is still on its way: the page shows its statement in the heading from its
// HTML, in the page's language, and the canvas in its own background colour, never black, or,
// on the screens the site's build drew them for, the module's own first frame as a picture;
// when the module comes and draws, the heading stays as it was, nothing on the page moves, and
// on those screens not a pixel of the figure changes.
//   SAJT=SITE node --test pocetak_test.mjs

import assert from "node:assert/strict";
import test from "node:test";

import { napisiPng } from "../../web/png_paleta.mjs";
import { EKRANI } from "../../web/slike_pocetka.mjs";
import { procitajPng } from "./cdp.mjs";
import {
  POZADINA, izracunaj, okviri, otvoriPregledac, platno, pokreniServer, postaviUredjaj, posleSlike, rok, pauza
} from "./strana.mjs";

const { SAJT } = process.env;
assert.ok(SAJT, "set SAJT (ctest does)");

// A phone the site has no start pictures for.
const TELEFON = { width: 400, height: 800, deviceScaleFactor: 3, mobile: true };
const server = await pokreniServer(SAJT);
const pregledac = await otvoriPregledac(TELEFON);
test.after(async () => {
  await pregledac.zatvori();
  server.zaustavi();
});

// Every layout shift of the page, summed from its start.
await pregledac.posalji("Page.addScriptToEvaluateOnNewDocument", { source: `
  window.__pomeraj = 0;
  window.__pomereni = [];
  new PerformanceObserver((l) => { for (const e of l.getEntries()) { window.__pomeraj += e.value; for (const s of e.sources) window.__pomereni.push((s.node?.id || s.node?.nodeName || "?") + " " + JSON.stringify(s.previousRect) + " " + JSON.stringify(s.currentRect)); } })
    .observe({ type: "layout-shift", buffered: true });` });

// Each page as a first visit finds it: the module fetched, not taken from a cache.
await pregledac.posalji("Network.setBypassServiceWorker", { bypass: true });
await pregledac.posalji("Network.setCacheDisabled", { cacheDisabled: true });
// The module's wasm held back until pusti() lets it go.
const zadrzani = [];
pregledac.slusaj((metod, a) => {
  if (metod === "Fetch.requestPaused") zadrzani.push(a.requestId);
});
await pregledac.posalji("Fetch.enable", { patterns: [{ urlPattern: "*.wasm*" }] });
async function pusti() {
  while (zadrzani.length) {
    // One of a page left before may be gone with it.
    await pregledac.posalji("Fetch.continueRequest", { requestId: zadrzani.shift() })
      .catch((e) => assert.match(e.message, /Invalid InterceptionId/));
  }
}

async function kanalPlatna(p) {
  const c = await platno(p);
  const s = await p.posalji("Page.captureScreenshot", {
    format: "png", clip: { x: c.x, y: c.y, width: c.sirina, height: c.visina, scale: 1 } });
  return procitajPng(Buffer.from(s.data, "base64"));
}

// The page opened with its module held back, once it has laid itself out.
async function otvoriBezModula(p, adresa) {
  zadrzani.length = 0;  // a page before, left with its request held
  await p.posalji("Page.navigate", { url: adresa });
  for (const ima = rok(); ima() && !zadrzani.length;) await pauza(20);
  assert.ok(zadrzani.length, "the page did not ask for the module");
  // The head preloads the module: the page lays itself out after that.
  for (const ima = rok(); ima() && !(await izracunaj(p, "!!document.body?.classList.contains('rasporedjeno')"));)
    await pauza(20);
  await okviri(p, 2);
}

// A screen the site has no picture for (a link's own positions, at another size): only the
// canvas's colour.
for (const [strana, jezik, adresa] of [["fojerbah", "en", ""], ["ptolomej", "sr", ""],
                                       ["istrazi_krug", "en", "&C=7,7"]]) {
  test(`${strana} (${jezik}): the heading and a calm canvas before the module, nothing moves after`, async () => {
    const p = pregledac;
    await otvoriBezModula(p, `${server.adresa}${strana}.html?jezik=${jezik}${adresa}`);
    const pre = await izracunaj(p, "document.getElementById('tekst').textContent");
    const programi = JSON.parse(await izracunaj(p, "fetch('programi.json').then((o) => o.text())"));
    const opis = programi.find((o) => o.ime === strana);
    const izvorni = opis.tekst.replace(/\n$/, "");
    if (jezik === "sr") assert.equal(pre, izvorni);
    else assert.notEqual(pre, izvorni, "the heading is in the page's language");
    const mesto = await platno(p);
    assert.ok(mesto.sirina > 100 && mesto.visina > 100, JSON.stringify(mesto));
    // The canvas is the page's background, every pixel of it.
    const slika = await kanalPlatna(p);
    for (let i = 0; i < slika.pikseli.length; i += 3)
      assert.deepEqual([...slika.pikseli.subarray(i, i + 3)], POZADINA, `pixel ${i / 3} before the module`);

    await pusti();
    await posleSlike(p, 0);
    await okviri(p, 2);
    assert.equal(await izracunaj(p, "document.getElementById('tekst').textContent"), pre);
    assert.deepEqual(await platno(p), mesto);
    assert.equal(await izracunaj(p, "window.__pomeraj"), 0, await izracunaj(p, "window.__pomereni.join(\"\\n\")"));
    const posle = await kanalPlatna(p);
    assert.ok(posle.pikseli.some((v, i) => v !== slika.pikseli[i]), "the figure was drawn");
  });
}

// While the module comes: a bar shows its progress, and a press on the canvas is answered.
test("a press before the module has come is answered, and the bar goes with the module", async () => {
  const p = pregledac;
  await otvoriBezModula(p, `${server.adresa}istrazi_tacku.html?jezik=en`);
  assert.equal(await izracunaj(p, "document.querySelectorAll('.dolazi[role=progressbar]').length"), 1);
  const c = await platno(p);
  for (const type of ["mousePressed", "mouseReleased"])
    await p.posalji("Input.dispatchMouseEvent", { type, x: c.x + c.sirina / 2, y: c.y + c.visina / 2,
                                                  button: "left", buttons: type === "mousePressed" ? 1 : 0, clickCount: 1 });
  const rec = await izracunaj(p, "(() => { const r = document.querySelector('.dolazi-rec'); return r && !r.hidden ? r.textContent : null; })()");
  assert.match(rec ?? "", /still coming; try again/);
  assert.deepEqual(await platno(p), c, "the word moved the canvas");
  await pusti();
  await posleSlike(p, 0);
  assert.equal(await izracunaj(p, "document.querySelectorAll('.dolazi, .dolazi-rec').length"), 0);
});

// On each screen the site drew pictures for, the picture in the canvas's place is the module's
// first frame, pixel for pixel, and shows before the module has come.
for (const ekran of EKRANI) {
  test(`${ekran.width} x ${ekran.height} at ${ekran.deviceScaleFactor}: the start picture is the first frame`, async () => {
    const p = pregledac;
    await postaviUredjaj(p, ekran);
    try {
      for (const [strana, jezik] of [["istrazi_krug", "sr"], ["fojerbah", "en"]]) {
        await otvoriBezModula(p, `${server.adresa}${strana}.html?jezik=${jezik}`);
        // Drawn into the canvas, which the program has not yet cleared.
        let slika = false;
        for (const ima = rok(); ima() && !slika;) {
          slika = await izracunaj(p, "document.getElementById('platno').classList.contains('nacrtano')");
          if (!slika) await okviri(p, 1);
        }
        assert.ok(slika, `${strana}: no start picture shown`);
        assert.equal(await izracunaj(p, "window.__slika"), 0, `${strana}: the module drew`);
        await okviri(p, 2);
        const pre = await kanalPlatna(p);
        assert.ok(pre.pikseli.some((v, i) => v !== POZADINA[i % 3]), `${strana}: the picture is the background`);
        await pusti();
        await posleSlike(p, 0);
        await okviri(p, 2);
        const posle = await kanalPlatna(p);
        assert.deepEqual([posle.sirina, posle.visina], [pre.sirina, pre.visina]);
        let razlicitih = 0;
        for (let i = 0; i < pre.pikseli.length; ++i) if (pre.pikseli[i] !== posle.pikseli[i]) ++razlicitih;
        let najvise = 0;
        for (let i = 0; i < pre.pikseli.length; ++i) najvise = Math.max(najvise, Math.abs(pre.pikseli[i] - posle.pikseli[i]));
        assert.equal(razlicitih, 0, `${strana}: ${razlicitih} bytes changed at the switch, by ${najvise} at most`);
      }
    } finally {
      await postaviUredjaj(p, TELEFON);
    }
  });
}

// The pictures' PNGs, indexed at 1, 2, 4 and 8 bits and as RGB, read back as written, by this
// reader and by the browser's own decoder.
test("the start pictures' PNGs decode to the pixels written, at every depth", async () => {
  const p = pregledac;
  await p.posalji("Page.navigate", { url: `${server.adresa}index.html` });
  for (const boja of [2, 3, 16, 200, 300]) {
    const [w, h] = [37, 11];  // rows that end inside a byte
    const rgb = new Uint8Array(w * h * 3);
    for (let i = 0; i < w * h; ++i) {
      const k = (i * 7919 + (i >> 3)) % boja;
      rgb.set([(k * 37) & 255, (k * 101) & 255, k & 255], 3 * i);
    }
    const png = napisiPng(w, h, rgb);
    assert.deepEqual(procitajPng(png).pikseli, rgb, `${boja} colours, read here`);
    const uPregledacu = await izracunaj(p, `(async () => {
      const b = await createImageBitmap(new Blob([Uint8Array.from(atob("${png.toString("base64")}"), (c) => c.charCodeAt(0))],
        { type: "image/png" }), { colorSpaceConversion: "none", premultiplyAlpha: "none" });
      const c = new OffscreenCanvas(b.width, b.height).getContext("2d");
      c.drawImage(b, 0, 0);
      const d = c.getImageData(0, 0, b.width, b.height).data;
      return Array.from(d.filter((_, i) => i % 4 !== 3));
    })()`);
    assert.deepEqual(uPregledacu, Array.from(rgb), `${boja} colours, read by the browser`);
  }
});
