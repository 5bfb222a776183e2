// The web figures of docs/performance.md, printed as Markdown: for each page, the bytes it
// loads (each file gzipped at level 9), the time from navigation to its first frame and the
// rate of frames over 3 s in headless Chromium while the mouse pans it (a page draws only after
// an event; the floor, benchmarks/pod.cpp built for the web, which only clears, all the time),
// on a 1024 x 700 canvas. Build first (./test.sh).
//   node --experimental-websocket benchmarks/web.mjs [RUNS]

import { spawn } from "node:child_process";
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";

import { pokreniPregledac } from "../tests/web/cdp.mjs";

const koren = join(dirname(fileURLToPath(import.meta.url)), "..");
const puta = +(process.argv[2] || 5);
const programi = readFileSync(join(koren, "zadaci", "programi", "programi.txt"), "utf8").split(/\s+/).filter(Boolean);
const pauza = (ms) => new Promise((u) => setTimeout(u, ms));

// The site with the floor's page beside the programs'.
const sajt = mkdtempSync(join(tmpdir(), "sajt-"));
cpSync(join(koren, "build-web", "site"), sajt, { recursive: true });
for (const f of ["pod.js", "pod.wasm"]) cpSync(join(koren, "build-web", "merenje", f), join(sajt, f));
writeFileSync(join(sajt, "pod.html"),
              readFileSync(join(sajt, "tacka_u_krugu.html"), "utf8").replaceAll("tacka_u_krugu", "pod")
                .replace(/"inverzija\.[0-9a-f]{12}\./g, '"pod.').replace('pokreni("pod")', 'pokreni("pod", "pod")'));

const server = spawn("python3", ["-u", join(koren, "web", "posluzi.py"), sajt, "0"],
                     { stdio: ["ignore", "pipe", "ignore"] });
const port = await new Promise((u) => server.stdout.on("data", (d) => {
  const m = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(d);
  if (m) u(m[1]);
}));
const adresa = `http://127.0.0.1:${port}/`;

// Counts clears (one per frame) and animation frames from the very start of the document.
const brojac = `(() => {
  window.__ciscenja = 0; window.__okviri = 0; window.__prvo = null;
  const clear = WebGLRenderingContext.prototype.clear;
  WebGLRenderingContext.prototype.clear = function(...a) {
    if (window.__prvo === null) window.__prvo = performance.now();
    ++window.__ciscenja;
    return clear.apply(this, a);
  };
  const okvir = () => { ++window.__okviri; requestAnimationFrame(okvir); };
  requestAnimationFrame(okvir);
})();`;

const p = await pokreniPregledac();
const ucitano = new Map();
p.slusaj((m, a) => { if (m === "Network.responseReceived") ucitano.set(a.requestId, a.response.url); });
for (const m of ["Page.enable", "Runtime.enable", "Network.enable"]) await p.posalji(m);
await p.posalji("Emulation.setDeviceMetricsOverride", { width: 1100, height: 900, deviceScaleFactor: 1, mobile: false });
await p.posalji("Network.setCacheDisabled", { cacheDisabled: true });
// Every load cold: the site kept by its service worker would answer instead of the server.
await p.posalji("Network.setBypassServiceWorker", { bypass: true });
await p.posalji("Page.addScriptToEvaluateOnNewDocument", { source: brojac });
const vrednost = async (izraz) => (await p.posalji("Runtime.evaluate", { expression: izraz, returnByValue: true })).result.value;
const medijana = (niz) => [...niz].sort((a, b) => a - b)[Math.floor(niz.length / 2)];

const redovi = [];
let podPrvo = 0, podCiscenja = 0;
for (const ime of ["pod", ...programi]) {
  const prva = [], ciscenja = [], okviri = [];
  let bajtova = 0, gzip = 0;
  for (let i = 0; i < puta; ++i) {
    ucitano.clear();
    await p.posalji("Page.navigate", { url: `${adresa}${ime}.html?platno=1024x700` });
    while ((await vrednost("window.__prvo")) === null) await pauza(20);
    prva.push(await vrednost("window.__prvo"));
    await pauza(500);
    // A left drag back and forth on the canvas, away from any handle.
    const c = await vrednost("(() => { const r = document.getElementById('platno').getBoundingClientRect(); return [r.left, r.top]; })()");
    const mis = (type, x, buttons) => p.posalji("Input.dispatchMouseEvent", { type, x: c[0] + x, y: c[1] + 650,
      button: "left", buttons, clickCount: type === "mouseMoved" ? 0 : 1 });
    await mis("mouseMoved", 60, 0);
    await mis("mousePressed", 60, 1);
    const [c0, o0] = await vrednost("[window.__ciscenja, window.__okviri]");
    const kraj = Date.now() + 3000;
    for (let k = 0; Date.now() < kraj; ++k) await mis("mouseMoved", 60 + 40 * Math.sin(k / 6), 1);
    const [c1, o1] = await vrednost("[window.__ciscenja, window.__okviri]");
    await mis("mouseReleased", 60, 0);
    ciscenja.push((c1 - c0) / 3);
    okviri.push((o1 - o0) / 3);
    if (i === 0) {
      for (const url of new Set(ucitano.values())) {
        if (!url.startsWith(adresa)) continue;
        const putanja = new URL(url).pathname.slice(1) || "index.html";
        const sadrzaj = readFileSync(join(sajt, putanja));
        bajtova += sadrzaj.length;
        gzip += gzipSync(sadrzaj, { level: 9 }).length;
      }
    }
  }
  const red = { ime, bajtova, gzip, prvo: medijana(prva), ciscenja: medijana(ciscenja), okviri: medijana(okviri) };
  if (ime === "pod") { podPrvo = red.prvo; podCiscenja = red.ciscenja; }
  redovi.push(red);
}
await p.zatvori();
server.kill();
rmSync(sajt, { recursive: true, force: true });

console.log(`| page | bytes loaded | gzipped | first frame ms (median of ${puta}) | ratio to floor | frames/s, panned | ratio to floor | animation frames/s |`);
console.log("|---|---|---|---|---|---|---|---|");
for (const r of redovi) {
  console.log(`| ${r.ime} | ${r.bajtova} | ${r.gzip} | ${r.prvo.toFixed(1)} | ${(r.prvo / podPrvo).toFixed(2)} | ` +
              `${r.ciscenja.toFixed(0)} | ${(r.ciscenja / podCiscenja).toFixed(2)} | ${r.okviri.toFixed(0)} |`);
}
