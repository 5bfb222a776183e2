// The frames a second of every page while a drag goes on, the CPU slowed four times (a
// mid-range phone), in a 1024 x 700 canvas: the page's first handle moved to and fro where it
// has handles, the view panned where it has none. 3 s each, after a second of warming up; one
// clear a frame. Headless Chromium; build first (./test.sh).
//   [SAJT=SITE] node --experimental-websocket benchmarks/web_povlacenje.mjs [PAGE ...]

import { readFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

import { izracunaj, LAPTOP, mis, otvoriPregledac, otvoriStranu, platno, pokreniServer } from "../tests/web/strana.mjs";

const koren = join(dirname(fileURLToPath(import.meta.url)), "..");
const sajt = process.env.SAJT ?? join(koren, "build-web", "site");
const programi = JSON.parse(readFileSync(join(sajt, "programi.json"), "utf8"));
const trazeni = process.argv.slice(2);

// Where the page's view draws the plane point (x, y), in canvas pixels from the top.
async function gdeSeCrta(p, x, y) {
  const v = /POGLED=([^ ]+)/.exec(await izracunaj(p, "Module.stanjeEkrana()"))[1].split(",").map(Number);
  const [w, h, cx, cy, d] = v, m = v.slice(5, 21);
  const k = [0, 1, 2, 3].map((i) => m[i] * (x - cx) + m[4 + i] * (y - cy) - m[8 + i] * d + m[12 + i]);
  return [(k[0] / k[3] + 1) * w / 2, h - (k[1] / k[3] + 1) * h / 2];
}

async function izmeri(p, server, program) {
  await p.posalji("Emulation.setCPUThrottlingRate", { rate: 1 });
  const rucka = program.rucke.find((r) => r.x !== null);
  // The handle named where it starts: the page's state then says its view.
  const polozaj = rucka ? `&${encodeURIComponent(rucka.ime)}=${rucka.x},${rucka.y}` : "";
  await otvoriStranu(p, `${server.adresa}${program.ime}.html?platno=1024x700${polozaj}`);
  const c = await platno(p);
  // A view moved a pixel is one the state writes out.
  await mis(p, "mouseMoved", 3, 3, 0, false, c);
  await mis(p, "mousePressed", 3, 3, 1, true, c);
  await mis(p, "mouseMoved", 4, 3, 1, true, c);
  await mis(p, "mouseReleased", 4, 3, 1, false, c);
  const [x, y] = rucka ? await gdeSeCrta(p, rucka.x, rucka.y) : [512, 350];
  await p.posalji("Emulation.setCPUThrottlingRate", { rate: 4 });
  await mis(p, "mouseMoved", x, y, 0, false, c);
  await mis(p, "mousePressed", x, y, 1, true, c);
  // Small moves about the start, so that a handle stays where it may be.
  const pomeri = (k) => mis(p, "mouseMoved", x + 12 * Math.sin(k / 5), y + 8 * Math.cos(k / 7), 1, true, c);
  let k = 0;
  for (const pocetak = performance.now(); performance.now() - pocetak < 1000; ++k) await pomeri(k);
  const od = await izracunaj(p, "window.__slika"), pocetak = performance.now();
  for (; performance.now() - pocetak < 3000; ++k) await pomeri(k);
  const slika = (await izracunaj(p, "window.__slika")) - od;
  const sekundi = (performance.now() - pocetak) / 1000;
  await mis(p, "mouseReleased", x, y, 1, false, c);
  return { slika: slika / sekundi, sta: rucka ? rucka.ime : "view" };
}

const server = await pokreniServer(sajt);
const p = await otvoriPregledac(LAPTOP);
try {
  console.log("| page | dragged | frames/s, CPU 4x |");
  console.log("|---|---|---|");
  for (const program of programi) {
    if (trazeni.length && !trazeni.includes(program.ime)) continue;
    const { slika, sta } = await izmeri(p, server, program);
    console.log(`| ${program.ime} | ${sta} | ${slika.toFixed(1)} |`);
  }
} finally {
  await p.zatvori();
  server.zaustavi();
}
