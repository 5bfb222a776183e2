// The web pages in headless Chromium: each program's page, with a canvas of the native window's
// size (?platno=1024x700), shows its statement and the picture its native window shows, before
// and after the same right, left and middle drags; the index links every page in its groups; a
// page opened as a file, or in a browser without WebGL, says why it cannot run. SAJT is the site
// to serve, REFERENCA the native pictures (tests/referenca_slike.cpp).

import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { dirname, join } from "node:path";
import test from "node:test";
import { fileURLToPath } from "node:url";

import { boja, istaBoja, ocekujIstuSliku, procitajPpm } from "./slike.mjs";
import {
  POZADINA, izracunaj, mirnaSlika, otvoriPregledac, otvoriStranu, platno, pokreniServer, prevuci,
  slikajPlatno,
} from "./strana.mjs";

const SAJT = process.env.SAJT;
const REFERENCA = process.env.REFERENCA;
assert.ok(SAJT && REFERENCA, "set SAJT and REFERENCA (ctest does)");
const izvor = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
// PROGRAMI, when set, picks some of the programs.
const sviProgrami = readFileSync(join(izvor, "zadaci", "programi.txt"), "utf8").split(/\s+/).filter(Boolean);
const programi = process.env.PROGRAMI ? process.env.PROGRAMI.split(/\s+/).filter(Boolean) : sviProgrami;
const PRIMENE = ["inverzija_mreze", "poselje_lipkin", "papusov_lanac", "stajnerov_lanac"];
const prevlacenja = JSON.parse(readFileSync(join(REFERENCA, "prevlacenja.json"), "utf8"));
const argumenti = JSON.parse(readFileSync(join(REFERENCA, "argumenti.json"), "utf8"));

const server = await pokreniServer(SAJT);
const pregledac = await otvoriPregledac();
test.after(async () => {
  await pregledac.zatvori();
  server.zaustavi();
});

test("every program's page shows its statement and the native picture, before and after drags", async (t) => {
  for (const ime of programi) {
    await t.test(ime, async () => {
      const p = pregledac;
      p.greske.length = 0;
      const upit = argumenti[ime] ? `&${argumenti[ime]}` : "";
      await otvoriStranu(p, `${server.adresa}${ime}.html?platno=1024x700${upit}`);
      const ispis = readFileSync(join(REFERENCA, `${ime}.txt`), "utf8");
      const tekst = ispis.split("\n")[0];
      assert.equal(await izracunaj(p, "document.getElementById('tekst').textContent"), tekst,
                   "the statement on the page");
      const c = await platno(p);
      assert.deepEqual([c.sirina, c.visina, ...c.bafer], [1024, 700, 1024, 700], "the canvas's size");
      let prva = await slikajPlatno(p);
      for (let i = 0; i < 100 && !istaBoja(boja(prva, 2, 2), POZADINA); ++i) prva = await slikajPlatno(p);
      assert.deepEqual(boja(prva, 2, 2), POZADINA, "no first frame");
      // A right drag turns the picture: the browser's menu does not open on the canvas.
      assert.equal(await izracunaj(p, `!document.getElementById('platno').dispatchEvent(
          new MouseEvent('contextmenu', { bubbles: true, cancelable: true, button: 2 }))`), true,
                   "the context menu is not held back");

      ocekujIstuSliku(await mirnaSlika(p), procitajPpm(join(REFERENCA, `${ime}-0.ppm`)), "the start view");
      for (const [i, d] of prevlacenja[ime].entries()) {
        await prevuci(p, d);
        ocekujIstuSliku(await mirnaSlika(p), procitajPpm(join(REFERENCA, `${ime}-${i + 1}.ppm`)),
                        `after the drag with button ${d.dugme}`);
      }
      // An explorer prints a line at the release of its handle, as the native program did.
      assert.equal(await izracunaj(p, "document.getElementById('izlaz').textContent"), ispis,
                   "what the page printed");
      assert.deepEqual(p.greske, [], "errors on the page");
    });
  }
});

test("the index links every program in its group, with its statement and picture", async () => {
  const p = pregledac;
  p.greske.length = 0;
  p.zahtevi.length = 0;
  await otvoriStranu(p, server.adresa);
  const stavke = await izracunaj(p, `[...document.querySelectorAll('li')].map((li) => ({
      href: li.querySelector('a').getAttribute('href'), tekst: li.querySelector('.tekst').textContent,
      slika: li.querySelector('img').naturalWidth, grupa: li.parentNode.previousElementSibling.textContent }))`);
  assert.deepEqual(stavke.map((s) => s.href), sviProgrami.map((ime) => `${ime}.html`));
  for (const [i, ime] of sviProgrami.entries()) {
    assert.equal(stavke[i].tekst, readFileSync(join(REFERENCA, `${ime}.txt`), "utf8").split("\n")[0].trim(), ime);
    assert.equal(stavke[i].slika, 1024, `${ime}: the picture did not load`);
    const grupa = ime.startsWith("istrazi_") ? "Istraživanja" : PRIMENE.includes(ime) ? "Primene" : "Slučajevi";
    assert.equal(stavke[i].grupa, grupa, ime);
    const odgovor = await fetch(new URL(stavke[i].href, server.adresa));
    assert.equal(odgovor.status, 200, `${ime}.html`);
  }
  assert.equal(await izracunaj(p, "document.querySelector('meta[name=viewport]').content"),
               "width=device-width, initial-scale=1");
  assert.deepEqual(p.greske, []);
  // Nothing from outside the site.
  assert.deepEqual(p.zahtevi.filter((u) => !u.startsWith(server.adresa) && !u.startsWith("data:")), []);
});

test("opened as a file, a page says that it needs a web server", async () => {
  const p = pregledac;
  await p.posalji("Page.navigate", { url: `file://${join(SAJT, "tacka_u_krugu.html")}` });
  let poruka = "", skriveno = false;
  for (let i = 0; i < 100 && !skriveno; ++i) {
    await new Promise((u) => setTimeout(u, 50));
    [poruka, skriveno] = await izracunaj(p, `[document.getElementById('poruka')?.textContent,
        document.getElementById('platno')?.hidden]`);
  }
  assert.match(poruka, /veb servera/);
  assert.equal(skriveno, true);
});

test("in a browser without WebGL, a page says so instead of a blank canvas", async () => {
  const p = await otvoriPregledac(undefined, ["--disable-webgl", "--disable-3d-apis"]);
  try {
    await p.posalji("Page.navigate", { url: `${server.adresa}tacka_u_krugu.html` });
    await new Promise((u) => setTimeout(u, 1000));
    assert.equal(await izracunaj(p, "!!document.createElement('canvas').getContext('webgl')"), false,
                 "this browser still has WebGL");
    const [poruka, skriveno, ispis] = await izracunaj(p, `[document.getElementById('poruka').textContent,
        document.getElementById('platno').hidden, document.getElementById('izlaz').textContent]`);
    assert.match(poruka, /WebGL/);
    assert.equal(skriveno, true);
    assert.equal(ispis, "");
    assert.deepEqual(p.greske, []);
  } finally {
    await p.zatvori();
  }
});
