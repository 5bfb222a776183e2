// The site without a network: after a visit to the index alone, the service worker has kept
// the whole site, so that with the network gone every page opens and draws its start picture,
// the same as online, and says that it runs offline; a new build of the site replaces the kept
// one on the next visit, waits through a drag, and on a page with a student's work is only
// offered, never taken by itself. Served from a copy of SAJT, which the tests build anew.

import assert from "node:assert/strict";
import { cpSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import test from "node:test";
import { fileURLToPath } from "node:url";

import {
  ceka, izracunaj, LAPTOP, mirnaSlika, mis, napraviSajt, okviri, otvoriPregledac, otvoriStranu, pauza, platno,
  pokreniServer, postaviUredjaj, rok, taster
} from "./strana.mjs";

const SAJT = process.env.SAJT;
assert.ok(SAJT, "set SAJT (ctest does)");
const izvor = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
const opisi = JSON.parse(readFileSync(join(SAJT, "programi.json"), "utf8"));

const folder = mkdtempSync(join(tmpdir(), "sajt-"));
const sajt = join(folder, "site");
cpSync(SAJT, sajt, { recursive: true });
const server = await pokreniServer(sajt);
const naMrezi = await otvoriPregledac();
const bezMreze = await otvoriPregledac();
test.after(async () => {
  await naMrezi.zatvori();
  await bezMreze.zatvori();
  server.zaustavi();
  rmSync(folder, { recursive: true, force: true });
});

// Still, and the same at every visit (an exercise's seed).
const adresa = (o) => `${server.adresa}${o.ime}.html?platno=1024x700${o.mirno ? "&" + o.mirno.replaceAll(" ", "&") : ""}`;
const isto = (a, b) => Buffer.compare(Buffer.from(a.pikseli), Buffer.from(b.pikseli)) === 0;

async function mreza(p, ima) {
  await p.posalji("Network.emulateNetworkConditions",
                  { offline: !ima, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
}

// What the service worker keeps: the names of its caches and how many files each holds.
async function kes(p) {
  return izracunaj(p, `caches.keys().then((imena) => Promise.all(imena.map((i) =>
      caches.open(i).then((k) => k.keys()).then((r) => [i, r.length]))))`);
}

// The worker in charge of the page, and its cache filled.
async function sacuvano(p) {
  for (const ima = rok(); ima();) {
    const [vodi, k] = [await izracunaj(p, "!!navigator.serviceWorker.controller"), await kes(p)];
    if (vodi && k.length === 1) return k[0];
    await okviri(p, 2);
  }
  assert.fail(`the site was not kept: ${JSON.stringify(await kes(bezMreze))}`);
}

test("after the index alone, every page opens offline, draws as online, and says it is offline", async () => {
  const slike = {};
  for (const o of opisi) {
    await otvoriStranu(naMrezi, adresa(o));
    slike[o.ime] = await mirnaSlika(naMrezi);
  }
  assert.deepEqual(naMrezi.greske, []);
  // The worker that a program's page started kept the module the page had just downloaded:
  // from the browser's cache, not asked for again.
  await sacuvano(naMrezi);
  const modul = server.zahtevi.filter((z) => /^\/inverzija\.[0-9a-f]{12}\.(js|wasm)$/.test(z));
  assert.equal(modul.length, 2, JSON.stringify(modul));

  const p = bezMreze;
  // Offline before any visit, nothing opens: the network's emulation holds.
  await mreza(p, false);
  await p.posalji("Page.navigate", { url: server.adresa });
  let stranica = "";
  for (const ima = rok(); ima() && stranica !== "neterror";) {
    await pauza(25);
    stranica = await izracunaj(p, "document.body?.className ?? ''").catch(() => "");
  }
  assert.equal(stranica, "neterror", "offline before a visit");
  await mreza(p, true);

  await otvoriStranu(p, server.adresa);
  const [ime, broj] = await sacuvano(p);
  assert.match(ime, /^inverzija-[0-9a-f]{16}$/);
  const datoteke = JSON.parse(/var DATOTEKE = (\[.*\]);/.exec(readFileSync(join(sajt, "posrednik.js"), "utf8"))[1]);
  assert.equal(broj, datoteke.length);
  assert.equal(await izracunaj(p, "document.getElementById('mreza').hidden"), true, "offline said while online");

  await mreza(p, false);
  try {
    await otvoriStranu(p, server.adresa);
    assert.equal(await izracunaj(p, "document.querySelectorAll('li img').length"), opisi.length);
    // Each picture as it comes into view, from the kept copy.
    assert.equal(await izracunaj(p, `(async () => {
      for (const slika of document.querySelectorAll('li img')) {
        slika.scrollIntoView();
        for (let i = 0; i < 600 && !slika.complete; ++i) await new Promise((u) => setTimeout(u, 50));
      }
      return [...document.querySelectorAll('li img')].every((i) => i.naturalWidth === 1024);
    })()`), true, "the index's pictures offline");
    for (const o of opisi) {
      await otvoriStranu(p, adresa(o));
      assert.ok(isto(await mirnaSlika(p), slike[o.ime]), `${o.ime}: offline it draws another picture`);
      assert.equal(await izracunaj(p, "document.getElementById('mreza').hidden"), false, `${o.ime}: offline not said`);
      assert.match(await izracunaj(p, "document.getElementById('mreza').textContent"), /^Bez mreže/);
    }
    // The line has its room on a full phone screen too: nothing scrolls.
    await postaviUredjaj(p, { width: 320, height: 568, deviceScaleFactor: 2, mobile: true });
    await otvoriStranu(p, `${server.adresa}krive_inverzije.html?jezik=sr`);
    await mirnaSlika(p);
    assert.deepEqual(await izracunaj(p, `[document.getElementById('mreza').hidden,
        document.documentElement.scrollHeight <= innerHeight]`), [false, true], "offline on a phone");
    // And when the network goes while the page is open, and comes back: on a phone on its side,
    // where the column beside the canvas is full.
    await postaviUredjaj(p, { width: 640, height: 360, deviceScaleFactor: 2, mobile: true });
    await mreza(p, true);
    await otvoriStranu(p, `${server.adresa}krive_inverzije.html?jezik=sr`);
    await mirnaSlika(p);
    for (const ima of [false, true]) {
      await mreza(p, ima);
      assert.deepEqual(await ceka(p, (v) => v[0] === ima && v[1], `[document.getElementById('mreza').hidden,
          document.documentElement.scrollHeight <= innerHeight]`), [ima, true],
                       ima ? "back online on a phone" : "offline in the middle of a lesson on a phone");
    }
    await postaviUredjaj(p, LAPTOP);
  } finally {
    await mreza(p, true);
  }
  assert.deepEqual(p.greske, []);
});

test("a new build replaces the kept site on the next visit", async () => {
  const p = bezMreze;
  await otvoriStranu(p, `${server.adresa}tacka_u_krugu.html`);
  const [staro] = await sacuvano(p);
  // The site built again from sources whose page template has one line more.
  await gradiSajt("novo");

  await p.posalji("Page.navigate", { url: `${server.adresa}tacka_u_krugu.html` });
  assert.ok(await stize(p, "!!document.getElementById('novo')"), "the page of the new build did not come");
  const [ime] = await sacuvano(p);
  assert.notEqual(ime, staro, "the cache kept its version");
  assert.deepEqual(p.greske, []);
});

// Whether the page comes to what the expression finds, across a navigation (while the page
// loads, an evaluation may fail).
async function stize(p, izraz) {
  for (const ima = rok(); ima();) {
    await pauza(25);
    if (await izracunaj(p, izraz).catch(() => false)) return true;
  }
  return false;
}

// The site built again from this test's sources, a line marking the build in the pages.
function gradiSajt(oznaka) {
  return napraviSajt({ izvor, folder, sajt, modul: join(SAJT, "..", "modul_sajta"), oznaka });
}

test("an update that comes in the middle of a drag waits: the drag ends, the next page is the new build", async () => {
  const p = bezMreze;
  p.greske.length = 0;
  await otvoriStranu(p, `${server.adresa}istrazi_tacku.html?platno=1024x700`);
  const [staro] = await sacuvano(p);
  await izracunaj(p, "window.__ovaStrana = true");
  const c = await platno(p);
  await mis(p, "mouseMoved", 100, 600, 0, false, c);
  await mis(p, "mousePressed", 100, 600, 1, true, c);
  for (let i = 1; i <= 10; ++i) await mis(p, "mouseMoved", 100 + 10 * i, 600 - 4 * i, 1, true, c);
  // The new build, found while the button is held, and ready.
  await gradiSajt("trecaGradnja");
  await izracunaj(p, "navigator.serviceWorker.getRegistration().then((r) => r.update())");
  for (const ima = rok(); ima();) {
    if (await izracunaj(p, "navigator.serviceWorker.getRegistration().then((r) => !!r.waiting)")) break;
    await pauza(50);
  }
  assert.ok(await izracunaj(p, "navigator.serviceWorker.getRegistration().then((r) => !!r.waiting)"), "no new build waits");
  for (let i = 11; i <= 20; ++i) await mis(p, "mouseMoved", 100 + 10 * i, 600 - 4 * i, 1, true, c);
  await mis(p, "mouseReleased", 300, 520, 1, false, c);
  await okviri(p, 30);
  // The same page, the drag's view in its address, the new build offered.
  assert.equal(await izracunaj(p, "window.__ovaStrana === true && !document.getElementById('trecaGradnja')"), true,
               "the page was replaced during the drag");
  assert.match(await ceka(p, (v) => v.includes("POGLED="), "location.search"), /POGLED=/);
  assert.match(await ceka(p, (v) => v.length > 0, "document.querySelector('.nova-gradnja')?.textContent ?? ''"),
               /nova verzija/);
  // The next page, by the site's link: the new build.
  await izracunaj(p, "document.getElementById('sviZadaci').click()");
  assert.ok(await stize(p, "!!document.getElementById('trecaGradnja') && !!document.querySelector('.indeks')"),
            "the next page is not the new build");
  const [ime] = await sacuvano(p);
  assert.notEqual(ime, staro);
  assert.deepEqual(p.greske, []);
});

// The exercise's words, and three rounds checked and gone past from its canvas: round 4.
const runda = "document.getElementById('opis').textContent";
async function doRunde4(p) {
  await izracunaj(p, "document.getElementById('platno').focus()");
  for (let i = 0; i < 3; ++i) {
    await taster(p, "Enter", "Enter", 13);
    await taster(p, " ", "Space", 32);
  }
  assert.match(await ceka(p, (t) => /^Runda 4 od 10/.test(t), runda), /^Runda 4 od 10/);
}

// Its own browser: the page's time is made to run two minutes at once.
test("an exercise at round 4 keeps its work while an update waits: offered, nothing taken in two idle minutes but at a press", async () => {
  const p = await otvoriPregledac();
  try {
    await otvoriStranu(p, `${server.adresa}vezbe_inverzije.html?platno=1024x700&seme=5&nivo=1`);
    await sacuvano(p);
    await doRunde4(p);
    await izracunaj(p, "window.__ovaStrana = true");
    await gradiSajt("cetvrta");
    await izracunaj(p, "navigator.serviceWorker.getRegistration().then((r) => r.update())");
    assert.match(await ceka(p, (v) => v.length > 0, "document.querySelector('.nova-gradnja')?.textContent ?? ''"),
                 /nova verzija/);
    // What the page asks of the waiting worker: "preuzmi" is its taking over.
    await izracunaj(p, `window.__trazeno = [];
      const posalji = ServiceWorker.prototype.postMessage;
      ServiceWorker.prototype.postMessage = function(m) { window.__trazeno.push(m); return posalji.apply(this, arguments); };
      0`);
    // Two minutes of the page's own time, nothing done.
    const isteklo = new Promise((u) => p.slusaj((m) => { if (m === "Emulation.virtualTimeBudgetExpired") u(); }));
    await p.posalji("Emulation.setVirtualTimePolicy", { policy: "advance", budget: 120000 });
    await isteklo;
    assert.ok(await izracunaj(p, "performance.now() > 120000"), "the page's time did not run");
    assert.equal(await izracunaj(p, "window.__ovaStrana === true && !document.getElementById('cetvrta')"), true,
                 "the page reloaded by itself");
    assert.deepEqual(await izracunaj(p, "window.__trazeno"), [], "the page asked for the new build by itself");
    assert.match(await izracunaj(p, runda), /^Runda 4 od 10/);
  } finally {
    await p.zatvori();
  }
  // In a browser whose time runs as ours: the student's press on the line takes the new build,
  // and the exercise is at round 4 still, its three rounds checked.
  const q = await otvoriPregledac();
  try {
    await otvoriStranu(q, `${server.adresa}vezbe_inverzije.html?platno=1024x700&seme=5&nivo=1`);
    await sacuvano(q);
    await doRunde4(q);
    const napredak = (await izracunaj(q, "Module.stanjeEkrana()")).replace(/ POGLED=\S+/, "");
    await gradiSajt("peta");
    await izracunaj(q, "navigator.serviceWorker.getRegistration().then((r) => r.update())");
    assert.match(await ceka(q, (v) => v.length > 0, "document.querySelector('.nova-gradnja')?.textContent ?? ''"),
                 /nova verzija/);
    assert.equal(await izracunaj(q, "!!document.getElementById('peta')"), false, "taken before the press");
    await izracunaj(q, "document.querySelector('.nova-gradnja button').click()");
    assert.ok(await stize(q, "!!document.getElementById('peta')"), "the press did not take the new build");
    const posle = await ceka(q, (v) => v !== "", "window.Module && Module.calledRun ? Module.stanjeEkrana() : ''");
    assert.equal(posle.replace(/ POGLED=\S+/, ""), napredak);
    assert.match(await izracunaj(q, runda), /^Runda 4 od 10/);
  } finally {
    await q.zatvori();
  }
});
