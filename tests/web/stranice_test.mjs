// The web pages in headless Chromium: each program's page, with a canvas of the native window's
// size (?platno=1024x700), shows its statement and the picture its native window shows, before
// and after the same right, left and middle drags (sajt_test.mjs has the rest of the site).
// SAJT is the site to serve, REFERENCA the native pictures (tests/referenca_slike.cpp), and
// PROGRAMI, when set, picks some of the programs (ctest runs one each, side by side).

import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { dirname, join } from "node:path";
import test from "node:test";
import { fileURLToPath } from "node:url";

import { boja, istaBoja, ocekujIstuSliku, procitajPpm } from "./slike.mjs";
import {
  izracunaj, mirnaSlika, otvoriPregledac, otvoriStranu, platno, pokreniServer, POZADINA, prevuci,
  rok, slikajPlatno
} from "./strana.mjs";

const SAJT = process.env.SAJT;
const REFERENCA = process.env.REFERENCA;
assert.ok(SAJT && REFERENCA, "set SAJT and REFERENCA (ctest does)");
const izvor = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
const sviProgrami = readFileSync(join(izvor, "zadaci", "programi", "programi.txt"), "utf8").split(/\s+/).filter(Boolean);
const programi = process.env.PROGRAMI ? process.env.PROGRAMI.split(/\s+/).filter(Boolean) : sviProgrami;
// Each program's drags and start arguments, as the native pictures were made with them.
const referenca = (ime) => JSON.parse(readFileSync(join(REFERENCA, `${ime}.json`), "utf8"));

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
      const { prevlacenja, argumenti } = referenca(ime);
      const upit = argumenti ? `&${argumenti}` : "";
      await otvoriStranu(p, `${server.adresa}${ime}.html?platno=1024x700${upit}`);
      const ispis = readFileSync(join(REFERENCA, `${ime}.txt`), "utf8");
      const tekst = ispis.split("\n")[0];
      assert.equal(await izracunaj(p, "document.getElementById('tekst').textContent"), tekst,
                   "the statement on the page");
      const c = await platno(p);
      assert.deepEqual([c.sirina, c.visina, ...c.bafer], [1024, 700, 1024, 700], "the canvas's size");
      let prva = await slikajPlatno(p);
      for (const ima = rok(); ima() && !istaBoja(boja(prva, 2, 2), POZADINA);) prva = await slikajPlatno(p);
      assert.deepEqual(boja(prva, 2, 2), POZADINA, "no first frame");
      // A right drag turns the picture: the browser's menu does not open on the canvas.
      assert.equal(await izracunaj(p, `!document.getElementById('platno').dispatchEvent(
          new MouseEvent('contextmenu', { bubbles: true, cancelable: true, button: 2 }))`), true,
                   "the context menu is not held back");

      ocekujIstuSliku(await mirnaSlika(p), procitajPpm(join(REFERENCA, `${ime}-0.ppm`)), "the start view");
      for (const [i, d] of prevlacenja.entries()) {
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
