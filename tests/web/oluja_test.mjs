// A storm on one page on one device, as a quick hand would make it: random touches of one and
// two fingers, mouse drags of each button, wheel steps and changes of the screen. The page must
// still draw, without an error, and its JavaScript heap is reported. ctest runs one of these
// for every page with handles and two case pages, on the phone and on the laptop, side by side.
//   SAJT=SITE IME=PROGRAM UREDJAJ=TELEFON|LAPTOP node --test oluja_test.mjs

import assert from "node:assert/strict";
import test from "node:test";

import { brojBoja } from "./slike.mjs";
import {
  izracunaj, mirnaSlika, otvoriPregledac, okviri, otvoriStranu, platno, pokreniServer,
  posleSlike, postaviUredjaj, taster,
} from "./strana.mjs";

const { SAJT, IME, UREDJAJ } = process.env;
const UREDJAJI = {
  TELEFON: { width: 390, height: 844, deviceScaleFactor: 3, mobile: true },
  LAPTOP: { width: 1366, height: 768, deviceScaleFactor: 1, mobile: false },
};
assert.ok(SAJT && IME && UREDJAJI[UREDJAJ], "set SAJT, IME and UREDJAJ (ctest does)");

const server = await pokreniServer(SAJT);
const pregledac = await otvoriPregledac(UREDJAJI[UREDJAJ]);
test.after(async () => {
  await pregledac.zatvori();
  server.zaustavi();
});

async function na(uredjaj, ime) {
  pregledac.greske.length = 0;
  await postaviUredjaj(pregledac, uredjaj);
  await otvoriStranu(pregledac, `${server.adresa}${ime}.html`);
  return pregledac;
}

test(`a storm of touches, drags, wheel steps and resizes leaves ${IME} drawing on the ${UREDJAJ.toLowerCase()}`, async () => {
  let seme = 20261223;
  const slucaj = () => ((seme = (seme * 1103515245 + 12345) % 2147483648) / 2147483648);
  const izmedju = (a, b) => a + Math.floor(slucaj() * (b - a + 1));
  const memorija = [];
  for (const u of [UREDJAJI[UREDJAJ]]) {
    for (const ime of [IME]) {
      const p = await na(u, ime);
      const pre = await p.posalji("Runtime.getHeapUsage");
      const wasmPre = await izracunaj(p, "HEAP8.length");
      let c = await platno(p);
      const tacka = () => [izmedju(-20, c.sirina + 20), izmedju(-20, c.visina + 20)];
      let poslato = [];
      // A gesture sent while the browser still ends the one before may be refused by DevTools
      // itself ("Internal error"): that is the harness's, not the page's, and is counted.
      let odbijeno = 0;
      const posalji = (metod, parametri) => poslato.push(p.posalji(metod, parametri).catch((e) => {
        if (!/-32603/.test(e.message)) throw e;
        ++odbijeno;
      }));
      const dugmad = { 1: ["left", 1], 2: ["middle", 4], 3: ["right", 2] };
      for (let k = 0; k < 2000;) {
        const vrsta = izmedju(0, 9);
        if (vrsta <= 4) {
          const prstiju = izmedju(1, 2);
          const prsti = () => Array.from({ length: prstiju }, (_, id) => {
            const [x, y] = tacka();
            return { x: c.x + x, y: c.y + y, id };
          });
          posalji("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: prsti() });
          for (let i = izmedju(1, 4); i > 0; --i, ++k)
            posalji("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: prsti() });
          posalji("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
          k += 2;
        } else if (vrsta <= 7) {
          const [ime_, maska] = dugmad[izmedju(1, 3)];
          const [x0, y0] = tacka();
          posalji("Input.dispatchMouseEvent", { type: "mousePressed", x: c.x + x0, y: c.y + y0, button: ime_, buttons: maska, clickCount: 1 });
          for (let i = izmedju(1, 4); i > 0; --i, ++k) {
            const [x, y] = tacka();
            posalji("Input.dispatchMouseEvent", { type: "mouseMoved", x: c.x + x, y: c.y + y, button: ime_, buttons: maska });
          }
          const [x1, y1] = tacka();
          posalji("Input.dispatchMouseEvent", { type: "mouseReleased", x: c.x + x1, y: c.y + y1, button: ime_, buttons: 0, clickCount: 1 });
          k += 2;
        } else if (vrsta === 8) {
          const [x, y] = tacka();
          posalji("Input.dispatchMouseEvent", { type: "mouseWheel", x: c.x + x, y: c.y + y, deltaX: 0, deltaY: izmedju(-300, 300) });
          ++k;
        } else {
          await Promise.all(poslato);
          poslato = [];
          await postaviUredjaj(p, izmedju(0, 1) ? u : { ...u, width: u.height, height: u.width });
          c = await platno(p);
          ++k;
        }
        if (poslato.length >= 50) {
          await Promise.all(poslato);
          poslato = [];
        }
      }
      await Promise.all(poslato);
      // What DevTools refused may have left a button or a finger down in the browser itself:
      // release and lift them, as a hand would, before asking the page to draw again.
      for (const [ime_, maska] of Object.values(dugmad))
        await p.posalji("Input.dispatchMouseEvent", { type: "mouseReleased", x: c.x + 5, y: c.y + 5,
                                                      button: ime_, buttons: 0, clickCount: 1 }).catch(() => {});
      await p.posalji("Input.dispatchTouchEvent", { type: "touchCancel", touchPoints: [] }).catch(() => {});
      await postaviUredjaj(p, u);
      await okviri(p, 5);
      // Still drawing: r brings the start view. (Not the mouse: after the events DevTools refused,
      // the browser's own pointer state may hold the mouse back for a while.)
      const slika = await izracunaj(p, "window.__slika");
      await izracunaj(p, "document.getElementById('platno').focus()");
      await taster(p, "r", "KeyR", 82);
      assert.ok((await posleSlike(p, slika)) > slika, `${ime}: no frame after the storm`);
      assert.ok(brojBoja(await mirnaSlika(p)).pozadina > 0, `${ime}: the canvas is blank`);
      assert.deepEqual(p.greske, [], `${ime}`);
      await p.posalji("HeapProfiler.collectGarbage").catch(() => {});
      const posle = await p.posalji("Runtime.getHeapUsage");
      assert.ok(odbijeno < 200, `${ime}: DevTools refused ${odbijeno} events`);
      memorija.push(`${ime} ${u.width}x${u.height} (${odbijeno} events refused): JS heap ${(pre.usedSize / 1024).toFixed(0)} -> ` +
                    `${(posle.usedSize / 1024).toFixed(0)} KB, WebAssembly ${wasmPre / 1024} -> ` +
                    `${(await izracunaj(p, "HEAP8.length")) / 1024} KB`);
    }
  }
  console.log(memorija.join("\n"));
});
