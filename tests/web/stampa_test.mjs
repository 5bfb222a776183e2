// Paper: a page printed shows its figure as the SVG the key s saves, on white, and both, turned
// grey as a black-and-white printer turns them, still tell every role apart by its line: the
// circle of inversion broken into dashes, the object a thin line, its image twice as wide. A
// case program's paper takes the same lines. The SVG fits an A4 page's printable area; two
// pictures saved from one page never share a name. SAJT is the site.

import assert from "node:assert/strict";
import { mkdtempSync, readdirSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import test from "node:test";

import { procitajPng } from "./cdp.mjs";
import { ceka, izracunaj, otvoriPregledac, otvoriStranu, pauza, pokreniServer, rok } from "./strana.mjs";

const SAJT = process.env.SAJT;
assert.ok(SAJT, "set SAJT (ctest does)");
const server = await pokreniServer(SAJT);
const pregledac = await otvoriPregledac();
test.after(async () => {
  await pregledac.zatvori();
  server.zaustavi();
});

// The SVG drawn by the browser on a canvas of its viewBox's size, in grey (0 black, 255 white).
async function uSivom(p, svg) {
  const u = await izracunaj(p, `new Promise((gotovo) => {
    const svg = ${JSON.stringify(svg)};
    const v = svg.match(/viewBox="0 0 (\\d+) (\\d+)"/);
    const slika = new Image();
    slika.onload = () => {
      const c = document.createElement("canvas");
      c.width = +v[1]; c.height = +v[2];
      const g = c.getContext("2d");
      g.fillStyle = "#fff";
      g.fillRect(0, 0, c.width, c.height);
      g.drawImage(slika, 0, 0, c.width, c.height);
      gotovo(c.toDataURL("image/png"));
    };
    slika.onerror = () => gotovo(null);
    slika.src = "data:image/svg+xml;base64," + btoa(unescape(encodeURIComponent(svg)));
  })`);
  assert.ok(u, "the browser did not draw the SVG");
  const s = procitajPng(Buffer.from(u.slice(u.indexOf(",") + 1), "base64"));
  const siva = new Float64Array(s.sirina * s.visina);
  for (let i = 0; i < siva.length; ++i)
    siva[i] = 0.299 * s.pikseli[3 * i] + 0.587 * s.pikseli[3 * i + 1] + 0.114 * s.pikseli[3 * i + 2];
  return { sirina: s.sirina, visina: s.visina, siva };
}

// Ink across a circle at an angle: the darkness summed along its normal, in pixels of full black
// (a 1-pixel black line gives about 1 however it falls on the pixels).
function mastilo(s, cx, cy, r, ugao) {
  let m = 0;
  for (let d = -6; d <= 6; d += 0.25) {
    const x = Math.round(cx + (r + d) * Math.cos(ugao)), y = Math.round(cy + (r + d) * Math.sin(ugao));
    if (x < 0 || y < 0 || x >= s.sirina || y >= s.visina) continue;
    m += 0.25 * (255 - s.siva[y * s.sirina + x]) / 255;
  }
  return m;
}

// The circle of that colour the SVG draws whole (a <circle>) or broken (a <path> of dashes, its
// centre and radius from its points: their mean and mean distance).
function krugSvg(svg, boja, isprekidan) {
  if (!isprekidan) {
    const c = svg.match(new RegExp(`<circle cx="([^"]+)" cy="([^"]+)" r="([^"]+)" fill="none" stroke="${boja}"`));
    assert.ok(c, `no whole circle in ${boja}`);
    return { x: +c[1], y: +c[2], r: +c[3] };
  }
  const d = svg.match(new RegExp(`<path d="([^"]+)" fill="none" stroke="${boja}"`));
  assert.ok(d, `no dashes in ${boja}`);
  const t = [...d[1].matchAll(/[ML] (-?[\d.e+-]+) (-?[\d.e+-]+)/g)].map((m) => [+m[1], +m[2]]);
  const x = t.reduce((a, b) => a + b[0], 0) / t.length, y = t.reduce((a, b) => a + b[1], 0) / t.length;
  return { x, y, r: t.reduce((a, b) => a + Math.hypot(b[0] - x, b[1] - y), 0) / t.length };
}

// Around the circle, the ink at each of 720 angles: how much of it is drawn, and how wide where
// it is (the median of the drawn angles').
function crta(s, k) {
  const m = [];
  for (let i = 0; i < 720; ++i) m.push(mastilo(s, k.x, k.y, k.r, (i * Math.PI) / 360));
  const nacrtano = m.filter((v) => v > 0.5).sort((a, b) => a - b);
  return { udeo: nacrtano.length / m.length, sirina: nacrtano[Math.floor(nacrtano.length / 2)] };
}

function mm(svg, ime) {
  const v = svg.match(new RegExp(` ${ime}="([\\d.]+)mm"`));
  assert.ok(v, `the SVG has no ${ime} in millimetres`);
  return +v[1];
}

test("printed, each role keeps its line in grey, on white paper within A4", async () => {
  const p = pregledac;
  p.greske.length = 0;
  for (const [ime, uloge] of [
    ["istrazi_krug", { predmet: "#800080" }],
    ["krug_van_kruga", { predmet: "#0000ff" }],  // the design's object, blue as the circle of inversion
  ]) {
    for (const sirina of [1024, 400]) {
      await otvoriStranu(p, `${server.adresa}${ime}.html?platno=${sirina}x${Math.round((sirina * 700) / 1024)}`);
      const svg = await izracunaj(p, "Module.svgEkrana()");
      // Within A4's printable area (180 by 267 mm), its pixels the same on any canvas, no wash.
      assert.ok(mm(svg, "width") <= 180 && mm(svg, "height") <= 267, svg.slice(0, 300));
      assert.match(svg, /viewBox="0 0 1024 (699|700)"/);
      assert.doesNotMatch(svg, /<rect width=/);
      const s = await uSivom(p, svg);
      const c = { inverzije: crta(s, krugSvg(svg, "#0000ff", true)), predmet: crta(s, krugSvg(svg, uloge.predmet, false)),
                  slika: crta(s, krugSvg(svg, "#ff0000", false)) };
      const sta = `${ime} at ${sirina}: ${JSON.stringify(c)}`;
      // Broken: about 8 drawn of every 12; the others whole (but where a name or the numbers'
      // panel stands over them).
      assert.ok(c.inverzije.udeo > 0.5 && c.inverzije.udeo < 0.75, sta);
      assert.ok(c.predmet.udeo > 0.85 && c.slika.udeo > 0.85, sta);
      // The image's ink twice the object's across, each as wide all round.
      assert.ok(c.slika.sirina > 1.6 * c.predmet.sirina, sta);
      // White paper where nothing is drawn: the corners.
      for (const [x, y] of [[2, 2], [s.sirina - 3, 2], [2, s.visina - 3]])
        assert.ok(s.siva[y * s.sirina + x] > 250, `${sta}: paper at (${x}, ${y}) is ${s.siva[y * s.sirina + x]}`);
    }
  }

  // Printing: the canvas gives way to that SVG, on a white page.
  await otvoriStranu(p, `${server.adresa}istrazi_krug.html?platno=1024x700`);
  await p.posalji("Emulation.setEmulatedMedia", { media: "print" });
  try {
    await izracunaj(p, "window.dispatchEvent(new Event('beforeprint'))");
    const stampa = await izracunaj(p, `(() => {
      const svg = document.querySelector('#zaStampu svg');
      return { platno: getComputedStyle(document.getElementById('platno')).display,
               svg: svg && getComputedStyle(svg).display, sirina: svg && svg.getAttribute('width'),
               pozadina: getComputedStyle(document.body).backgroundColor,
               isto: svg && svg.outerHTML.length > 0 && Module.svgEkrana().includes(svg.getAttribute('viewBox')) };
    })()`);
    assert.deepEqual(stampa, { platno: "none", svg: "block", sirina: "180.00mm", pozadina: "rgb(255, 255, 255)", isto: true });
    await izracunaj(p, "window.dispatchEvent(new Event('afterprint'))");
  } finally {
    await p.posalji("Emulation.setEmulatedMedia", { media: "" });
  }
  assert.equal(await izracunaj(p, "getComputedStyle(document.getElementById('platno')).display"), "block");
  assert.deepEqual(p.greske, []);
});

test("pictures saved from one page each have a name of their own, and the page says it", async () => {
  const p = pregledac;
  p.greske.length = 0;
  const folder = mkdtempSync(join(tmpdir(), "imena-"));
  try {
    await otvoriStranu(p, `${server.adresa}istrazi_tacku.html?platno=1024x700`);
    await p.posalji("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: folder });
    const ocekivano = ["istrazi_tacku.svg", "istrazi_tacku-2.svg", "istrazi_tacku.png", "istrazi_tacku-2.png"];
    for (const [dugme, datoteka] of [["sacuvajSvg", ocekivano[0]], ["sacuvajSvg", ocekivano[1]],
                                     ["sacuvaj", ocekivano[2]], ["sacuvaj", ocekivano[3]]]) {
      await izracunaj(p, `document.getElementById('${dugme}').click()`);
      assert.equal(await ceka(p, (v) => v.includes(datoteka), "document.getElementById('potvrda').textContent"),
                   `Sačuvano kao ${datoteka}.`);
    }
    const kraj = rok();
    while (readdirSync(folder).filter((f) => !f.endsWith(".crdownload")).length < 4 && kraj()) await pauza(50);
    assert.deepEqual(readdirSync(folder).sort(), [...ocekivano].sort());
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
  assert.deepEqual(p.greske, []);
});
