// On one screen, the start view of every page with handles: no name lies over another name, a
// handle or the numbers' panel, as the frame laid them out (what it knows, not pixels); and a
// narrow canvas has its numbers below it, on the page. Every page fits the screen: nothing
// scrolls at the start, after a drag or after Veza, in either language, the canvas stays where it
// was, every button is whole on the screen (rows wrap, none slides) with a program's previous
// and next step first, a phone's canvas takes a quarter of the screen upright and two fifths on
// its side at least, and the handles start 24 CSS pixels apart at least. ctest runs this for each screen, side by side.
//   SAJT=SITE EKRAN=TELEFON|... node --test raspored_test.mjs

import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import test from "node:test";

import {
  ceka, gest, izracunaj, mirnaSlika, otvoriPregledac, otvoriStranu, platno, pokreniServer, postaviUredjaj, prevuci
} from "./strana.mjs";

const { SAJT, EKRAN } = process.env;
const EKRANI = {
  TELEFON: { width: 390, height: 844, deviceScaleFactor: 3, mobile: true },
  TELEFON_POLOZEN: { width: 844, height: 390, deviceScaleFactor: 3, mobile: true,
                     screenOrientation: { type: "landscapePrimary", angle: 90 } },
  TABLET: { width: 820, height: 1180, deviceScaleFactor: 2, mobile: true },
  LAPTOP: { width: 1366, height: 768, deviceScaleFactor: 1, mobile: false },
  NAJMANJI: { width: 320, height: 568, deviceScaleFactor: 2, mobile: true },
  MALI: { width: 360, height: 640, deviceScaleFactor: 2, mobile: true },
  MALI_POLOZEN: { width: 640, height: 360, deviceScaleFactor: 2, mobile: true,
                  screenOrientation: { type: "landscapePrimary", angle: 90 } },
  VISOKI: { width: 412, height: 915, deviceScaleFactor: 2.625, mobile: true },
  VISOKI_POLOZEN: { width: 915, height: 412, deviceScaleFactor: 2.625, mobile: true,
                    screenOrientation: { type: "landscapePrimary", angle: 90 } },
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

// The handles' positions as the page's address holds them, by name.
async function polozaji(p) {
  const a = await izracunaj(p, "UTF8ToString(_stanjeEkranaStranica())");
  return Object.fromEntries(a.split(" ").filter((d) => /^[A-Z]\w*=/.test(d) && !d.startsWith("POGLED=")).map((d) => d.split("=")));
}
const pomereno = (pre, posle) => Object.keys(posle).filter((k) => posle[k] !== pre[k]);

// Two handles that start closer than a finger can tell apart take turns: a drag from there moves
// one of them, a tap there first and then the drag the other.
async function ocekujSmenu(p, u, ime, jezik, [x, y], gde) {
  const vuci = async () => {
    if (u.mobile) await gest(p, [[x, y]], [[x + 60, y + 40]]);
    else await prevuci(p, { dugme: 1, x0: x, y0: y, x1: x + 60, y1: y + 40, koraka: 10 });
    await mirnaSlika(p);
  };
  const uzeto = [];
  for (const tap of [false, true]) {
    await otvoriStranu(p, `${server.adresa}${ime}.html?jezik=${jezik}`);
    await mirnaSlika(p);
    const pre = await polozaji(p);
    if (tap && u.mobile) await gest(p, [[x, y]], [[x, y]], 1);
    else if (tap) await prevuci(p, { dugme: 1, x0: x, y0: y, x1: x, y1: y, koraka: 0 });
    await vuci();
    uzeto.push(pomereno(pre, await polozaji(p)));
  }
  assert.ok(uzeto[0].length > 0 && uzeto[1].length > 0 && uzeto[0].join() !== uzeto[1].join(),
            `${gde}: the handles at ${x}, ${y} do not take turns: ${JSON.stringify(uzeto)}`);
  await otvoriStranu(p, `${server.adresa}${ime}.html?jezik=${jezik}`);
  await mirnaSlika(p);
}

// Where the page stands: its overflow either way, and the canvas's box.
const MERA = `(() => { const c = document.getElementById('platno').getBoundingClientRect();
  return { dole: document.documentElement.scrollHeight - innerHeight,
           desno: document.documentElement.scrollWidth - document.documentElement.clientWidth,
           skrol: [scrollX, scrollY], platno: [c.left, c.top, c.width, c.height],
           ekran: [innerWidth, innerHeight] }; })()`;

test(`every page fits the ${EKRAN.toLowerCase()} without scrolling, at the start, after a drag and after Veza`, async () => {
  const p = pregledac;
  const u = EKRANI[EKRAN];
  await postaviUredjaj(p, u);
  const opisi = JSON.parse(readFileSync(join(SAJT, "programi.json"), "utf8"));
  const telefon = Math.min(u.width, u.height) < 600;
  for (const jezik of ["sr", "en"])
  for (const o of opisi) {
    p.greske.length = 0;
    await otvoriStranu(p, `${server.adresa}${o.ime}.html?jezik=${jezik}`);
    await mirnaSlika(p);
    const m = await izracunaj(p, MERA);
    const gde = `${o.ime} (${jezik}) on ${EKRAN}`;
    assert.ok(m.dole <= 0 && m.desno <= 0, `${gde}: the page scrolls ${JSON.stringify(m)}`);
    const udeo = (m.platno[2] * m.platno[3]) / (m.ekran[0] * m.ekran[1]);
    // A third of a phone upright and half on its side, where the buttons' rows leave the room;
    // where they do not (many buttons on the smallest phones), a quarter and two fifths at least.
    if (telefon) assert.ok(udeo >= (u.width > u.height ? 0.4 : 0.25), `${gde}: the canvas is ${udeo.toFixed(2)} of the screen`);
    // Every button whole on the screen, none in a row that slides; a program of steps has its
    // previous and next step first.
    const dugmad = await izracunaj(p, `[...document.querySelectorAll('#kontrole button')].filter((b) => !b.hidden)
      .map((b) => { const r = b.getBoundingClientRect();
        return [b.textContent, r.bottom <= innerHeight + 0.5 && r.top >= 0 && r.right <= innerWidth + 0.5 && r.left >= 0,
                b.parentNode.scrollWidth <= b.parentNode.clientWidth]; })`);
    for (const d of dugmad) assert.ok(d[1] && d[2], `${gde}: the button ${d[0]} is off the screen or slides`);
    if (o.dugmad.includes("n:Sledeći korak"))
      assert.deepEqual(dugmad.slice(0, 2).map((d) => d[0]), jezik === "sr" ? ["Prethodni korak", "Sledeći korak"]
        : ["Previous step", "Next step"], gde);
    const c = await platno(p);
    // Taking turns is the frame's, not the language's: seen once, in Serbian.
    if (o.rucke.length > 0 && jezik === "sr") {
      const r = JSON.parse(await izracunaj(p, "UTF8ToString(_rasporedCrtezaStranica())"));
      const gustina = c.bafer[0] / c.sirina;
      // The frame's boxes count rows from the bottom, as GL does.
      const centri = r.rucke.map((b) => [(b[0] + b[2]) / 2 / gustina, (b[1] + b[3]) / 2 / gustina]);
      for (const [i, a] of centri.entries())
        for (const b of centri.slice(i + 1))
          // A finger cannot tell apart handles 24 pixels near; the mouse, those on one pixel.
          if (Math.hypot(a[0] - b[0], a[1] - b[1]) < (u.mobile ? 24 : 1))
            await ocekujSmenu(p, u, o.ime, jezik, [a[0] * gustina, c.bafer[1] - a[1] * gustina], gde);
    }
    // A drag across the middle: of a handle where it lands on one, else of the view.
    const [x0, y0] = [c.bafer[0] / 2, c.bafer[1] / 2];
    if (u.mobile) await gest(p, [[x0, y0]], [[x0 + c.bafer[0] / 8, y0 + c.bafer[1] / 8]]);
    else await prevuci(p, { dugme: 1, x0, y0, x1: x0 + c.bafer[0] / 8, y1: y0 + c.bafer[1] / 8, koraka: 10 });
    await mirnaSlika(p);
    const posle = await izracunaj(p, MERA);
    assert.deepEqual([posle.dole <= 0, posle.desno <= 0, posle.skrol, posle.platno], [true, true, [0, 0], m.platno],
                     `${gde}: after a drag ${JSON.stringify(posle)}, before ${JSON.stringify(m)}`);
    await izracunaj(p, "document.getElementById('veza').click()");
    await ceka(p, (v) => v, "!document.getElementById('potvrda').hidden");
    const veza = await izracunaj(p, MERA);
    assert.deepEqual([veza.dole <= 0, veza.desno <= 0, veza.skrol, veza.platno], [true, true, [0, 0], m.platno],
                     `${gde}: after Veza ${JSON.stringify(veza)}`);
    assert.deepEqual(p.greske, [], gde);
  }
});
