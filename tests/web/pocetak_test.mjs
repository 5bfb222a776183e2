// While the module is still on its way: the page shows its statement in the heading from its
// HTML, in the page's language, and the canvas in the page's background, never black; when the
// module comes and draws, the heading stays as it was and nothing on the page moves.
//   SAJT=SITE node --test pocetak_test.mjs

import assert from "node:assert/strict";
import test from "node:test";

import { procitajPng } from "./cdp.mjs";
import {
  POZADINA, izracunaj, okviri, otvoriPregledac, platno, pokreniServer, posleSlike, rok, pauza
} from "./strana.mjs";

const { SAJT } = process.env;
assert.ok(SAJT, "set SAJT (ctest does)");

const TELEFON = { width: 390, height: 844, deviceScaleFactor: 3, mobile: true };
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

for (const [strana, jezik] of [["fojerbah", "en"], ["ptolomej", "sr"], ["istrazi_krug", "en"]]) {
  test(`${strana} (${jezik}): the heading and a calm canvas before the module, nothing moves after`, async () => {
    const p = pregledac;
    zadrzani.length = 0;  // a page before, left with its request held
    await p.posalji("Page.navigate", { url: `${server.adresa}${strana}.html?jezik=${jezik}` });
    for (const ima = rok(); ima() && !zadrzani.length;) await pauza(20);
    assert.ok(zadrzani.length, "the page did not ask for the module");
    await okviri(p, 2);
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
