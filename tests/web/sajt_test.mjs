// The site as a whole in headless Chromium: the index links every page in its groups, with its
// statement and picture and nothing from outside the site; a page opened as a file, or in a
// browser without WebGL, says why it cannot run. SAJT is the site, REFERENCA the native
// pictures (for what each program printed).

import assert from "node:assert/strict";
import { readFileSync, readdirSync } from "node:fs";
import { dirname, join } from "node:path";
import test from "node:test";
import { fileURLToPath } from "node:url";

import { izracunaj, otvoriPregledac, otvoriStranu, pauza, pokreniServer, prevuci, rok, trazi } from "./strana.mjs";

const SAJT = process.env.SAJT;
const REFERENCA = process.env.REFERENCA;
assert.ok(SAJT && REFERENCA, "set SAJT and REFERENCA (ctest does)");
const izvor = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
const sviProgrami = readFileSync(join(izvor, "zadaci", "programi", "programi.txt"), "utf8").split(/\s+/).filter(Boolean);
// What the programs say of themselves, as the site was built from it.
const opisi = JSON.parse(readFileSync(join(SAJT, "programi.json"), "utf8"));
const GRUPE = { slucaj: "Slučajevi", istrazivanje: "Istraživanja", primena: "Primene", konstrukcija: "Konstrukcije",
                vezba: "Vežbe", dalje: "Dalje od jedne inverzije" };

const server = await pokreniServer(SAJT);
const pregledac = await otvoriPregledac();
test.after(async () => {
  await pregledac.zatvori();
  server.zaustavi();
});

test("the index links every program in its group, with its statement and picture", async () => {
  const p = pregledac;
  p.greske.length = 0;
  p.zahtevi.length = 0;
  await otvoriStranu(p, server.adresa);
  // The pictures come as they come near the view (the browser's own distance): not all at once.
  const prve = p.zahtevi.filter((u) => u.includes("/slike/")).length;
  assert.ok(prve > 0 && prve < sviProgrami.length, `${prve} pictures with the page`);
  assert.equal(await izracunaj(p, "[...document.querySelectorAll('li img')].every((i) => i.loading === 'lazy')"), true);
  assert.match(await izracunaj(p, "document.querySelector('meta[name=description]').content"), /inverzij/);
  await izracunaj(p, `(async () => {
    for (const slika of document.querySelectorAll('li img')) {
      slika.scrollIntoView();
      for (let i = 0; i < 600 && !(slika.complete && slika.naturalWidth); ++i)
        await new Promise((u) => setTimeout(u, 50));
    }
  })()`);
  const stavke = await izracunaj(p, `[...document.querySelectorAll('li')].map((li) => ({
      href: li.querySelector('a').getAttribute('href'), tekst: li.querySelector('.tekst').textContent,
      slika: li.querySelector('img').naturalWidth, grupa: li.parentNode.previousElementSibling.textContent }))`);
  assert.deepEqual(stavke.map((s) => s.href), sviProgrami.map((ime) => `${ime}.html`));
  // No page but those: a program not in the list is not in the site.
  const indeksi = readFileSync(join(izvor, "po", "LINGUAS"), "utf8").split("\n")
    .flatMap((r) => r.replace(/#.*/, "").split(/\s+/)).filter(Boolean).map((kod) => `index.${kod}.html`);
  assert.deepEqual(readdirSync(SAJT).filter((f) => f.endsWith(".html")).sort(),
                   ["index.html", ...indeksi, ...sviProgrami.map((ime) => `${ime}.html`)].sort());
  for (const [i, ime] of sviProgrami.entries()) {
    assert.equal(stavke[i].tekst, readFileSync(join(REFERENCA, `${ime}.txt`), "utf8").split("\n")[0].trim(), ime);
    assert.equal(stavke[i].slika, 1024, `${ime}: the picture did not load`);
    assert.equal(opisi[i].ime, ime);
    assert.equal(stavke[i].grupa, GRUPE[opisi[i].grupa], ime);
    assert.equal(stavke[i].tekst, opisi[i].tekst.trim(), ime);
    const odgovor = await fetch(new URL(stavke[i].href, server.adresa));
    assert.equal(odgovor.status, 200, `${ime}.html`);
  }
  assert.equal(await izracunaj(p, "document.querySelector('meta[name=viewport]').content"),
               "width=device-width, initial-scale=1");
  assert.deepEqual(p.greske, []);
  // Nothing from outside the site.
  assert.deepEqual(p.zahtevi.filter((u) => !u.startsWith(server.adresa) && !u.startsWith("data:")), []);
});

test("the index prints on A4 in a few pages, each card whole, every picture there", async () => {
  const p = pregledac;
  p.greske.length = 0;
  await otvoriStranu(p, server.adresa);
  // What a print asks: the pictures not yet near the view load for it.
  await izracunaj(p, "window.dispatchEvent(new Event('beforeprint'))");
  await izracunaj(p, `(async () => {
    for (let i = 0; i < 1200 && ![...document.images].every((s) => s.complete && s.naturalWidth); ++i)
      await new Promise((u) => setTimeout(u, 50));
  })()`);
  assert.equal(await izracunaj(p, "[...document.images].every((s) => s.naturalWidth === 1024)"), true);
  await p.posalji("Emulation.setEmulatedMedia", { media: "print" });
  try {
    const pravila = await izracunaj(p, `({
      karte: [...new Set([...document.querySelectorAll('li')].map((l) => getComputedStyle(l).breakInside))],
      naslovi: [...new Set([...document.querySelectorAll('h2')].map((h) => getComputedStyle(h).breakAfter))],
      kolone: getComputedStyle(document.querySelector('ul')).gridTemplateColumns.split(' ').length })`);
    assert.deepEqual(pravila, { karte: ["avoid"], naslovi: ["avoid"], kolone: 3 });
  } finally {
    await p.posalji("Emulation.setEmulatedMedia", { media: "" });
  }
  // A4 with the browser's margins: few pages (seven before, a card and a heading cut at each foot;
  // six groups of 29 programs fill six).
  const pdf = Buffer.from((await p.posalji("Page.printToPDF", { paperWidth: 8.27, paperHeight: 11.69 })).data, "base64");
  const strana = (pdf.toString("latin1").match(/\/Type\s*\/Page\b/g) || []).length;
  assert.ok(strana >= 1 && strana <= 6, `${strana} pages`);
  assert.deepEqual(p.greske, []);
});

test("a browser that takes brotli gets the build's brotli copy of every file that has one, and the gzip one else", async () => {
  const kopije = readdirSync(SAJT, { recursive: true }).filter((f) => f.endsWith(".br"));
  assert.ok(kopije.length > 20, `${kopije.length} brotli copies`);
  for (const br of kopije) {
    const ime = br.slice(0, -3);
    const s = await trazi(server.adresa + ime, "gzip, deflate, br, zstd");
    assert.equal(s.kodiranje, "br", ime);
    assert.deepEqual(s.telo, readFileSync(join(SAJT, br)), ime);
    assert.equal((await trazi(server.adresa + ime, "gzip, deflate")).kodiranje, "gzip", ime);
  }
});

test("opened as a file, a page says that it needs a web server", async () => {
  const p = pregledac;
  await p.posalji("Page.navigate", { url: `file://${join(SAJT, "tacka_u_krugu.html")}` });
  let poruka = "", skriveno = false;
  for (const ima = rok(); ima() && !skriveno;) {
    await pauza(50);
    [poruka, skriveno] = await izracunaj(p, `[document.getElementById('poruka')?.textContent,
        document.getElementById('platno')?.hidden]`);
  }
  assert.match(poruka, /veb servera/);
  assert.equal(skriveno, true);
});

test("a page makes one WebGL context, its canvas's, keeps what it draws, and asks it for no extension", async () => {
  const p = await otvoriPregledac();
  try {
    await p.posalji("Page.addScriptToEvaluateOnNewDocument", { source: `(() => {
      const platna = new Set(), uzmi = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function(vrsta, ...ostalo) {
        const k = uzmi.call(this, vrsta, ...ostalo);
        if (k && /webgl/.test(vrsta)) platna.add(this);
        window.__kontekstiWebGL = platna.size;
        return k;
      };
      // What the page asks of the context besides drawing, by name.
      window.__pitanja = [];
      for (const ime of ["getExtension", "getSupportedExtensions", "getParameter"]) {
        const f = WebGLRenderingContext.prototype[ime];
        WebGLRenderingContext.prototype[ime] = function(...a) {
          window.__pitanja.push(ime);
          return f.apply(this, a);
        };
      }
    })()` });
    await otvoriStranu(p, `${server.adresa}istrazi_krug.html`);
    assert.equal(await izracunaj(p, "window.__kontekstiWebGL"), 1);
    // Drawn, after a drag too, with nothing asked of the context.
    await prevuci(p, { dugme: 1, x0: 100, y0: 100, x1: 140, y1: 120, koraka: 4 });
    assert.ok(await izracunaj(p, "window.__slika") > 1, "no frame");
    assert.deepEqual(await izracunaj(p, "window.__pitanja"), []);
    assert.deepEqual(await izracunaj(p, `(() => {
      const a = document.getElementById('platno').getContext('webgl').getContextAttributes();
      return [a.alpha, a.antialias, a.depth, a.stencil, a.preserveDrawingBuffer]; })()`),
                     [false, false, true, false, true]);
    assert.deepEqual(p.greske, []);
  } finally {
    await p.zatvori();
  }
});

test("in a browser without WebGL, a page says so instead of a blank canvas", async () => {
  const p = await otvoriPregledac(undefined, ["--disable-webgl", "--disable-3d-apis"]);
  try {
    await p.posalji("Page.navigate", { url: `${server.adresa}tacka_u_krugu.html` });
    // Until the page has said why it cannot draw.
    let poruka = "", skriveno = false, ispis = "";
    for (const ima = rok(); ima() && !/WebGL/.test(poruka);) {
      await pauza(25);
      [poruka, skriveno, ispis] = await izracunaj(p, `[document.getElementById('poruka')?.textContent ?? "",
          document.getElementById('platno')?.hidden, document.getElementById('izlaz')?.textContent]`);
    }
    assert.equal(await izracunaj(p, "!!document.createElement('canvas').getContext('webgl')"), false,
                 "this browser still has WebGL");
    assert.match(poruka, /WebGL/);
    assert.equal(skriveno, true);
    assert.equal(ispis, "");
    assert.deepEqual(p.greske, []);
  } finally {
    await p.zatvori();
  }
});
