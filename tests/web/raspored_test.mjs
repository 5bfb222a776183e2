// On one screen, the start view of every page with handles: no name lies over another name, a
// handle or the numbers' panel, as the frame laid them out (what it knows, not pixels); and a
// narrow canvas has its numbers below it, on the page. ctest runs this for each of seven
// screens, side by side.
//   SAJT=SITE EKRAN=TELEFON|... node --test raspored_test.mjs

import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import test from "node:test";

import { izracunaj, mirnaSlika, otvoriPregledac, otvoriStranu, platno, pokreniServer, postaviUredjaj } from "./strana.mjs";

const { SAJT, EKRAN } = process.env;
const EKRANI = {
  TELEFON: { width: 390, height: 844, deviceScaleFactor: 3, mobile: true },
  TELEFON_POLOZEN: { width: 844, height: 390, deviceScaleFactor: 3, mobile: true,
                     screenOrientation: { type: "landscapePrimary", angle: 90 } },
  TABLET: { width: 820, height: 1180, deviceScaleFactor: 2, mobile: true },
  LAPTOP: { width: 1366, height: 768, deviceScaleFactor: 1, mobile: false },
  MALI: { width: 360, height: 640, deviceScaleFactor: 2, mobile: true },
  MALI_POLOZEN: { width: 640, height: 360, deviceScaleFactor: 2, mobile: true },
  PROJEKTOR: { width: 1920, height: 1080, deviceScaleFactor: 1, mobile: false },
};
assert.ok(SAJT && EKRANI[EKRAN], "set SAJT and EKRAN (ctest does)");

const server = await pokreniServer(SAJT);
const pregledac = await otvoriPregledac(EKRANI[EKRAN]);
test.after(async () => {
  await pregledac.zatvori();
  server.zaustavi();
});

test(`nothing lies over anything at the start view, on the ${EKRAN.toLowerCase()}`, async () => {
  const p = pregledac;
  await postaviUredjaj(p, EKRANI[EKRAN]);
  const opisi = JSON.parse(readFileSync(join(SAJT, "programi.json"), "utf8"));
  const seku = (a, b) => a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
  for (const o of opisi.filter((o) => o.rucke.length > 0)) {
    p.greske.length = 0;
    await otvoriStranu(p, `${server.adresa}${o.ime}.html?${o.mirno.replaceAll(" ", "&")}`);
    await mirnaSlika(p);
    const r = JSON.parse(await izracunaj(p, "UTF8ToString(_rasporedCrtezaStranica())"));
    assert.ok(r.imena.length > 0, `${o.ime}: no names`);
    for (const [i, a] of r.imena.entries()) {
      for (const b of r.imena.slice(i + 1)) assert.ok(!seku(a, b), `${o.ime}: names ${a} and ${b}`);
      for (const b of r.rucke) assert.ok(!seku(a, b), `${o.ime}: the name ${a} on the handle ${b}`);
      assert.ok(!seku(a, r.brojevi), `${o.ime}: the name ${a} on the numbers ${r.brojevi}`);
    }
    const uzan = (await platno(p)).sirina < 600;
    assert.equal(r.brojevi[2] - r.brojevi[0] === 0, uzan, `${o.ime}: the numbers' panel`);
    assert.equal(await izracunaj(p, "document.getElementById('brojevi').hidden"), !uzan, o.ime);
    assert.deepEqual(p.greske, [], o.ime);
  }
});
