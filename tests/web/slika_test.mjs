// inverzija_slike's page in headless Chromium: a picture chosen from the device is used in
// place, without leaving the page, and the canvas shows at each pixel the colour of the picture
// at the inverse of that pixel's plane point (the picture's colour is its own coordinates); the
// camera (Chromium's test stream) is inverted frame by frame; a link keeps no trace of either.
// SAJT is the site.

import assert from "node:assert/strict";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { deflateSync } from "node:zlib";
import test from "node:test";

import {
  ceka, izracunaj, LAPTOP, mirnaSlika, okviri, otvoriPregledac, otvoriStranu, pokreniServer, POZADINA
} from "./strana.mjs";

const SAJT = process.env.SAJT;
assert.ok(SAJT, "set SAJT (ctest does)");

const server = await pokreniServer(SAJT);
const pregledac = await otvoriPregledac(LAPTOP, ["--use-fake-device-for-media-stream",
                                                 "--use-fake-ui-for-media-stream"]);
const folder = mkdtempSync(join(tmpdir(), "slika-"));
test.after(async () => {
  await pregledac.zatvori();
  server.zaustavi();
  rmSync(folder, { recursive: true, force: true });
});

const PLAVO = 77, STRANA = 256;

// A PNG of STRANA x STRANA whose pixel (i, j), rows from the top, is (i, j, PLAVO).
function kodiranPng() {
  const crc = (b) => {
    let c = ~0;
    for (const x of b) {
      c ^= x;
      for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    }
    return ~c >>> 0;
  };
  const deo = (vrsta, podaci) => {
    const d = Buffer.concat([Buffer.from(vrsta), podaci]);
    const b = Buffer.alloc(8 + podaci.length + 4);
    b.writeUInt32BE(podaci.length, 0);
    d.copy(b, 4);
    b.writeUInt32BE(crc(d), 8 + podaci.length);
    return b;
  };
  const redovi = Buffer.alloc(STRANA * (STRANA * 3 + 1));
  for (let j = 0; j < STRANA; ++j)
    for (let i = 0; i < STRANA; ++i) redovi.set([i, j, PLAVO], j * (STRANA * 3 + 1) + 1 + i * 3);
  const glava = Buffer.alloc(13);
  glava.writeUInt32BE(STRANA, 0);
  glava.writeUInt32BE(STRANA, 4);
  glava.set([8, 2, 0, 0, 0], 8);
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), deo("IHDR", glava),
                        deo("IDAT", deflateSync(redovi)), deo("IEND", Buffer.alloc(0))]);
}

// The view the page shows, from what its link keeps: the viewport's size, the camera, the
// projection; and the plane point under a pixel's centre (rows from the top).
async function pogled(p) {
  const s = await izracunaj(p, "Module.stanjeEkrana()");
  const v = /POGLED=([^ ]+)/.exec(s)[1].split(",").map(Number);
  return { w: v[0], h: v[1], c: v.slice(2, 5), m: v.slice(5, 21) };
}
function tackaPiksela(g, x, red) {
  const [cx, cy, d] = g.c, m = g.m;
  // P · translate(-c): the columns of x and y stay, the last takes the translation.
  const k = [0, 1, 2, 3].map((i) => -cx * m[i] - cy * m[4 + i] - d * m[8 + i] + m[12 + i]);
  const nx = 2 * (x + 0.5) / g.w - 1, ny = 2 * (g.h - 1 - red + 0.5) / g.h - 1;
  const a11 = nx * m[3] - m[0], a12 = nx * m[7] - m[4], b1 = k[0] - nx * k[3];
  const a21 = ny * m[3] - m[1], a22 = ny * m[7] - m[5], b2 = k[1] - ny * k[3];
  const det = a11 * a22 - a12 * a21;
  return [(b1 * a22 - a12 * b2) / det, (a11 * b2 - b1 * a21) / det];
}

test("a picture chosen on the device is inverted in place, pixel by pixel, and kept out of the link", async () => {
  const p = pregledac;
  const png = join(folder, "kod.png");
  writeFileSync(png, kodiranPng());
  await otvoriStranu(p, `${server.adresa}inverzija_slike.html?platno=1024x700&O=0,0&R=5&U=1,-3&V=9,-3&PRIKAZ=2`);
  await izracunaj(p, "window.__ostaje = true");
  const { root } = await p.posalji("DOM.getDocument");
  const { nodeId } = await p.posalji("DOM.querySelector", { nodeId: root.nodeId, selector: "#slikaSaUredjaja" });
  await p.posalji("DOM.setFileInputFiles", { nodeId, files: [png] });
  const opis = await ceka(p, (t) => t.includes("256"), "document.getElementById('opis').textContent");
  assert.match(opis, /slika 256 × 256 piksela|slika 256 x 256 piksela/);
  assert.equal(await izracunaj(p, "window.__ostaje"), true, "the page was left");
  assert.doesNotMatch(await izracunaj(p, "Module.stanjeEkrana()"), /SLIKA=/);

  const s = await mirnaSlika(p);
  const g = await pogled(p);
  assert.equal(s.sirina, g.w);
  let ocekivano = 0, pogodjeno = 0, prazno = 0;
  const piksel = 8 / STRANA;
  for (let red = 40; red < s.visina; red += 7)
    for (let x = 0; x < s.sirina; x += 7) {
      const [tx, ty] = tackaPiksela(g, x, red);
      const q = tx * tx + ty * ty;
      const u = (25 * tx / q - 1) / piksel, v = (-3 + 8 - 25 * ty / q) / piksel;
      const i = (red * s.sirina + x) * 3;
      const b = [s.pikseli[i], s.pikseli[i + 1], s.pikseli[i + 2]];
      if (u > 1 && u < STRANA - 1 && v > 1 && v < STRANA - 1) {
        ++ocekivano;
        if (b[2] !== PLAVO) continue;
        ++pogodjeno;
        assert.ok(Math.abs(b[0] - Math.floor(u)) <= 1 && Math.abs(b[1] - Math.floor(v)) <= 1,
                  `at ${x},${red}: ${b} for ${u.toFixed(2)},${v.toFixed(2)}`);
      } else if (u < -1 || u > STRANA + 1 || v < -1 || v > STRANA + 1) {
        assert.notEqual(b[2], PLAVO, `at ${x},${red}`);
        if (b.every((c, k) => c === POZADINA[k])) ++prazno;
      }
    }
  assert.ok(ocekivano > 500, `${ocekivano} pixels of the image`);
  assert.ok(pogodjeno > ocekivano * 0.95, `${pogodjeno} of ${ocekivano}`);
  assert.ok(prazno > 500);
  assert.deepEqual(p.greske, []);
});

test("the camera is inverted frame by frame", async () => {
  const p = pregledac;
  await otvoriStranu(p, `${server.adresa}inverzija_slike.html?platno=1024x700`);
  // Called once first: the module's export takes its final form at its first call.
  await izracunaj(p, `(() => { Module._predajSlikuStranica(); const predaj = Module._predajSlikuStranica;
      window.__kadrova = 0;
      Module._predajSlikuStranica = () => { ++window.__kadrova; return predaj(); }; })()`);
  await izracunaj(p, "document.getElementById('kamera').click()");
  const opis = await ceka(p, (t) => t.includes("640"), "document.getElementById('opis').textContent");
  assert.match(opis, /640 [×x] 480/);
  assert.equal(await izracunaj(p, "document.getElementById('kamera').getAttribute('aria-pressed')"), "true");
  const prvi = await izracunaj(p, "[window.__kadrova, window.__slika]");
  const [kadrova, slika] = await ceka(p, ([k, s]) => k >= prvi[0] + 10 && s >= prvi[1] + 10,
                                      "[window.__kadrova, window.__slika]");
  assert.ok(kadrova >= prvi[0] + 10 && slika >= prvi[1] + 10, `${kadrova} frames handed over, ${slika} drawn`);
  assert.doesNotMatch(await izracunaj(p, "Module.stanjeEkrana()"), /SLIKA=/);
  // Stopped, it hands over no more.
  await izracunaj(p, "document.getElementById('kamera').click()");
  const posle = await izracunaj(p, "window.__kadrova");
  await okviri(p, 30);
  assert.ok((await izracunaj(p, "window.__kadrova")) <= posle + 1);
  assert.deepEqual(p.greske, []);
});
