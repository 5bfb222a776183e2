// Pictures as RGB rows, and how the browser's picture is held against the native window's.

import { readFileSync } from "node:fs";

export function procitajPpm(putanja) {
  const b = readFileSync(putanja);
  const zaglavlje = b.toString("latin1", 0, 64).match(/^P6\s+(\d+)\s+(\d+)\s+255\s/);
  if (!zaglavlje) throw new Error(`${putanja}: not a PPM`);
  const [celo, sirina, visina] = zaglavlje;
  return { sirina: +sirina, visina: +visina, pikseli: new Uint8Array(b.subarray(celo.length)) };
}

export const PALETA = { crvena: [255, 0, 0], plava: [0, 0, 255], crna: [0, 0, 0] };
export const POZADINA = [230, 230, 204];

export function boja(s, x, y) {
  const i = (y * s.sirina + x) * 3;
  return [s.pikseli[i], s.pikseli[i + 1], s.pikseli[i + 2]];
}

const ista = (a, b) => a[0] === b[0] && a[1] === b[1] && a[2] === b[2];

// The pixels of a that have a colour of the palette with no pixel of that colour in b within
// r pixels. Two renderers place a one-pixel line a pixel apart here and there; nothing more.
export function nedostaju(a, b, r) {
  const promaseni = [];
  for (let y = 0; y < a.visina; ++y) {
    for (let x = 0; x < a.sirina; ++x) {
      const c = boja(a, x, y);
      const ime = Object.keys(PALETA).find((k) => ista(PALETA[k], c));
      if (!ime) continue;
      let nadjen = false;
      for (let j = Math.max(0, y - r); j <= Math.min(b.visina - 1, y + r) && !nadjen; ++j)
        for (let i = Math.max(0, x - r); i <= Math.min(b.sirina - 1, x + r) && !nadjen; ++i)
          nadjen = ista(boja(b, i, j), c);
      if (!nadjen) promaseni.push({ x, y, boja: ime });
    }
  }
  return promaseni;
}

export function brojBoja(s) {
  const n = { crvena: 0, plava: 0, crna: 0, pozadina: 0 };
  for (let y = 0; y < s.visina; ++y)
    for (let x = 0; x < s.sirina; ++x) {
      const c = boja(s, x, y);
      for (const k of Object.keys(PALETA)) if (ista(PALETA[k], c)) ++n[k];
      if (ista(POZADINA, c)) ++n.pozadina;
    }
  return n;
}

export const istaBoja = ista;
