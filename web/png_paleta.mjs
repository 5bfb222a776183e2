// A picture's pixels as a small PNG, losslessly: indexed where it has 256 colours or fewer (the
// programs' flat colours), else 8-bit RGB. Each row with the filter that leaves it smallest.

import { deflateSync, inflateSync } from "node:zlib";

// PNG's CRC-32 (node's own zlib.crc32 is newer than the node some machines have).
const TABLICA = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(bajti) {
  let c = 0xffffffff;
  for (const b of bajti) c = TABLICA[(c ^ b) & 255] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function komad(tip, podaci) {
  const duzina = Buffer.alloc(4);
  duzina.writeUInt32BE(podaci.length);
  const telo = Buffer.concat([Buffer.from(tip, "ascii"), podaci]);
  const zbir = Buffer.alloc(4);
  zbir.writeUInt32BE(crc32(telo) >>> 0);
  return Buffer.concat([duzina, telo, zbir]);
}

// Rows of `bajtova` bytes each, every one filtered the way whose bytes sum smallest (taken as
// signed), as PNG encoders usually choose.
function filtriraj(redovi, bajtova, korak) {
  const izlaz = Buffer.alloc(redovi.length * (bajtova + 1));
  let prethodni = Buffer.alloc(bajtova);
  const probe = [0, 1, 2, 4].map(() => Buffer.alloc(bajtova));
  redovi.forEach((red, y) => {
    let najbolji = 0, najmanje = Infinity;
    [0, 1, 2, 4].forEach((filter, k) => {
      const p = probe[k];
      let zbir = 0;
      for (let i = 0; i < bajtova; ++i) {
        const a = i >= korak ? red[i - korak] : 0, b = prethodni[i], c = i >= korak ? prethodni[i - korak] : 0;
        let pred = 0;
        if (filter === 1) pred = a;
        else if (filter === 2) pred = b;
        else if (filter === 4) {
          const pa = Math.abs(b - c), pb = Math.abs(a - c), pc = Math.abs(a + b - 2 * c);
          pred = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
        }
        p[i] = (red[i] - pred) & 255;
        zbir += p[i] < 128 ? p[i] : 256 - p[i];
      }
      if (zbir < najmanje) { najmanje = zbir; najbolji = k; }
    });
    izlaz[y * (bajtova + 1)] = [0, 1, 2, 4][najbolji];
    probe[najbolji].copy(izlaz, y * (bajtova + 1) + 1);
    prethodni = red;
  });
  return izlaz;
}

// rgb: width * height * 3 bytes, row by row. An indexed picture's pixels are packed as tightly
// as its colours allow (1, 2, 4 or 8 bits), and its rows filtered either way (each row its best
// filter, or none, which suits indices more often than not): the smaller is kept.
export function napisiPng(sirina, visina, rgb) {
  const boje = new Map();
  for (let i = 0; i < sirina * visina && boje.size <= 256; ++i) {
    const b = (rgb[3 * i] << 16) | (rgb[3 * i + 1] << 8) | rgb[3 * i + 2];
    if (!boje.has(b)) boje.set(b, boje.size);
  }
  const paleta = boje.size <= 256;
  const dubina = !paleta ? 8 : boje.size <= 2 ? 1 : boje.size <= 4 ? 2 : boje.size <= 16 ? 4 : 8;
  const bajtova = paleta ? Math.ceil((sirina * dubina) / 8) : 3 * sirina;
  const redovi = [];
  for (let y = 0; y < visina; ++y) {
    const red = Buffer.alloc(bajtova);
    for (let x = 0; x < sirina; ++x) {
      const i = 3 * (y * sirina + x);
      if (paleta) {
        const bit = x * dubina;
        red[bit >> 3] |= boje.get((rgb[i] << 16) | (rgb[i + 1] << 8) | rgb[i + 2]) << (8 - dubina - (bit & 7));
      } else {
        for (let k = 0; k < 3; ++k) red[3 * x + k] = rgb[i + k];
      }
    }
    redovi.push(red);
  }
  const zaglavlje = Buffer.alloc(13);
  zaglavlje.writeUInt32BE(sirina, 0);
  zaglavlje.writeUInt32BE(visina, 4);
  zaglavlje[8] = dubina;
  zaglavlje[9] = paleta ? 3 : 2;
  const delovi = [Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), komad("IHDR", zaglavlje)];
  if (paleta) {
    const plte = Buffer.alloc(3 * boje.size);
    for (const [b, i] of boje) {
      plte[3 * i] = b >> 16;
      plte[3 * i + 1] = (b >> 8) & 255;
      plte[3 * i + 2] = b & 255;
    }
    delovi.push(komad("PLTE", plte));
  }
  const sazmi = (sirovo) => deflateSync(sirovo, { level: 9, memLevel: 9 });
  let podaci = sazmi(filtriraj(redovi, bajtova, paleta ? 1 : 3));
  if (paleta) {
    const bez = Buffer.alloc(visina * (bajtova + 1));
    redovi.forEach((red, y) => red.copy(bez, y * (bajtova + 1) + 1));
    const drugi = sazmi(bez);
    if (drugi.length < podaci.length) podaci = drugi;
  }
  delovi.push(komad("IDAT", podaci));
  delovi.push(komad("IEND", Buffer.alloc(0)));
  return Buffer.concat(delovi);
}

// A PNG of 8-bit RGB or RGBA, or indexed at 1 to 8 bits (as Chromium and napisiPng write them),
// into rows of RGB pixels.
export function procitajPng(bafer) {
  let pos = 8, sirina = 0, visina = 0, vrsta = 0, dubina = 8, plte = null;
  const podaci = [];
  while (pos < bafer.length) {
    const duzina = bafer.readUInt32BE(pos);
    const tip = bafer.toString("ascii", pos + 4, pos + 8);
    const deo = bafer.subarray(pos + 8, pos + 8 + duzina);
    if (tip === "IHDR") {
      sirina = deo.readUInt32BE(0);
      visina = deo.readUInt32BE(4);
      dubina = deo[8];
      vrsta = deo[9];
      if (deo[12] !== 0 || !(dubina === 8 || (vrsta === 3 && [1, 2, 4].includes(dubina))))
        throw new Error("unsupported PNG");
    } else if (tip === "PLTE") plte = deo;
    else if (tip === "IDAT") podaci.push(deo);
    pos += 12 + duzina;
  }
  const kanala = { 2: 3, 3: 1, 6: 4 }[vrsta];
  if (!kanala || (vrsta === 3 && !plte)) throw new Error(`unsupported PNG colour type ${vrsta}`);
  const sirovo = inflateSync(Buffer.concat(podaci));
  // A row's bytes; a packed row's filters look one byte back.
  const red = vrsta === 3 ? Math.ceil((sirina * dubina) / 8) : sirina * kanala;
  const pikseli = new Uint8Array(sirina * visina * 3);
  let prethodni = new Uint8Array(red);
  for (let y = 0; y < visina; ++y) {
    const filter = sirovo[y * (red + 1)];
    const ulaz = sirovo.subarray(y * (red + 1) + 1, (y + 1) * (red + 1));
    const tekuci = new Uint8Array(red);
    for (let i = 0; i < red; ++i) {
      const a = i >= kanala ? tekuci[i - kanala] : 0;
      const b = prethodni[i];
      const c = i >= kanala ? prethodni[i - kanala] : 0;
      let p;
      switch (filter) {
        case 0: p = 0; break;
        case 1: p = a; break;
        case 2: p = b; break;
        case 3: p = (a + b) >> 1; break;
        case 4: {
          const pa = Math.abs(b - c), pb = Math.abs(a - c), pc = Math.abs(a + b - 2 * c);
          p = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
          break;
        }
        default: throw new Error(`bad PNG filter ${filter}`);
      }
      tekuci[i] = (ulaz[i] + p) & 255;
    }
    for (let x = 0; x < sirina; ++x) {
      const indeks = (tekuci[(x * dubina) >> 3] >> (8 - dubina - ((x * dubina) & 7))) & ((1 << dubina) - 1);
      for (let k = 0; k < 3; ++k)
        pikseli[(y * sirina + x) * 3 + k] = vrsta === 3 ? plte[3 * indeks + k] : tekuci[x * kanala + k];
    }
    prethodni = tekuci;
  }
  return { sirina, visina, pikseli };
}
