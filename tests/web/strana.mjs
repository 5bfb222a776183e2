// What the browser tests share: the site served on loopback, a headless Chromium on a page as a
// given device shows it, the canvas read back, and the mouse, fingers and keys driven over
// DevTools.

import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { cpSync, existsSync, readFileSync, symlinkSync, writeFileSync } from "node:fs";
import { get } from "node:http";
import { join } from "node:path";

import { izracunaj, pokreniPregledac, procitajPng } from "./cdp.mjs";
import { pokreniServer } from "../../web/lokalni_server.mjs";

export { izracunaj, pokreniServer };

export const pauza = (ms) => new Promise((u) => setTimeout(u, ms));
// Whether the time a wait may take is left: a minute, so that a busy machine passes too; the
// wait itself ends as soon as its condition holds.
export function rok(sekundi = 60) {
  const kraj = Date.now() + sekundi * 1000;
  return () => Date.now() < kraj;
}

// The site built again, into sajt, from the sources of izvor (its web/ copied into folder, a line
// with the id oznaka at the top of its pages) and the web build's module in modul, as the build
// writes it: published whole, in one step.
export async function napraviSajt({ izvor, folder, sajt, modul, oznaka }) {
  cpSync(join(sajt, "programi.json"), join(folder, "programi.json"));
  const koren = join(folder, "izvor-" + oznaka);
  if (!existsSync(koren)) {
    cpSync(join(izvor, "web"), join(koren, "web"), { recursive: true });
    for (const d of ["docs", "po", "LICENSE"]) symlinkSync(join(izvor, d), join(koren, d));
    for (const f of ["stranica.html", "indeks.html"]) {
      const sablon = join(koren, "web", f);
      writeFileSync(sablon, readFileSync(sablon, "utf8").replace("<main", `<p id="${oznaka}">${oznaka}</p>\n<main`));
    }
  }
  // Beside the test, not in its way: what loads pages meanwhile goes on.
  const gradnja = spawn("python3", [join(koren, "web", "napravi_sajt.py"), koren, join(folder, "programi.json"),
                                    sajt, modul], { stdio: ["ignore", "ignore", "pipe"],
                                                    // its own pages differ: no start pictures to draw
                                                    env: { ...process.env, SLIKE_POCETKA: "0" } });
  let greske = "";
  gradnja.stderr.on("data", (d) => { greske += d; });
  const status = await new Promise((gotovo) => gradnja.on("close", gotovo));
  assert.equal(status, 0, greske);
}

// A file as the server sends it to a client that takes the encodings named: its status, its
// Content-Encoding and its bytes as they came.
export function trazi(adresa, kodiranja) {
  return new Promise((uspeh, neuspeh) => {
    get(adresa, { headers: { "Accept-Encoding": kodiranja } }, (o) => {
      const delovi = [];
      o.on("data", (d) => delovi.push(d));
      o.on("end", () => uspeh({ status: o.statusCode, kodiranje: o.headers["content-encoding"],
                                telo: Buffer.concat(delovi) }));
      o.on("error", neuspeh);
    }).on("error", neuspeh);
  });
}

export const LAPTOP = { width: 1100, height: 900, deviceScaleFactor: 1, mobile: false };

// Every frame a page draws begins with one clear of its canvas: counted, for the idle test.
const BROJAC_SLIKA = `(() => {
  window.__slika = 0;
  const clear = WebGLRenderingContext.prototype.clear;
  WebGLRenderingContext.prototype.clear = function(m) { ++window.__slika; return clear.call(this, m); };
})();`;

// A browser on a page of the given device, with what the page reports collected.
export async function otvoriPregledac(uredjaj = LAPTOP, dodatno = []) {
  const p = await pokreniPregledac(dodatno);
  const greske = [], zahtevi = [];
  p.slusaj((metod, a) => {
    if (metod === "Runtime.exceptionThrown")
      greske.push(a.exceptionDetails.exception?.description ?? a.exceptionDetails.text);
    if (metod === "Runtime.consoleAPICalled" && (a.type === "error" || a.type === "assert"))
      greske.push(a.args.map((x) => x.value).join(" "));
    if (metod === "Log.entryAdded" && (a.entry.level === "error" || /preventDefault/.test(a.entry.text)))
      greske.push(a.entry.text);
    if (metod === "Network.requestWillBeSent") zahtevi.push(a.request.url);
  });
  for (const m of ["Runtime.enable", "Log.enable", "Page.enable", "Network.enable"]) await p.posalji(m);
  await p.posalji("Page.addScriptToEvaluateOnNewDocument", { source: BROJAC_SLIKA });
  const s = { ...p, greske, zahtevi };
  await postaviUredjaj(s, uredjaj);
  return s;
}

export async function postaviUredjaj(p, u) {
  await p.posalji("Emulation.setDeviceMetricsOverride", u);
  await p.posalji("Emulation.setTouchEmulationEnabled", { enabled: !!u.mobile, maxTouchPoints: u.mobile ? 5 : 1 });
}

export const POZADINA = [230, 230, 204];

// The browser's own frames, n of them: the measure of "a while" on a page, which draws on them.
export async function okviri(p, n) {
  await izracunaj(p, `new Promise((gotovo) => {
    let k = 0;
    const dalje = () => (++k >= ${n} ? gotovo() : requestAnimationFrame(dalje));
    requestAnimationFrame(dalje);
  })`);
}

// The value of `izraz` on the page once `uslov` holds for it (where it never does, what it is then).
export async function ceka(p, uslov, izraz) {
  for (const ima = rok(); ima();) {
    const v = await izracunaj(p, izraz);
    if (uslov(v)) return v;
    await okviri(p, 2);
  }
  return izracunaj(p, izraz);
}

// The page's frame count once it has gone past `pre` (where it never does, what it is then).
export async function posleSlike(p, pre, koliko = 1) {
  for (const ima = rok(); ima();) {
    const sada = await izracunaj(p, "window.__slika");
    if (sada >= pre + koliko) return sada;
    await okviri(p, 1);
  }
  return izracunaj(p, "window.__slika");
}

// A downloaded file once the browser has written all of it: it is renamed into place whole.
export async function preuzeto(fajl, kraj) {
  for (const ima = rok(); ima();) {
    if (existsSync(fajl)) {
      const sadrzaj = readFileSync(fajl);
      if (kraj(sadrzaj)) return sadrzaj;
    }
    await pauza(25);
  }
  assert.fail(`${fajl} was not downloaded`);
}

// A page loaded; a program's with its statement shown and its first frame drawn.
export async function otvoriStranu(p, url) {
  await p.posalji("Page.navigate", { url });
  for (const ima = rok(); ima() && (await izracunaj(p, "document.readyState")) !== "complete";) await pauza(50);
  for (const ima = rok(); ima();) {
    const [tekst, slika, program] = await izracunaj(p, `[document.getElementById('tekst')?.textContent,
        window.__slika, !!document.getElementById('platno')]`);
    if (!program || (tekst && slika > 0)) break;  // the index has no canvas to wait for
    await pauza(50);
  }
  await okviri(p, 2);
}

// Where the canvas stands on the page, in CSS pixels, and its drawing buffer's size.
export async function platno(p) {
  return izracunaj(p, `(() => { const c = document.getElementById('platno');
    const r = c.getBoundingClientRect();
    return { x: r.left, y: r.top, sirina: r.width, visina: r.height, bafer: [c.width, c.height] }; })()`);
}

// Where a pixel of the canvas's buffer (as its pictures count them) lies on the page, in CSS
// pixels: the buffer holds devicePixelRatio of them to a CSS pixel.
export function uStranu(c, x, y) {
  return [c.x + x * (c.sirina / c.bafer[0]), c.y + y * (c.visina / c.bafer[1])];
}

// The canvas as the screen shows it, one pixel a CSS pixel. The clip counts from the page's
// top, the canvas's place from the viewport's. On a screen of more device pixels to the CSS
// pixel its own buffer is read instead, one pixel a device pixel.
export async function slikajPlatno(p) {
  if ((await izracunaj(p, "devicePixelRatio")) !== 1) {
    const url = await izracunaj(p, "document.getElementById('platno').toDataURL('image/png')");
    return procitajPng(Buffer.from(url.slice(url.indexOf(",") + 1), "base64"));
  }
  const c = await platno(p);
  const [sx, sy] = await izracunaj(p, "[scrollX, scrollY]");
  const s = await p.posalji("Page.captureScreenshot", {
    format: "png", clip: { x: c.x + sx, y: c.y + sy, width: c.sirina, height: c.visina, scale: 1 },
  });
  return procitajPng(Buffer.from(s.data, "base64"));
}

// A picture once two in a row agree, the program having caught up (a figure that moves never
// agrees: then the last of a few).
export async function mirnaSlika(p) {
  let s = await slikajPlatno(p);
  for (let i = 0; i < 40; ++i) {
    await okviri(p, 3);
    const sledeca = await slikajPlatno(p);
    if (Buffer.compare(Buffer.from(sledeca.pikseli), Buffer.from(s.pikseli)) === 0) break;
    s = sledeca;
  }
  return s;
}

const DUGMAD = { 1: ["left", 1], 2: ["middle", 4], 3: ["right", 2] };

// The mouse over the canvas, at buffer pixel (x, y).
export async function mis(p, type, x, y, dugme = 0, pritisnuto = false, c = null) {
  c ??= await platno(p);
  const [ime, maska] = DUGMAD[dugme] ?? ["none", 0];
  const [sx, sy] = uStranu(c, x, y);
  await p.posalji("Input.dispatchMouseEvent", {
    type, x: sx, y: sy, button: type === "mouseMoved" && !pritisnuto ? "none" : ime,
    buttons: pritisnuto ? maska : 0, clickCount: type === "mouseMoved" ? 0 : 1,
  });
}

// The drag of tests/x_program.cpp's prevuci: move, press, koraka moves, release.
export async function prevuci(p, { dugme, x0, y0, x1, y1, koraka }) {
  const c = await platno(p);
  await mis(p, "mouseMoved", x0, y0, 0, false, c);
  await mis(p, "mousePressed", x0, y0, dugme, true, c);
  for (let i = 1; i <= koraka; ++i)
    await mis(p, "mouseMoved", x0 + Math.trunc(((x1 - x0) * i) / koraka), y0 + Math.trunc(((y1 - y0) * i) / koraka), dugme, true, c);
  await mis(p, "mouseReleased", x1, y1, dugme, false, c);
}

// Fingers on the canvas: each a point [x, y] in buffer pixels.
export async function dodir(p, type, prsti, c = null) {
  c ??= await platno(p);
  await p.posalji("Input.dispatchTouchEvent", {
    type, touchPoints: prsti.map(([x, y], id) => {
      const [sx, sy] = uStranu(c, x, y);
      return { x: sx, y: sy, id };
    }),
  });
}

// One finger, or two, moved from where they are to where they go, in koraka steps.
export async function gest(p, od, do_, koraka = 20) {
  const c = await platno(p);
  await dodir(p, "touchStart", od, c);
  for (let i = 1; i <= koraka; ++i)
    await dodir(p, "touchMove", od.map(([x, y], k) => [x + ((do_[k][0] - x) * i) / koraka, y + ((do_[k][1] - y) * i) / koraka]), c);
  await dodir(p, "touchEnd", [], c);
}

export async function taster(p, key, code, keyCode, modifiers = 0) {
  for (const type of ["rawKeyDown", "keyUp"])
    await p.posalji("Input.dispatchKeyEvent", { type, key, code, windowsVirtualKeyCode: keyCode, modifiers });
}

// The page's own state: its scroll, zoom and address, which no gesture on the canvas may change.
export async function stanjeStrane(p) {
  return izracunaj(p, "[scrollX, scrollY, visualViewport.scale, location.pathname]");
}

export function ocekujBezGresaka(p, sta) {
  assert.deepEqual(p.greske, [], `${sta}: errors on the page`);
}
