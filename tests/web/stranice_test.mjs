// The web pages in headless Chromium: each program's page shows its statement and the picture
// its native window shows, before and after the same right, left and middle drags; the index
// links every page; a page opened as a file, or in a browser without WebGL, says why it cannot
// run. SAJT is the site to serve, REFERENCA the native pictures (tests/referenca_slike.cpp).

import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { readFileSync } from "node:fs";
import { dirname, join } from "node:path";
import test from "node:test";
import { fileURLToPath } from "node:url";

import { pokreniPregledac, procitajPng } from "./cdp.mjs";
import { POZADINA, boja, brojBoja, istaBoja, nedostaju, procitajPpm } from "./slike.mjs";

const SAJT = process.env.SAJT;
const REFERENCA = process.env.REFERENCA;
assert.ok(SAJT && REFERENCA, "set SAJT and REFERENCA (ctest does)");
const izvor = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
// PROGRAMI, when set, picks some of the programs.
const programi = (process.env.PROGRAMI || readFileSync(join(izvor, "zadaci", "programi.txt"), "utf8"))
  .split(/\s+/).filter(Boolean);
const sviProgrami = readFileSync(join(izvor, "zadaci", "programi.txt"), "utf8").split(/\s+/).filter(Boolean);
const prevlacenja = JSON.parse(readFileSync(join(REFERENCA, "prevlacenja.json"), "utf8"));

// Where the page puts its canvas, in CSS pixels (web/stil.css).
const PLATNO = { x: 16, y: 136, sirina: 1024, visina: 700 };
// How far a palette pixel may lie from its counterpart in the other picture, and how many may
// have none: where one outline touches another (the tangent line of prava_dodiruje_krug), the
// two renderers let a different pixel of the earlier one show.
const DOZVOLA = 2;
const PROMASENIH = 3;

const pauza = (ms) => new Promise((u) => setTimeout(u, ms));

async function pokreniServer() {
  const server = spawn("python3", ["-u", "-m", "http.server", "0", "--bind", "127.0.0.1",
                                   "--directory", SAJT], { stdio: ["ignore", "pipe", "pipe"] });
  let izlaz = "";
  const port = await new Promise((uspeh, neuspeh) => {
    const rok = setTimeout(() => neuspeh(new Error(`no http server:\n${izlaz}`)), 15000);
    server.stdout.on("data", (d) => {
      izlaz += d;
      const m = /port (\d+)/.exec(izlaz);
      if (m) { clearTimeout(rok); uspeh(+m[1]); }
    });
    server.on("exit", (k) => { clearTimeout(rok); neuspeh(new Error(`http server ended (${k})`)); });
  });
  server.stderr.resume();
  return { adresa: `http://127.0.0.1:${port}/`, zaustavi: () => server.kill() };
}

// A browser on a page of the fixed size, with what the page reports collected.
async function otvoriPregledac(dodatno = []) {
  const p = await pokreniPregledac(dodatno);
  const greske = [], zahtevi = [];
  p.slusaj((metod, a) => {
    if (metod === "Runtime.exceptionThrown") greske.push(a.exceptionDetails.exception?.description ?? a.exceptionDetails.text);
    if (metod === "Runtime.consoleAPICalled" && (a.type === "error" || a.type === "assert"))
      greske.push(a.args.map((x) => x.value).join(" "));
    if (metod === "Log.entryAdded" && a.entry.level === "error") greske.push(a.entry.text);
    if (metod === "Network.requestWillBeSent") zahtevi.push(a.request.url);
  });
  for (const m of ["Runtime.enable", "Log.enable", "Page.enable", "Network.enable"]) await p.posalji(m);
  await p.posalji("Emulation.setDeviceMetricsOverride",
                  { width: 1100, height: 900, deviceScaleFactor: 1, mobile: false });
  return { ...p, greske, zahtevi };
}

async function izracunaj(p, izraz) {
  const r = await p.posalji("Runtime.evaluate", { expression: izraz, returnByValue: true, awaitPromise: true });
  if (r.exceptionDetails) throw new Error(`${izraz}: ${r.exceptionDetails.text}`);
  return r.result.value;
}

async function otvoriStranu(p, url) {
  await p.posalji("Page.navigate", { url });
  for (let i = 0; i < 100 && (await izracunaj(p, "document.readyState")) !== "complete"; ++i) await pauza(50);
}

async function slikajPlatno(p) {
  const s = await p.posalji("Page.captureScreenshot", {
    format: "png",
    clip: { x: PLATNO.x, y: PLATNO.y, width: PLATNO.sirina, height: PLATNO.visina, scale: 1 },
  });
  return procitajPng(Buffer.from(s.data, "base64"));
}

// As the native test does: a picture once two in a row agree, the program having caught up.
async function mirnaSlika(p) {
  let s = await slikajPlatno(p);
  for (let i = 0; i < 40; ++i) {
    await pauza(100);
    const sledeca = await slikajPlatno(p);
    if (Buffer.compare(Buffer.from(sledeca.pikseli), Buffer.from(s.pikseli)) === 0) break;
    s = sledeca;
  }
  return s;
}

const DUGMAD = { 1: ["left", 1], 2: ["middle", 4], 3: ["right", 2] };

// The drag of tests/x_program.cpp's prevuci: move, press, koraka moves, release.
async function prevuci(p, { dugme, x0, y0, x1, y1, koraka }) {
  const [ime, maska] = DUGMAD[dugme];
  const mis = (type, x, y, pritisnuto) => p.posalji("Input.dispatchMouseEvent", {
    type, x: PLATNO.x + x, y: PLATNO.y + y, button: type === "mouseMoved" && !pritisnuto ? "none" : ime,
    buttons: pritisnuto ? maska : 0, clickCount: type === "mouseMoved" ? 0 : 1,
  });
  await mis("mouseMoved", x0, y0, false);
  await mis("mousePressed", x0, y0, true);
  for (let i = 1; i <= koraka; ++i)
    await mis("mouseMoved", x0 + Math.trunc(((x1 - x0) * i) / koraka), y0 + Math.trunc(((y1 - y0) * i) / koraka), true);
  await mis("mouseReleased", x1, y1, false);
}

function ocekujIstuSliku(web, nativna, sta) {
  assert.equal(web.sirina, nativna.sirina);
  assert.equal(web.visina, nativna.visina);
  const n = brojBoja(nativna);
  assert.ok(n.plava > 0 && n.pozadina > 0, `${sta}: the native picture shows nothing`);
  const bezWeba = nedostaju(nativna, web, DOZVOLA);
  const bezNativne = nedostaju(web, nativna, DOZVOLA);
  assert.ok(bezWeba.length <= PROMASENIH,
            `${sta}: ${bezWeba.length} native pixels have no match on the page, as ${JSON.stringify(bezWeba.slice(0, 5))}`);
  assert.ok(bezNativne.length <= PROMASENIH,
            `${sta}: ${bezNativne.length} pixels of the page have no match in the window, as ${JSON.stringify(bezNativne.slice(0, 5))}`);
}

const server = await pokreniServer();
const pregledac = await otvoriPregledac();
test.after(async () => {
  await pregledac.zatvori();
  server.zaustavi();
});

test("every program's page shows its statement and the native picture, before and after drags", async (t) => {
  for (const ime of programi) {
    await t.test(ime, async () => {
      const p = pregledac;
      p.greske.length = 0;
      await otvoriStranu(p, `${server.adresa}${ime}.html`);
      // The statement; an explorer's release lines come after it.
      const tekst = readFileSync(join(REFERENCA, `${ime}.txt`), "utf8").split("\n")[0] + "\n";
      let ispis = "";
      for (let i = 0; i < 200 && ispis !== tekst; ++i) {
        ispis = await izracunaj(p, "document.getElementById('izlaz').textContent");
        if (ispis !== tekst) await pauza(50);
      }
      assert.equal(ispis, tekst, "the statement on the page");
      assert.deepEqual(await izracunaj(p, `(() => { const c = document.getElementById('platno');
          const r = c.getBoundingClientRect(); return [c.width, c.height, r.left, r.top, r.width, r.height]; })()`),
        [1024, 700, PLATNO.x, PLATNO.y, 1024, 700]);
      let prva = await slikajPlatno(p);
      for (let i = 0; i < 100 && !istaBoja(boja(prva, 2, 2), POZADINA); ++i) {
        await pauza(50);
        prva = await slikajPlatno(p);
      }
      assert.deepEqual(boja(prva, 2, 2), POZADINA, "no first frame");
      // A right drag turns the picture: the browser's menu does not open on the canvas.
      assert.equal(await izracunaj(p, `!document.getElementById('platno').dispatchEvent(
          new MouseEvent('contextmenu', { bubbles: true, cancelable: true, button: 2 }))`), true,
                   "the context menu is not held back");

      ocekujIstuSliku(await mirnaSlika(p), procitajPpm(join(REFERENCA, `${ime}-0.ppm`)), "the start view");
      for (const [i, d] of prevlacenja[ime].entries()) {
        await prevuci(p, d);
        ocekujIstuSliku(await mirnaSlika(p), procitajPpm(join(REFERENCA, `${ime}-${i + 1}.ppm`)),
                        `after the drag with button ${d.dugme}`);
      }
      // An explorer prints a line at the release of its handle, as the native program did.
      assert.equal(await izracunaj(p, "document.getElementById('izlaz').textContent"),
                   readFileSync(join(REFERENCA, `${ime}.txt`), "utf8"), "what the page printed");
      assert.deepEqual(p.greske, [], "errors on the page");
    });
  }
});

test("the index links every program, with its statement and picture, and every link loads", async () => {
  const p = pregledac;
  p.greske.length = 0;
  p.zahtevi.length = 0;
  await otvoriStranu(p, server.adresa);
  const stavke = await izracunaj(p, `[...document.querySelectorAll('li')].map((li) => ({
      href: li.querySelector('a').getAttribute('href'), tekst: li.querySelector('.tekst').textContent,
      slika: li.querySelector('img').naturalWidth }))`);
  assert.deepEqual(stavke.map((s) => s.href), sviProgrami.map((ime) => `${ime}.html`));
  for (const [i, ime] of sviProgrami.entries()) {
    assert.equal(stavke[i].tekst, readFileSync(join(REFERENCA, `${ime}.txt`), "utf8").split("\n")[0].trim(), ime);
    assert.equal(stavke[i].slika, 1024, `${ime}: the picture did not load`);
    const odgovor = await fetch(new URL(stavke[i].href, server.adresa));
    assert.equal(odgovor.status, 200, `${ime}.html`);
  }
  assert.deepEqual(p.greske, []);
  // Nothing from outside the site.
  assert.deepEqual(p.zahtevi.filter((u) => !u.startsWith(server.adresa) && !u.startsWith("data:")), []);
});

test("opened as a file, a page says that it needs a web server", async () => {
  const p = pregledac;
  await otvoriStranu(p, `file://${join(SAJT, "tacka_u_krugu.html")}`);
  const [poruka, skriveno] = await izracunaj(p, `[document.getElementById('poruka').textContent,
      document.getElementById('platno').hidden]`);
  assert.match(poruka, /veb servera/);
  assert.equal(skriveno, true);
});

test("in a browser without WebGL, a page says so instead of a blank canvas", async () => {
  const p = await otvoriPregledac(["--disable-webgl", "--disable-3d-apis"]);
  try {
    await otvoriStranu(p, `${server.adresa}tacka_u_krugu.html`);
    assert.equal(await izracunaj(p, "!!document.createElement('canvas').getContext('webgl')"), false,
                 "this browser still has WebGL");
    const [poruka, skriveno, ispis] = await izracunaj(p, `[document.getElementById('poruka').textContent,
        document.getElementById('platno').hidden, document.getElementById('izlaz').textContent]`);
    assert.match(poruka, /WebGL/);
    assert.equal(skriveno, true);
    assert.equal(ispis, "");
    assert.deepEqual(p.greske, []);
  } finally {
    await p.zatvori();
  }
});
