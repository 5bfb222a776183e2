// A teacher's materials on the page: the link keeps what is on the screen (the handles, the
// view after a pan, a turn and a zoom, a program's own number, whether the figure moves) and
// reopened at the same size shows the same picture, pixel for pixel, on the case pages too;
// copying works with the browser's clipboard and without it (a school server over plain http),
// and says so; a page embeds in another's iframe, where fingers and the wheel stay its own.
// SAJT is the site.

import assert from "node:assert/strict";
import test from "node:test";

import {
  izracunaj, mirnaSlika, mis, okviri, otvoriPregledac, otvoriStranu, platno, pokreniServer,
  posleSlike, prevuci, rok, taster
} from "./strana.mjs";

const SAJT = process.env.SAJT;
assert.ok(SAJT, "set SAJT (ctest does)");

const server = await pokreniServer(SAJT);
const port = new URL(server.adresa).port;
// The same server under a school's name: a plain-http page that is not the machine's own, where
// the browser offers no clipboard.
const pregledac = await otvoriPregledac(undefined, ["--host-resolver-rules=MAP ucionica.test 127.0.0.1"]);
test.after(async () => {
  await pregledac.zatvori();
  server.zaustavi();
});

const isto = (a, b) => Buffer.compare(Buffer.from(a.pikseli), Buffer.from(b.pikseli)) === 0;

async function navigiraj(p) {
  await prevuci(p, { dugme: 1, x0: 100, y0: 600, x1: 300, y1: 560, koraka: 10 });
  await prevuci(p, { dugme: 3, x0: 300, y0: 600, x1: 420, y1: 640, koraka: 10 });
  await prevuci(p, { dugme: 2, x0: 500, y0: 500, x1: 500, y1: 400, koraka: 10 });
}

// A real click on an element of the page (a user's gesture, which copying needs), at its middle.
async function klikni(p, id) {
  const [x, y] = await izracunaj(p, `(() => { const r = document.getElementById(${JSON.stringify(id)})
      .getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2]; })()`);
  for (const type of ["mouseMoved", "mousePressed", "mouseReleased"])
    await p.posalji("Input.dispatchMouseEvent", { type, x, y, button: type === "mouseMoved" ? "none" : "left",
                                                  buttons: type === "mousePressed" ? 1 : 0, clickCount: 1 });
}

async function veza(p) {
  await klikni(p, "veza");
  for (const ima = rok(); ima() && !(await izracunaj(p, "!document.getElementById('potvrda').hidden"));)
    await okviri(p, 1);
  return izracunaj(p, "location.pathname + location.search");
}

test("the link reopens what is on the screen, pixel for pixel", async () => {
  const p = pregledac;
  for (const [ime, pre] of [
    ["istrazi_krug", async () => {
      await prevuci(p, { dugme: 1, x0: 850, y0: 242, x1: 800, y1: 300, koraka: 10 });  // T
    }],
    ["tacka_u_krugu", async () => {}],
    ["stajnerov_lanac", async () => {
      // Eight circles, stopped where they have turned to.
      await izracunaj(p, "document.getElementById('platno').focus()");
      await taster(p, "+", "Equal", 187, 8);
      await taster(p, "+", "Equal", 187, 8);
      await posleSlike(p, await izracunaj(p, "window.__slika"), 10);
      await taster(p, " ", "Space", 32);
    }],
  ]) {
    p.greske.length = 0;
    await otvoriStranu(p, `${server.adresa}${ime}.html?platno=1024x700`);
    await pre();
    await navigiraj(p);
    const adresa = await veza(p);
    assert.match(adresa, /&POGLED=1024,700,/, ime);
    const slika = await mirnaSlika(p);
    await otvoriStranu(p, `${server.adresa}${adresa.slice(1)}`);
    assert.ok(isto(await mirnaSlika(p), slika), `${ime}: the link shows another picture (${adresa})`);
    if (ime === "stajnerov_lanac") {
      assert.match(adresa, /&N=8&KRECE=0&/);
      assert.match(await izracunaj(p, "document.getElementById('opis').textContent"), /^8 krugova/);
    }
    assert.deepEqual(p.greske, [], ime);
  }
});

test("copying says it copied, with the clipboard and on a school's plain-http server without it", async () => {
  const p = pregledac;
  for (const [adresa, bezClipboarda] of [[server.adresa, false], [`http://ucionica.test:${port}/`, true]]) {
    p.greske.length = 0;
    await otvoriStranu(p, `${adresa}istrazi_tacku.html?platno=1024x700`);
    assert.equal(await izracunaj(p, "!navigator.clipboard"), bezClipboarda, adresa);
    await p.posalji("Browser.grantPermissions", { permissions: ["clipboardReadWrite", "clipboardSanitizedWrite"],
                                                  origin: new URL(adresa).origin }).catch(() => {});
    await veza(p);
    assert.equal(await izracunaj(p, "document.getElementById('potvrda').textContent"), "Veza je kopirana.", adresa);
    assert.equal(await izracunaj(p, "document.getElementById('zaKopiranje').hidden"), true, adresa);
    assert.deepEqual(p.greske, [], adresa);
  }
});

test("embedded in an iframe: it fits, a handle drags, the wheel zooms, the host page stays", async () => {
  const p = pregledac;
  p.greske.length = 0;
  await otvoriStranu(p, `${server.adresa}istrazi_tacku.html?platno=1024x700`);
  await klikni(p, "ugradi");
  for (const ima = rok(); ima() && !(await izracunaj(p, "document.getElementById('potvrda').textContent"));)
    await okviri(p, 1);
  // The offered HTML, as a course page would hold it, below a long text so that it could scroll.
  const oznaka = await izracunaj(p, "document.getElementById('zaKopiranje').value");
  assert.match(await izracunaj(p, "document.getElementById('potvrda').textContent"), /^Oznaka za ugradnju je kopirana/);
  assert.match(oznaka, /^<iframe src="[^"]*ugradi=1[^"]*" width="\d+" height="\d+"/);
  await izracunaj(p, `document.open(); document.write('<!DOCTYPE html><body style="height: 3000px">' +
      '<p>Čas o inverziji</p>' + ${JSON.stringify(oznaka.replace(/width="\d+" height="\d+"/, 'width="640" height="500"'))} +
      '</body>'); document.close();`);
  const okvir = await izracunaj(p, "(() => { const r = document.querySelector('iframe').getBoundingClientRect(); return [r.left, r.top]; })()");
  let unutra;
  for (const ima = rok(); ima();) {
    unutra = await izracunaj(p, `(() => { const d = document.querySelector('iframe').contentDocument;
        const c = d && d.getElementById('platno'); if (!c || !d.defaultView.__slika) return null;
        const r = c.getBoundingClientRect();
        return { x: r.left, y: r.top, w: r.width, h: r.height, sirina: d.documentElement.scrollWidth,
                 visina: d.documentElement.scrollHeight, nav: d.querySelector('nav').offsetParent === null,
                 opis: d.getElementById('opis').textContent }; })()`);
    if (unutra) break;
    await okviri(p, 2);
  }
  assert.ok(unutra, "the embedded page did not start");
  assert.ok(unutra.nav, "the navigation shows in the iframe");
  assert.ok(unutra.sirina <= 640 && unutra.visina <= 500, `it does not fit: ${JSON.stringify(unutra)}`);
  assert.ok(unutra.w > 400, JSON.stringify(unutra));
  // A's handle, in the embedded start view (camera at (0, 0), 10 away), dragged towards O.
  const f = 1 / Math.tan(Math.PI / 6), odnos = Math.fround(unutra.w / unutra.h);
  const ax = okvir[0] + unutra.x + ((f / odnos) * 0.3 + 1) * unutra.w / 2;
  const ay = okvir[1] + unutra.y + unutra.h - (f * 0.3 + 1) * unutra.h / 2;
  for (const [type, x, y, b] of [["mouseMoved", ax, ay, 0], ["mousePressed", ax, ay, 1],
                                 ["mouseMoved", ax - 60, ay + 40, 1], ["mouseReleased", ax - 60, ay + 40, 0]])
    await p.posalji("Input.dispatchMouseEvent", { type, x, y, button: type === "mouseMoved" && !b ? "none" : "left",
                                                  buttons: b, clickCount: type === "mouseMoved" ? 0 : 1 });
  let posle = unutra.opis;
  for (const ima = rok(); ima() && posle === unutra.opis;) {
    await okviri(p, 1);
    posle = await izracunaj(p, "document.querySelector('iframe').contentDocument.getElementById('opis').textContent");
  }
  assert.notEqual(posle, unutra.opis, "the handle did not move");
  await p.posalji("Input.dispatchMouseEvent", { type: "mouseWheel", x: okvir[0] + unutra.x + 100,
                                                y: okvir[1] + unutra.y + 100, deltaX: 0, deltaY: 300 });
  await okviri(p, 10);
  assert.equal(await izracunaj(p, "scrollY"), 0, "the host page scrolled");
  assert.deepEqual(p.greske, []);
});
