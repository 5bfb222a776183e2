// inverzija_slike's page with the camera on (Chromium's test stream, 640 x 480) in a 1024 x 700
// canvas: the frames drawn a second (one clear a frame) while a left drag moves R to and fro (the
// circle of inversion changing, every pixel inverted anew), and while the page shows the plain
// picture (PRIKAZ=1, nothing dragged), each over 3 s. Headless Chromium; build first (./test.sh).
//   [SAJT=SITE] node --experimental-websocket benchmarks/web_slika.mjs

import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

import { ceka, izracunaj, LAPTOP, mis, otvoriPregledac, otvoriStranu, platno, pokreniServer } from "../tests/web/strana.mjs";

const koren = join(dirname(fileURLToPath(import.meta.url)), "..");
const sajt = process.env.SAJT ?? join(koren, "build-web", "site");

// Where the page's view draws the plane point (x, y), in canvas pixels from the top.
async function gdeSeCrta(p, x, y) {
  const v = /POGLED=([^ ]+)/.exec(await izracunaj(p, "Module.stanjeEkrana()"))[1].split(",").map(Number);
  const [w, h, cx, cy, d] = v, m = v.slice(5, 21);
  const k = [0, 1, 2, 3].map((i) => m[i] * (x - cx) + m[4 + i] * (y - cy) - m[8 + i] * d + m[12 + i]);
  return [(k[0] / k[3] + 1) * w / 2, h - (k[1] / k[3] + 1) * h / 2];
}

async function izmeri(prikaz, vuci) {
  const server = await pokreniServer(sajt);
  const p = await otvoriPregledac(LAPTOP, ["--use-fake-device-for-media-stream", "--use-fake-ui-for-media-stream"]);
  try {
    await otvoriStranu(p, `${server.adresa}inverzija_slike.html?platno=1024x700&U=1,-3&V=9,-3&PRIKAZ=${prikaz}`);
    await izracunaj(p, "document.getElementById('kamera').click()");
    await ceka(p, (t) => t.includes("640"), "document.getElementById('opis').textContent");
    const c = await platno(p);
    const [x, y] = await gdeSeCrta(p, 5, 0);
    if (vuci) {
      await mis(p, "mouseMoved", x, y, 0, false, c);
      await mis(p, "mousePressed", x, y, 1, true, c);
    }
    const od = await izracunaj(p, "window.__slika"), pocetak = performance.now();
    for (let k = 0; performance.now() - pocetak < 3000; ++k) {
      if (vuci) await mis(p, "mouseMoved", x + 60 * Math.sin(k / 10), y, 1, true, c);
      else await izracunaj(p, "new Promise((u) => requestAnimationFrame(u))");
    }
    const slika = (await izracunaj(p, "window.__slika")) - od;
    return slika / ((performance.now() - pocetak) / 1000);
  } finally {
    await p.zatvori();
    server.zaustavi();
  }
}

console.log("| inverzija_slike, 640 x 480 camera, 1024 x 700 canvas (3 s) | frames/s |");
console.log("|---|---|");
console.log(`| the picture and its image, R dragged | ${(await izmeri(3, true)).toFixed(1)} |`);
console.log(`| the plain picture, nothing dragged | ${(await izmeri(1, false)).toFixed(1)} |`);
