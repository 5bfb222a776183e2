// A lesson on a projector (1920 x 1080 at one device pixel to a CSS pixel): the button Projektor
// draws the lines three times and the names at least twice the screen's measure, sets the page's
// text at 24 pixels at least, keeps the view, and the address keeps it; the button Ceo ekran gives the page the whole screen and takes it
// back. SAJT is the site.

import assert from "node:assert/strict";
import test from "node:test";

import { PALETA, krugBoje } from "./slike.mjs";
import { ceka, izracunaj, mirnaSlika, otvoriPregledac, otvoriStranu, pokreniServer } from "./strana.mjs";

const SAJT = process.env.SAJT;
assert.ok(SAJT, "set SAJT (ctest does)");
const server = await pokreniServer(SAJT);
const pregledac = await otvoriPregledac({ width: 1920, height: 1080, deviceScaleFactor: 1, mobile: false });
test.after(async () => {
  await pregledac.zatvori();
  server.zaustavi();
});

const LJUBICASTA = [128, 0, 128];

// A circle's line as drawn: its pixels over its length, how wide it is across.
function sirinaLinije(s, boja) {
  const k = krugBoje(s, boja);
  return k.piksela / (2 * Math.PI * k.r);
}

async function mere(p) {
  const s = await mirnaSlika(p);
  const r = JSON.parse(await izracunaj(p, "UTF8ToString(_rasporedCrtezaStranica())"));
  return { predmet: sirinaLinije(s, LJUBICASTA), slika: sirinaLinije(s, PALETA.crvena),
           imena: Math.min(...r.imena.map((o) => o[3] - o[1])), pikseli: s.pikseli };
}

// A click where the element stands; among the links, which a narrow column folds under Još,
// Još first.
async function klikni(p, id) {
  const gde = (i) => izracunaj(p, `(() => { const k = document.getElementById('${i}').getBoundingClientRect();
    return k.width > 0 ? [k.left + k.width / 2, k.top + k.height / 2] : null; })()`);
  const mis = async (r) => {
    for (const type of ["mousePressed", "mouseReleased"])
      await p.posalji("Input.dispatchMouseEvent", { type, x: r[0], y: r[1], button: "left", buttons: type === "mousePressed" ? 1 : 0, clickCount: 1 });
  };
  let r = await gde(id);
  const uMeniju = !r;
  if (uMeniju) {
    await mis(await gde("vise"));
    r = await gde(id);
  }
  assert.ok(r, `${id} is nowhere to press`);
  await mis(r);
  if (uMeniju && await izracunaj(p, "document.getElementById('vise').getAttribute('aria-expanded')") === "true")
    await mis(await gde("vise"));  // closed again, off the canvas
}

test("Projektor: lines of 3 pixels, names of 32 and more, the page's text of 24, kept in the address", async () => {
  const p = pregledac;
  p.greske.length = 0;
  await otvoriStranu(p, `${server.adresa}istrazi_krug.html`);
  const obicno = await mere(p);
  assert.ok(Math.abs(obicno.predmet - 1) < 0.3 && Math.abs(obicno.slika - 2) < 0.5, JSON.stringify(obicno));
  await klikni(p, "projektor");
  assert.equal(await izracunaj(p, "document.getElementById('projektor').getAttribute('aria-pressed')"), "true");
  const adresa = await ceka(p, (v) => v.includes("projektor=1"), "location.search");
  const veliko = await mere(p);
  const sta = JSON.stringify({ ...veliko, pikseli: undefined });
  assert.ok(veliko.predmet > 2.3 && veliko.predmet < 3.6, sta);
  assert.ok(veliko.slika > 5 && veliko.slika < 7.5, sta);
  assert.ok(veliko.imena >= 32, sta);
  // Every text of the page 24 pixels at least, and the page still in the screen.
  const slova = await izracunaj(p, `[...document.querySelectorAll('.strana *')]
    .filter((e) => e.checkVisibility() && [...e.childNodes].some((c) => c.nodeType === 3 && c.textContent.trim()))
    .map((e) => [e.id || e.tagName, parseFloat(getComputedStyle(e).fontSize)])`);
  assert.ok(slova.length > 5, JSON.stringify(slova));
  for (const [e, v] of slova) assert.ok(v >= 24, `${e}: ${v} px`);
  assert.ok(await izracunaj(p, "document.documentElement.scrollHeight <= innerHeight"), "the page scrolls");
  // Opened from the address: the same picture, the button pressed.
  await otvoriStranu(p, `${server.adresa}istrazi_krug.html${adresa}`);
  const ponovo = await mere(p);
  let razlicitih = 0;
  for (let i = 0; i < veliko.pikseli.length; ++i) if (ponovo.pikseli[i] !== veliko.pikseli[i]) ++razlicitih;
  assert.equal(razlicitih, 0, `${adresa} did not give the projector's picture (${ponovo.pikseli.length} and ${veliko.pikseli.length} bytes)`);
  assert.equal(await izracunaj(p, "document.getElementById('projektor').getAttribute('aria-pressed')"), "true");
  // And off again: the screen's own measure.
  await klikni(p, "projektor");
  const opet = await mere(p);
  assert.ok(Math.abs(opet.predmet - 1) < 0.3, JSON.stringify({ ...opet, pikseli: undefined }));
  assert.doesNotMatch(await ceka(p, (v) => !v.includes("projektor"), "location.search"), /projektor/);
  assert.deepEqual(p.greske, []);
});

test("Ceo ekran and the key f: the whole screen, and back", async () => {
  const p = pregledac;
  p.greske.length = 0;
  await otvoriStranu(p, `${server.adresa}tacka_u_krugu.html`);
  assert.equal(await izracunaj(p, "document.getElementById('ceoEkran').hidden"), false);
  await klikni(p, "ceoEkran");
  assert.equal(await ceka(p, (v) => v, "!!document.fullscreenElement"), true);
  assert.equal(await ceka(p, (v) => v === "true", "document.getElementById('ceoEkran').getAttribute('aria-pressed')"), "true");
  await klikni(p, "ceoEkran");
  assert.equal(await ceka(p, (v) => !v, "!!document.fullscreenElement"), false);
  // The key, as the window's.
  await izracunaj(p, "document.getElementById('platno').focus()");
  for (const type of ["keyDown", "keyUp"])
    await p.posalji("Input.dispatchKeyEvent", { type, key: "f", code: "KeyF", text: type === "keyDown" ? "f" : undefined, windowsVirtualKeyCode: 70 });
  assert.equal(await ceka(p, (v) => v, "!!document.fullscreenElement"), true);
  assert.deepEqual(p.greske, []);
});

// On a screen this wide a teacher's tools stand in the column beside the canvas, each in view
// without "Još", in both languages, and the page does not scroll.
test("the teacher's six tools in view at 1080p, without Još", async () => {
  const p = pregledac;
  for (const strana of ["fojerbah.html?jezik=en", "vezbe_inverzije.html?jezik=sr", "tacka_u_krugu.html?jezik=en"]) {
    await otvoriStranu(p, `${server.adresa}${strana}`);
    const alati = await izracunaj(p, `(() => {
      const vidljiv = (e) => { const r = e.getBoundingClientRect();
        return r.width > 0 && r.height > 0 && r.bottom <= innerHeight && r.right <= innerWidth; };
      return { vise: vidljiv(document.getElementById('vise')),
               nevidljivi: ['sacuvaj', 'sacuvajSvg', 'veza', 'ugradi', 'ceoEkran', 'projektor']
                 .filter((id) => { const e = document.getElementById(id); return !e.hidden && !vidljiv(e); }),
               skrol: document.documentElement.scrollHeight - innerHeight };
    })()`);
    assert.deepEqual(alati, { vise: false, nevidljivi: [], skrol: 0 }, strana);
  }
});
