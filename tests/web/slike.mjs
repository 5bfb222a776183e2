// Pictures as RGB rows, and how the browser's picture is held against the native window's.

import assert from "node:assert/strict";
import { readFileSync } from "node:fs";

export function procitajPpm(putanja) {
  const b = readFileSync(putanja);
  const zaglavlje = b.toString("latin1", 0, 64).match(/^P6\s+(\d+)\s+(\d+)\s+255\s/);
  if (!zaglavlje) throw new Error(`${putanja}: not a PPM`);
  const [celo, sirina, visina] = zaglavlje;
  return { sirina: +sirina, visina: +visina, pikseli: new Uint8Array(b.subarray(celo.length)) };
}

// The handles are a darker magenta than the palette's, 3:1 at least against the background, in
// the window and on the page alike; the names are their points' colours darkened to 4.5:1.
export const PALETA = {
  crvena: [255, 0, 0], plava: [0, 0, 255], crna: [0, 0, 0],
  ljubicasta: [128, 0, 128], magenta: [191, 0, 191],  // the explorers' object and handles
};
export const IMENA = { magenta: [172, 0, 172], crvena: [204, 0, 0] };
export const POZADINA = [230, 230, 204];

export function boja(s, x, y) {
  const i = (y * s.sirina + x) * 3;
  return [s.pikseli[i], s.pikseli[i + 1], s.pikseli[i + 2]];
}

const ista = (a, b) => a[0] === b[0] && a[1] === b[1] && a[2] === b[2];
// A palette colour as either renderer gives it: a half intensity (purple, 0.5) comes out as 128
// natively and, on some of the page's paths, as 127.
const kaoBoja = (a, b) =>
  Math.abs(a[0] - b[0]) <= 1 && Math.abs(a[1] - b[1]) <= 1 && Math.abs(a[2] - b[2]) <= 1;

// The pixels of a that have a colour of the palette with no pixel of that colour in b within
// r pixels. Two renderers place a one-pixel line a pixel apart here and there; nothing more.
export function nedostaju(a, b, r) {
  const promaseni = [];
  for (let y = 0; y < a.visina; ++y) {
    for (let x = 0; x < a.sirina; ++x) {
      const c = boja(a, x, y);
      const ime = Object.keys(PALETA).find((k) => kaoBoja(PALETA[k], c));
      if (!ime) continue;
      let nadjen = false;
      for (let j = Math.max(0, y - r); j <= Math.min(b.visina - 1, y + r) && !nadjen; ++j)
        for (let i = Math.max(0, x - r); i <= Math.min(b.sirina - 1, x + r) && !nadjen; ++i)
          nadjen = kaoBoja(boja(b, i, j), PALETA[ime]);
      if (!nadjen) promaseni.push({ x, y, boja: ime });
    }
  }
  return promaseni;
}

export function brojBoja(s) {
  const n = { crvena: 0, plava: 0, crna: 0, ljubicasta: 0, magenta: 0, pozadina: 0 };
  for (let y = 0; y < s.visina; ++y)
    for (let x = 0; x < s.sirina; ++x) {
      const c = boja(s, x, y);
      for (const k of Object.keys(PALETA)) if (kaoBoja(PALETA[k], c)) ++n[k];
      if (ista(POZADINA, c)) ++n.pozadina;
    }
  return n;
}

export const istaBoja = ista;
export const blizuBoje = kaoBoja;

// The points drawn as squares of the colour, k x k or larger (a dense screen draws them so many
// device pixels wide): their middles. Lines and glyphs are thinner.
export function kvadrati(s, c, k) {
  const r = [];
  for (let y = 0; y + k <= s.visina; ++y)
    for (let x = 0; x + k <= s.sirina; ++x) {
      let pun = true;
      for (let j = 0; j < k && pun; ++j)
        for (let i = 0; i < k && pun; ++i) pun = kaoBoja(boja(s, x + i, y + j), c);
      if (pun && (x === 0 || !kaoBoja(boja(s, x - 1, y), c)) && (y === 0 || !kaoBoja(boja(s, x, y - 1), c))) {
        let w = k, h = k;
        while (x + w < s.sirina && kaoBoja(boja(s, x + w, y), c) && kaoBoja(boja(s, x + w, y + k - 1), c)) ++w;
        while (y + h < s.visina && kaoBoja(boja(s, x, y + h), c) && kaoBoja(boja(s, x + k - 1, y + h), c)) ++h;
        r.push([x + w / 2, y + h / 2]);
      }
    }
  return r;
}

// The circle that best fits the pixels of the colour (least squares, Kasa's method): its centre
// and radius, in pixels.
export function krugBoje(s, c) {
  let n = 0, sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0, sxz = 0, syz = 0, sz = 0;
  for (let y = 0; y < s.visina; ++y)
    for (let x = 0; x < s.sirina; ++x) {
      if (!kaoBoja(boja(s, x, y), c)) continue;
      const z = x * x + y * y;
      ++n; sx += x; sy += y; sxx += x * x; syy += y * y; sxy += x * y; sxz += x * z; syz += y * z; sz += z;
    }
  // a x + b y + c = -(x^2 + y^2), solved by the normal equations.
  const A = [[sxx, sxy, sx], [sxy, syy, sy], [sx, sy, n]], B = [-sxz, -syz, -sz];
  const det = (m) => m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                     m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                     m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
  const d = det(A);
  const resi = (k) => det(A.map((red, i) => red.map((v, j) => (j === k ? B[i] : v)))) / d;
  const a = resi(0), b = resi(1), cc = resi(2);
  const cx = -a / 2, cy = -b / 2;
  return { x: cx, y: cy, r: Math.sqrt(cx * cx + cy * cy - cc), piksela: n };
}

// How far a palette pixel may lie from its counterpart in the other picture, and how many may
// have none: where one outline touches another (the tangent line of prava_dodiruje_krug), the
// two renderers let a different pixel of the earlier one show.
const DOZVOLA = 2;
const PROMASENIH = 3;

export function ocekujIstuSliku(web, nativna, sta) {
  assert.equal(web.sirina, nativna.sirina);
  assert.equal(web.visina, nativna.visina);
  const n = brojBoja(nativna);
  // Something of the figure: the circle of inversion, or the object where it inverts in its own.
  assert.ok(n.plava + n.ljubicasta > 0 && n.pozadina > 0, `${sta}: the native picture shows nothing`);
  const bezWeba = nedostaju(nativna, web, DOZVOLA);
  const bezNativne = nedostaju(web, nativna, DOZVOLA);
  assert.ok(bezWeba.length <= PROMASENIH,
            `${sta}: ${bezWeba.length} native pixels have no match on the page, as ${JSON.stringify(bezWeba.slice(0, 5))}`);
  assert.ok(bezNativne.length <= PROMASENIH,
            `${sta}: ${bezNativne.length} pixels of the page have no match in the window, as ${JSON.stringify(bezNativne.slice(0, 5))}`);
}
