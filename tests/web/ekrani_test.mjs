// The pages on the devices students have, in headless Chromium's device emulation: a phone, a
// tablet and a laptop. The canvas fits the screen with the statement and the help in view;
// fingers move the picture (one pans with the finger or drags a handle, two zoom and turn
// about their middle) and the wheel zooms, none of them the page; a turned phone shows the
// start view at the new size; an idle page draws nothing (oluja_test.mjs storms them). SAJT is
// the site.

import assert from "node:assert/strict";
import test from "node:test";

import { PALETA, boja, brojBoja, krugBoje, kvadrati } from "./slike.mjs";
import {
  ceka, dodir, gest, izracunaj, mirnaSlika, mis, okviri, otvoriPregledac, otvoriStranu, platno,
  pokreniServer, posleSlike, postaviUredjaj, prevuci, rok, stanjeStrane, taster, uStranu
} from "./strana.mjs";

const SAJT = process.env.SAJT;
assert.ok(SAJT, "set SAJT (ctest does)");

const TELEFON = { width: 390, height: 844, deviceScaleFactor: 3, mobile: true };
const TELEFON_POLOZEN = { width: 844, height: 390, deviceScaleFactor: 3, mobile: true,
                          screenOrientation: { type: "landscapePrimary", angle: 90 } };
const TABLET = { width: 820, height: 1180, deviceScaleFactor: 2, mobile: true };
const LAPTOP = { width: 1366, height: 768, deviceScaleFactor: 1, mobile: false };
const MALI = { width: 360, height: 640, deviceScaleFactor: 2, mobile: true };
const MALI_POLOZEN = { width: 640, height: 360, deviceScaleFactor: 2, mobile: true };
const PROJEKTOR = { width: 1920, height: 1080, deviceScaleFactor: 1, mobile: false };
// The canvas's buffer for its CSS size on this screen: devicePixelRatio to a CSS pixel, at most
// 4096 a side.
const bafer = (u, w, h) => {
  const g = Math.min(u.deviceScaleFactor, 4096 / Math.max(w, h));
  return [Math.round(w * g), Math.round(h * g)];
};

const server = await pokreniServer(SAJT);
const pregledac = await otvoriPregledac(TELEFON);
test.after(async () => {
  await pregledac.zatvori();
  server.zaustavi();
});
const strana = (ime) => `${server.adresa}${ime}.html`;

async function na(uredjaj, ime, jezik = "sr") {
  pregledac.greske.length = 0;
  await postaviUredjaj(pregledac, uredjaj);
  // The language in the address, so that one seen before is not kept for the next page.
  await otvoriStranu(pregledac, `${strana(ime)}?jezik=${jezik}`);
  return pregledac;
}

// The picture's only square of the colour: A (black) or A' (red) of tacka_u_krugu.
async function tacka(p, boja = PALETA.crna) {
  const t = kvadrati(await mirnaSlika(p), boja, 4);
  assert.equal(t.length, 1, `a point: ${JSON.stringify(t)}`);
  return t[0];
}
// tacka_u_krugu: blue is the circle of inversion alone.
const KRUG = "tacka_u_krugu";

test("the canvas fits every screen, with the statement, the buttons and the help in view or under Još", async () => {
  for (const [ime, u] of Object.entries({ TELEFON, TELEFON_POLOZEN, TABLET, LAPTOP, MALI, MALI_POLOZEN, PROJEKTOR })) {
    // In English too, whose words are longer or shorter.
    for (const [program, jezik] of [["istrazi_krug", "sr"], [KRUG, "sr"], ["istrazi_krug", "en"]]) {
      const p = await na(u, program, jezik);
      const m = await izracunaj(p, `(() => {
        const r = (id) => { const b = document.getElementById(id).getBoundingClientRect();
                            return { top: b.top, bottom: b.bottom, right: b.right, width: b.width, height: b.height }; };
        const c = document.getElementById('platno');
        const slova = [...document.querySelectorAll('nav, nav *, #tekst, #opis, #uputstvo')]
          .map((e) => parseFloat(getComputedStyle(e).fontSize));
        return { tekst: r('tekst'), platno: r('platno'), uputstvo: r('uputstvo'), kontrole: r('kontrole'),
                 bafer: [c.width, c.height], visinaStrane: document.documentElement.scrollHeight,
                 sirinaStrane: document.documentElement.scrollWidth, visina: innerHeight, sirina: innerWidth,
                 najmanjeSlovo: Math.min(...slova), viewport: document.querySelector('meta[name=viewport]').content };
      })()`);
      const gde = `${program} (${jezik}) on ${ime}`;
      assert.equal(m.viewport, "width=device-width, initial-scale=1", gde);
      // Short of room, the help stands under "Još", which opens over the page.
      const pomocUMeniju = await izracunaj(p, "!!document.getElementById('uputstvo').closest('#vise')");
      for (const k of ["tekst", "platno", "kontrole", ...(pomocUMeniju ? [] : ["uputstvo"])]) {
        assert.ok(m[k].top >= 0 && m[k].bottom <= m.visina + 0.5, `${gde}: ${k} is not in view: ${JSON.stringify(m[k])}`);
        assert.ok(m[k].right <= m.sirina + 0.5, `${gde}: ${k} reaches beyond the screen`);
      }
      assert.ok(m.sirinaStrane <= m.sirina, `${gde}: the page is ${m.sirinaStrane} wide`);
      assert.ok(m.visinaStrane <= m.visina, `${gde}: the page is ${m.visinaStrane} tall, it scrolls`);
      assert.ok(m.najmanjeSlovo >= 16, `${gde}: text of ${m.najmanjeSlovo} pixels`);
      // The drawing buffer is the canvas's size times the device pixels to a CSS pixel; on a
      // screen wider than tall the canvas takes the whole height, with the rest beside it.
      assert.deepEqual(m.bafer, bafer(u, m.platno.width, m.platno.height), gde);
      if (u.width > u.height) {
        assert.ok(m.platno.height >= m.visina - 24 && m.tekst.top < m.platno.bottom && m.kontrole.top < m.platno.bottom,
                  `${gde}: beside the canvas ${JSON.stringify(m)}`);
      }
      // The whole circle of inversion is drawn.
      const s = await mirnaSlika(p);
      const k = krugBoje(s, PALETA.plava);
      assert.ok(k.x - k.r >= 0 && k.x + k.r < s.sirina && k.y - k.r >= 0 && k.y + k.r < s.visina,
                `${gde}: the circle of inversion is cut: ${JSON.stringify(k)} in ${s.sirina} x ${s.visina}`);
      assert.deepEqual(p.greske, [], gde);
    }
  }
});

test("on the smallest phone the program's links and the help open from Još over the page, moving nothing", async () => {
  const NAJMANJI = { width: 320, height: 568, deviceScaleFactor: 2, mobile: true };
  const p = await na(NAJMANJI, "krive_inverzije");
  const stanje = () => izracunaj(p, `(() => { const s = document.getElementById('viseSadrzaj');
    const r = s.getBoundingClientRect(), c = document.getElementById('platno').getBoundingClientRect();
    return { otvoreno: document.getElementById('vise').getAttribute('aria-expanded'), vidi: r.height > 0,
             pomoc: !!document.getElementById('uputstvo').closest('#viseSadrzaj'),
             platno: [c.left, c.top, c.width, c.height], dole: document.documentElement.scrollHeight - innerHeight,
             uEkranu: r.bottom <= innerHeight && r.right <= innerWidth }; })()`);
  const pre = await stanje();
  assert.deepEqual([pre.otvoreno, pre.vidi, pre.pomoc], ["false", false, true], JSON.stringify(pre));
  await tapni(p, "vise");
  const otvoreno = await stanje();
  assert.deepEqual([otvoreno.otvoreno, otvoreno.vidi, otvoreno.uEkranu, otvoreno.platno, otvoreno.dole <= 0],
                   ["true", true, true, pre.platno, true], JSON.stringify(otvoreno));
  assert.match(await izracunaj(p, "document.getElementById('viseSadrzaj').innerText"), /Sačuvaj sliku.*Veza.*Ugradi.*Dodir: /s);
  // A link chosen closes it.
  await izracunaj(p, "document.getElementById('veza').click()");
  assert.equal((await stanje()).otvoreno, "false");
  assert.deepEqual(p.greske, []);
});

test("?platno=WxH gives that canvas; a bad value fits the screen and says so", async () => {
  const p = await na(LAPTOP, KRUG);
  await otvoriStranu(p, `${strana(KRUG)}?platno=640x480`);
  assert.deepEqual((await platno(p)).bafer, [640, 480]);
  for (const los of ["50x50", "5000x700", "1024", "axb", "1024x700x2"]) {
    await otvoriStranu(p, `${strana(KRUG)}?platno=${los}`);
    // Fitted to the screen, below the sentence.
    const c = await platno(p);
    assert.deepEqual(c.bafer, await izracunaj(p, "Module.velicinaPlatna()"), los);
    assert.ok(c.bafer[0] > 600 && c.y + c.visina <= 768, `${los}: ${JSON.stringify(c)}`);
    assert.equal(await izracunaj(p, "document.getElementById('poruka').textContent"),
                 `Veličina platna u adresi (platno=${los}) nije dva cela broja od 100 do 4096, na primer ` +
                 "platno=1024x700, pa platno staje na ekran.");
  }
  assert.deepEqual(p.greske, []);
});

test("one finger pans with it, or drags the handle it lands near; the page stays", async () => {
  for (const u of [TELEFON, TABLET]) {
    let p = await na(u, KRUG);
    const stranica = await stanjeStrane(p);
    const a = await tacka(p);
    const cilj = [a[0] - 60, a[1] + 40];
    await gest(p, [a], [cilj]);
    const a2 = await tacka(p);
    assert.ok(Math.hypot(a2[0] - cilj[0], a2[1] - cilj[1]) <= 3, `A at ${a2}, the finger at ${cilj}`);
    assert.deepEqual(await stanjeStrane(p), stranica, "the page moved");

    p = await na(u, "istrazi_krug");
    const ovde = await stanjeStrane(p);
    const izlaz = await izracunaj(p, "document.getElementById('izlaz').textContent");
    // C, T and the circle's O and R: C and T the two in the upper half, C left of T.
    const sve = kvadrati(await mirnaSlika(p), PALETA.magenta, 8);
    assert.equal(sve.length, 4);
    const [c, t] = sve.sort((a, b) => a[1] - b[1]).slice(0, 2).sort((a, b) => a[0] - b[0]);
    const od = [t[0] + 20, t[1]];
    const gde = [t[0] - 60, t[1] + 50];
    await gest(p, [od], [gde]);
    const posle = kvadrati(await mirnaSlika(p), PALETA.magenta, 8);
    assert.ok(posle.some(([x, y]) => Math.hypot(x - gde[0], y - gde[1]) <= 2),
              `T is not under the finger at ${gde}: ${JSON.stringify(posle)}`);
    assert.ok(posle.some(([x, y]) => Math.hypot(x - c[0], y - c[1]) <= 1), "C moved");
    // The lift ends the drag as a release does: one line printed.
    const ispis = await izracunaj(p, "document.getElementById('izlaz').textContent");
    assert.equal(ispis.slice(izlaz.length).split("\n").length, 2, ispis.slice(izlaz.length));
    assert.deepEqual(await stanjeStrane(p), ovde, "the page moved");
    assert.deepEqual(p.greske, []);
  }
});

test("two fingers zoom by their spread and turn by their twist about their middle", async () => {
  const p = await na(TELEFON, KRUG);
  const stranica = await stanjeStrane(p);
  const o = await tacka(p);  // A, about which the fingers move
  const poluprecnik = async () => krugBoje(await mirnaSlika(p), PALETA.plava).r;
  const r0 = await poluprecnik();
  // Pinched to half their distance, then spread to twice it, about O.
  await gest(p, [[o[0] - 80, o[1]], [o[0] + 80, o[1]]], [[o[0] - 40, o[1]], [o[0] + 40, o[1]]]);
  const r1 = await poluprecnik();
  assert.ok(r1 / r0 >= 0.45 && r1 / r0 <= 0.55, `pinched to half: ${r1 / r0}`);
  await gest(p, [[o[0] - 40, o[1]], [o[0] + 40, o[1]]], [[o[0] - 80, o[1]], [o[0] + 80, o[1]]]);
  const r2 = await poluprecnik();
  assert.ok(r2 / r1 >= 1.8 && r2 / r1 <= 2.2, `spread to twice: ${r2 / r1}`);
  assert.deepEqual(await stanjeStrane(p), stranica, "the page zoomed or moved");

  // A 30-degree twist, clockwise on the screen: the picture turns 30 degrees clockwise, so the
  // direction from O (the blue circle's centre) to A' too.
  const smer = async () => {
    const s = await mirnaSlika(p);
    const centar = krugBoje(s, PALETA.plava);
    const slika = kvadrati(s, PALETA.crvena, 4)[0];
    return Math.atan2(slika[1] - centar.y, slika[0] - centar.x) * 180 / Math.PI;
  };
  const u0 = await smer();
  const prsti = (ugao) => [-1, 1].map((k) => [o[0] + k * 80 * Math.cos(ugao * Math.PI / 180),
                                              o[1] + k * 80 * Math.sin(ugao * Math.PI / 180)]);
  const c = await platno(p);
  await dodir(p, "touchStart", prsti(0), c);
  for (let i = 1; i <= 15; ++i) await dodir(p, "touchMove", prsti(2 * i), c);
  await dodir(p, "touchEnd", [], c);
  const okret = (await smer()) - u0;
  assert.ok(Math.abs(okret - 30) <= 3, `turned ${okret} degrees`);
  assert.deepEqual(await stanjeStrane(p), stranica, "the page zoomed or moved");
  assert.deepEqual(p.greske, []);
});

test("the wheel zooms about the pointer and never scrolls the page", async () => {
  const p = await na(LAPTOP, KRUG);
  // The page fits the screen; made taller here, it could scroll, but the wheel must not do it.
  await izracunaj(p, "document.body.appendChild(document.createElement('div')).style.height = '2000px'");
  assert.ok(await izracunaj(p, "document.documentElement.scrollHeight > innerHeight"),
            "the page is too short to show a scroll");
  const r0 = krugBoje(await mirnaSlika(p), PALETA.plava).r;
  const o = await tacka(p);
  const c = await platno(p);
  const [ox, oy] = uStranu(c, o[0], o[1]);
  let slika = await izracunaj(p, "window.__slika");
  await p.posalji("Input.dispatchMouseEvent", { type: "mouseWheel", x: ox, y: oy, deltaX: 0, deltaY: -100 });
  slika = await posleSlike(p, slika);
  const r1 = krugBoje(await mirnaSlika(p), PALETA.plava).r;
  assert.ok(Math.abs(r1 / r0 - 1.2) < 0.02, `one step up: ${r1 / r0}`);
  const o1 = await tacka(p);
  assert.ok(Math.hypot(o1[0] - o[0], o1[1] - o[1]) <= 1.5, "the point under the pointer moved");
  await p.posalji("Input.dispatchMouseEvent", { type: "mouseWheel", x: c.x + 100, y: c.y + 100, deltaX: 0, deltaY: 300 });
  await posleSlike(p, slika);
  assert.ok(krugBoje(await mirnaSlika(p), PALETA.plava).r < r1, "a step down did not shrink it");
  assert.deepEqual((await stanjeStrane(p)).slice(0, 2), [0, 0], "the page scrolled");
  assert.deepEqual(p.greske, []);
});

test("a turned phone shows the start view at the new size", async () => {
  const p = await na(TELEFON, "istrazi_krug");
  const pre = await platno(p);
  await gest(p, [[100, 100]], [[160, 140]]);  // away from the start view first
  await postaviUredjaj(p, TELEFON_POLOZEN);
  let c = await platno(p);
  for (const ima = rok(); ima() && c.bafer.join() === pre.bafer.join();) {
    await okviri(p, 1);
    c = await platno(p);
  }
  assert.notDeepEqual(c.bafer, pre.bafer, "the canvas kept its size");
  assert.ok(Math.abs(c.visina - c.sirina * 700 / 1024) <= 1, JSON.stringify(c));
  assert.deepEqual(c.bafer, bafer(TELEFON_POLOZEN, c.sirina, c.visina));
  // O, the circle's handle, where the start view of a camera at (3, 3), 16 away, draws it on
  // this canvas.
  const [w, h] = c.bafer;
  const f = 1 / Math.tan(Math.PI / 6), odnos = Math.fround(w / h);
  const ox = ((f / odnos) * -3 / 16 + 1) * w / 2, oy = h - (f * -3 / 16 + 1) * h / 2;
  const rucke = kvadrati(await mirnaSlika(p), PALETA.magenta, 8);
  assert.ok(rucke.some((o) => Math.hypot(o[0] - ox, o[1] - oy) <= 1.5),
            `no handle O at ${ox}, ${oy}: ${JSON.stringify(rucke)}`);
  assert.deepEqual(p.greske, []);
});

test("with nothing happening, a page draws nothing", async () => {
  for (const ime of ["tacka_u_krugu", "istrazi_krug"]) {
    const p = await na(LAPTOP, ime);
    // Once the start has settled (no frame of ours in 30 of the browser's), 120 of the
    // browser's frames, two seconds, without one.
    let pre = await izracunaj(p, "window.__slika");
    for (let mirno = 0, i = 0; mirno < 6 && i < 400; ++i) {
      await okviri(p, 5);
      const sada = await izracunaj(p, "window.__slika");
      mirno = sada === pre ? mirno + 1 : 0;
      pre = sada;
    }
    for (let i = 0; i < 24; ++i) {
      await okviri(p, 5);
      assert.equal(await izracunaj(p, "window.__slika"), pre, `${ime} drew while idle`);
    }
    // And it still draws after an event.
    await prevuci(p, { dugme: 1, x0: 100, y0: 100, x1: 140, y1: 120, koraka: 4 });
    assert.ok((await posleSlike(p, pre)) > pre, `${ime} no longer draws`);
    // r on a case page too.
    await izracunaj(p, "document.getElementById('platno').focus()");
    const slika = await izracunaj(p, "window.__slika");
    await taster(p, "r", "KeyR", 82);
    assert.ok((await posleSlike(p, slika)) > slika, `${ime}: r drew nothing`);
  }
});

// A finger's tap on an element of the page, at its middle.
async function tapni(p, id) {
  const [x, y] = await izracunaj(p, `(() => { const r = document.getElementById(${JSON.stringify(id)})
      .getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2]; })()`);
  await p.posalji("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y, id: 0 }] });
  await p.posalji("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
}

// In a browser of its own: after a two-finger gesture (the tests above make them), headless
// Chromium's touch emulation delivers no touch to a page loaded later in the same tab, on any
// page, a bare one too.
test("the buttons do what the keys do, for a finger: the start view, play and pause, + and -", async () => {
  const svoj = await otvoriPregledac(TELEFON);
  try {
    await dugmadNaTelefonu(svoj);
  } finally {
    await svoj.zatvori();
  }
});

async function dugmadNaTelefonu(pregledac) {
  const na = async (u, ime) => {
    pregledac.greske.length = 0;
    await otvoriStranu(pregledac, strana(ime));
    return pregledac;
  };
  let p = await na(TELEFON, "istrazi_krug");
  // Every button a finger can hit, with a name a screen reader can say, reachable by Tab.
  const dugmad = await izracunaj(p, `[...document.querySelectorAll('#kontrole button')]
      .filter((b) => !b.hidden).map((b) => { const r = b.getBoundingClientRect();
        return { id: b.id, w: r.width, h: r.height, ime: b.getAttribute('aria-label') || b.textContent,
                 tab: b.tabIndex }; })`);
  assert.deepEqual(dugmad.map((d) => d.id), ["pocetni"]);
  for (const d of dugmad) {
    assert.ok(d.w >= 44 && d.h >= 44, `${d.id}: ${d.w} x ${d.h}`);
    assert.ok(d.ime.length > 0 && d.tab === 0, JSON.stringify(d));
  }
  const pocetna = await mirnaSlika(p);
  const c = await platno(p);
  await gest(p, [[c.bafer[0] / 3, c.bafer[1] / 2], [c.bafer[0] * 2 / 3, c.bafer[1] / 2]],
             [[c.bafer[0] / 2.5, c.bafer[1] / 2], [c.bafer[0] / 1.8, c.bafer[1] / 2]]);
  await gest(p, [[100, 100]], [[160, 140]]);
  assert.notEqual(Buffer.compare(Buffer.from((await mirnaSlika(p)).pikseli), Buffer.from(pocetna.pikseli)), 0);
  // The tap's frame drawn before the picture is read: on a busy machine two pictures in a row
  // can agree before it comes.
  const preTapa = await izracunaj(p, "window.__slika");
  await tapni(p, "pocetni");
  await posleSlike(p, preTapa);
  assert.equal(Buffer.compare(Buffer.from((await mirnaSlika(p)).pikseli), Buffer.from(pocetna.pikseli)), 0,
               "the start view button did not bring the start picture back");
  // The help names what a phone has: fingers and the buttons, no keys.
  const pomoc = await izracunaj(p, "document.getElementById('uputstvo').textContent");
  assert.match(pomoc, /^Dodir: /);
  assert.doesNotMatch(pomoc, /Tab|strelice|Miš/);

  // Steiner's chain: it moves from the start; its button stops and starts it; + and - as keys.
  p = await na(TELEFON, "stajnerov_lanac");
  await izracunaj(p, `window.__najave = 0; new MutationObserver(() => ++window.__najave)
      .observe(document.getElementById('najava'), { childList: true, characterData: true, subtree: true });`);
  const kretanje = () => izracunaj(p, `[document.getElementById('kretanje').hidden,
      document.getElementById('kretanje').textContent, document.getElementById('kretanje').getAttribute('aria-pressed')]`);
  assert.deepEqual(await kretanje(), [false, "Zaustavi", "true"]);
  const a = await izracunaj(p, "window.__slika");
  let posle = a;
  for (const ima = rok(); ima() && posle <= a + 2;) {
    await okviri(p, 3);
    posle = await izracunaj(p, "window.__slika");
  }
  assert.ok(posle > a + 2, "the chain does not move");
  assert.equal(await izracunaj(p, "window.__najave"), 0, "the live region spoke while the chain moved");
  await tapni(p, "kretanje");
  assert.deepEqual(await kretanje(), [false, "Pokreni", "false"]);
  assert.equal(await ceka(p, (v) => v > 0, "window.__najave"), 1, "the live region did not speak once it stopped");
  await okviri(p, 3);  // the frame of the last step, asked for before the stop
  const b = await izracunaj(p, "window.__slika");
  await okviri(p, 30);  // many of its steps
  assert.equal(await izracunaj(p, "window.__slika"), b, "it drew after the button stopped it");
  const vise = await izracunaj(p, `[...document.querySelectorAll('#kontrole button')]
      .filter((d) => !d.id).map((d) => [d.textContent, d.getAttribute('aria-label')])`);
  // Each name begins with what the button shows.
  assert.deepEqual(vise, [["+", "+ Jedan krug više"], ["\u2212", "\u2212 Jedan krug manje"]]);
  await izracunaj(p, "[...document.querySelectorAll('#kontrole button')].find((d) => d.textContent === '+').click()");
  assert.match(await izracunaj(p, "document.getElementById('opis').textContent"), /^7 krugova/);
  await izracunaj(p, "[...document.querySelectorAll('#kontrole button')].find((d) => d.textContent === '\u2212').click()");
  assert.match(await izracunaj(p, "document.getElementById('opis').textContent"), /^6 krugova/);
  await okviri(p, 3);
  const c2 = await izracunaj(p, "window.__slika");
  await tapni(p, "kretanje");
  let opet = c2;
  for (const ima = rok(); ima() && opet <= c2 + 2;) {
    await okviri(p, 3);
    opet = await izracunaj(p, "window.__slika");
  }
  assert.ok(opet > c2 + 2, "the button did not start it again");
  assert.deepEqual(p.greske, []);
}

// Each in a browser of its own, for the finger on the button after the two-finger gesture.
test("after a spread, Početni pogled gives the page its fresh address again, which reopens the same picture", async () => {
  for (const [u, ime] of [[TELEFON, KRUG], [MALI, "istrazi_krug"], [TABLET, "tacka_van_kruga"]]) {
    const p = await otvoriPregledac(u);
    try {
      await otvoriStranu(p, strana(ime));
      const adresa = () => izracunaj(p, "location.pathname + location.search");
      const sveza = await adresa();
      const pocetna = await mirnaSlika(p);
      const [w, h] = (await platno(p)).bafer;
      await gest(p, [[w * 0.4, h / 2], [w * 0.6, h / 2]], [[w * 0.35, h / 2], [w * 0.65, h / 2]]);
      assert.match(await ceka(p, (a) => a.includes("POGLED="), "location.search"), /POGLED=/, ime);
      await tapni(p, "pocetni");
      assert.equal(await ceka(p, (a) => a === sveza, "location.pathname + location.search"), sveza, ime);
      const slika = await mirnaSlika(p);
      assert.equal(Buffer.compare(Buffer.from(slika.pikseli), Buffer.from(pocetna.pikseli)), 0, ime);
      await otvoriStranu(p, server.adresa + (await adresa()).slice(1));
      assert.equal(Buffer.compare(Buffer.from((await mirnaSlika(p)).pikseli), Buffer.from(slika.pikseli)), 0,
                   `${ime}: opened anew`);
      assert.deepEqual(p.greske, [], ime);
    } finally {
      await p.zatvori();
    }
  }
});

// A step keeps the pan and says so; r and a new size leave the view out, as a fresh page has it.
test("the address follows a step, r and a new size as it follows a gesture", async () => {
  const p = await na(LAPTOP, "konstrukcija_tacke");
  const adresa = () => izracunaj(p, "location.search");
  await prevuci(p, { dugme: 1, x0: 100, y0: 100, x1: 200, y1: 160, koraka: 5 });
  assert.match(await ceka(p, (a) => a.includes("POGLED="), "location.search"), /POGLED=/);
  await izracunaj(p, "[...document.querySelectorAll('#kontrole button')].find((d) => d.title.endsWith('(n)')).click()");
  assert.match(await ceka(p, (a) => a.includes("KORAK=2"), "location.search"), /KORAK=2&.*POGLED=/);
  const pomeren = await mirnaSlika(p);
  await otvoriStranu(p, `${strana("konstrukcija_tacke")}${await adresa()}`);
  assert.equal(Buffer.compare(Buffer.from((await mirnaSlika(p)).pikseli), Buffer.from(pomeren.pikseli)), 0,
               "the step's address shows another picture");
  await izracunaj(p, "document.getElementById('platno').focus()");
  await taster(p, "r", "KeyR", 82);
  const bezPogleda = await ceka(p, (a) => !a.includes("POGLED="), "location.search");
  assert.match(bezPogleda, /KORAK=2/);
  assert.doesNotMatch(bezPogleda, /POGLED=/);
  await prevuci(p, { dugme: 1, x0: 100, y0: 100, x1: 200, y1: 160, koraka: 5 });
  await ceka(p, (a) => a.includes("POGLED="), "location.search");
  await postaviUredjaj(p, { ...LAPTOP, width: 1200 });
  assert.doesNotMatch(await ceka(p, (a) => !a.includes("POGLED="), "location.search"), /POGLED=/,
                      "a new size kept the old view in the address");
  await postaviUredjaj(p, LAPTOP);
  assert.deepEqual(p.greske, []);
});

test("a click on the canvas gives it the keys: r then brings the start view", async () => {
  const p = await na(LAPTOP, "istrazi_krug");
  await izracunaj(p, "document.activeElement.blur()");
  const pocetna = await mirnaSlika(p);
  await prevuci(p, { dugme: 1, x0: 100, y0: 100, x1: 200, y1: 160, koraka: 5 });  // a pan
  assert.equal(await izracunaj(p, "document.activeElement.id"), "platno");
  assert.deepEqual(await stanjeStrane(p), [0, 0, 1, "/istrazi_krug.html"], "the page scrolled to the canvas");
  await taster(p, "r", "KeyR", 82);
  assert.equal(Buffer.compare(Buffer.from((await mirnaSlika(p)).pikseli), Buffer.from(pocetna.pikseli)), 0);
  assert.deepEqual(p.greske, []);
});

test("the handles stand out from the background by 3:1 at least", async () => {
  const p = await na(LAPTOP, "istrazi_tacku");
  const s = await mirnaSlika(p);
  const [x, y] = kvadrati(s, PALETA.magenta, 8)[0];
  const lum = (c) => {
    const k = c.map((v) => { v /= 255; return v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4; });
    return 0.2126 * k[0] + 0.7152 * k[1] + 0.0722 * k[2];
  };
  const rucka = lum(boja(s, Math.round(x), Math.round(y))), pozadina = lum(boja(s, 2, 2));
  assert.ok((pozadina + 0.05) / (rucka + 0.05) >= 3, `contrast ${(pozadina + 0.05) / (rucka + 0.05)}`);
});

test("a touchpad's pinch (the wheel with Ctrl) zooms by exp(-deltaY / 100) about the pointer", async () => {
  const p = await na(LAPTOP, KRUG);
  const r0 = krugBoje(await mirnaSlika(p), PALETA.plava).r;
  const c = await platno(p);
  const [x, y] = uStranu(c, c.bafer[0] / 2, c.bafer[1] / 2);
  const slika = await izracunaj(p, "window.__slika");
  await p.posalji("Input.dispatchMouseEvent", { type: "mouseWheel", x, y, deltaX: 0, deltaY: -40.5, modifiers: 2 });
  await posleSlike(p, slika);
  const r1 = krugBoje(await mirnaSlika(p), PALETA.plava).r;
  assert.ok(Math.abs(r1 / r0 - 1.5) < 0.03, `a pinch of 1.5: ${r1 / r0}`);
  assert.deepEqual((await stanjeStrane(p)).slice(0, 3), [0, 0, 1], "the page zoomed or scrolled");
});
