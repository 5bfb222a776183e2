// The figures of docs/performance.md for the pages on devices and for the demonstrations, as
// Markdown: the browser's CPU time (every process of it) over 5 s with nothing happening, for
// this site and, given one, an earlier site; the frame rate while a finger drags on a phone's
// canvas; and the demonstrations' pages, animating or with a handle dragged. Headless Chromium;
// build first (./test.sh).
//   node --experimental-websocket benchmarks/web_uredjaji.mjs [EARLIER_SITE]

import { readFileSync, readdirSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

import {
  dodir, izracunaj, mis, otvoriPregledac, otvoriStranu, pauza, platno, pokreniServer, postaviUredjaj,
} from "../tests/web/strana.mjs";

const koren = join(dirname(fileURLToPath(import.meta.url)), "..");
const raniji = process.argv[2];

// Seconds of CPU, user and system, of every process in the group.
function cpu(grupa) {
  let s = 0;
  for (const d of readdirSync("/proc")) {
    if (!/^\d+$/.test(d)) continue;
    try {
      const polja = readFileSync(`/proc/${d}/stat`, "utf8").replace(/^.*\) /, "").split(" ");
      if (+polja[2] === grupa) s += (+polja[11] + +polja[12]) / 100;
    } catch { /* gone */ }
  }
  return s;
}

const LAPTOP = { width: 1366, height: 768, deviceScaleFactor: 1, mobile: false };
const TELEFON = { width: 390, height: 844, deviceScaleFactor: 3, mobile: true };

async function mirovanje(sajt, ime) {
  const server = await pokreniServer(sajt);
  const p = await otvoriPregledac(LAPTOP);
  try {
    await p.posalji("Page.navigate", { url: `${server.adresa}${ime}.html` });
    await pauza(3000);
    const a = cpu(p.grupa);
    await pauza(5000);
    return cpu(p.grupa) - a;
  } finally {
    await p.zatvori();
    server.zaustavi();
  }
}

const sajt = join(koren, "build-web", "site");
console.log("| page | browser CPU s over 5 s idle, this site | the earlier site |");
console.log("|---|---|---|");
for (const ime of ["tacka_u_krugu", "istrazi_krug"]) {
  const sada = await mirovanje(sajt, ime);
  const pre = raniji ? (await mirovanje(raniji, ime)).toFixed(2) : "-";
  console.log(`| ${ime} | ${sada.toFixed(2)} | ${pre} |`);
}

const server = await pokreniServer(sajt);
const p = await otvoriPregledac(TELEFON);
const uSekundi = async (radi, sekundi = 3) => {
  const [s0, t0] = [await izracunaj(p, "window.__slika"), (await p.posalji("Performance.getMetrics")).metrics];
  const kraj = Date.now() + sekundi * 1000;
  while (Date.now() < kraj) await radi();
  const [s1, t1] = [await izracunaj(p, "window.__slika"), (await p.posalji("Performance.getMetrics")).metrics];
  const rad = (m) => m.find((x) => x.name === "TaskDuration").value;
  return { slika: (s1 - s0) / sekundi, ms: ((rad(t1) - rad(t0)) * 1000) / Math.max(1, s1 - s0) };
};
await p.posalji("Performance.enable");
console.log();
console.log("| a finger dragging on a 390 x 844 phone (3 s) | frames/s | main-thread ms per frame |");
console.log("|---|---|---|");
for (const [ime, sta] of [["tacka_u_krugu", "pans the picture"], ["istrazi_krug", "drags T"]]) {
  await otvoriStranu(p, `${server.adresa}${ime}.html`);
  const c = await platno(p);
  // istrazi_krug's T in the phone's start view; for the case the same place pans.
  const t = [c.sirina * 0.795, c.visina * 0.215];
  await dodir(p, "touchStart", [t], c);
  let k = 0;
  const r = await uSekundi(() => dodir(p, "touchMove", [[t[0] - 40 + 30 * Math.sin(++k / 10), t[1] + 40 * Math.cos(k / 10)]], c));
  await dodir(p, "touchEnd", [], c);
  console.log(`| ${ime}, the finger ${sta} | ${r.slika.toFixed(0)} | ${r.ms.toFixed(2)} |`);
}

await postaviUredjaj(p, LAPTOP);
console.log();
console.log("| demonstration page, 1366 x 768 (3 s) | frames/s | main-thread ms per frame |");
console.log("|---|---|---|");
for (const ime of ["poselje_lipkin", "stajnerov_lanac"]) {
  await otvoriStranu(p, `${server.adresa}${ime}.html`);
  const r = await uSekundi(() => pauza(50));
  console.log(`| ${ime}, animating | ${r.slika.toFixed(0)} | ${r.ms.toFixed(2)} |`);
}
for (const ime of ["inverzija_mreze", "papusov_lanac"]) {
  await otvoriStranu(p, `${server.adresa}${ime}.html`);
  const c = await platno(p);
  // The handle in the start view: D at (1, 0) of a camera 12 away; C at (6, 0), 15 away about (2.5, 0).
  const f = 1 / Math.tan(Math.PI / 6), odnos = Math.fround(c.bafer[0] / c.bafer[1]);
  const [hx, kx, d] = ime === "inverzija_mreze" ? [1, 0, 12] : [6, 2.5, 15];
  const px = ((f / odnos) * (hx - kx) / d + 1) * c.bafer[0] / 2, py = c.bafer[1] / 2 - 1;
  await mis(p, "mouseMoved", px, py, 0, false, c);
  await mis(p, "mousePressed", px, py, 1, true, c);
  let k = 0;
  const r = await uSekundi(() => mis(p, "mouseMoved", px + 20 * Math.sin(++k / 8), py, 1, true, c));
  await mis(p, "mouseReleased", px, py, 1, false, c);
  console.log(`| ${ime}, its handle dragged | ${r.slika.toFixed(0)} | ${r.ms.toFixed(2)} |`);
}
await p.zatvori();
server.zaustavi();
