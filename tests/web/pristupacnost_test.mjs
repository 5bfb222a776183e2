// The pages as a screen reader and the keys meet them: the structure a reader walks (the
// language, one heading, the landmarks, names that say what a control shows), the live region
// that names the handle Tab takes and speaks once after a burst of keys, and buttons that say
// whether they are pressed or can be used. SAJT is the site.

import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import test from "node:test";

import { PALETA, POZADINA, boja, krugBoje } from "./slike.mjs";
import {
  ceka, izracunaj, mirnaSlika, okviri, otvoriPregledac, otvoriStranu, pokreniServer, taster
} from "./strana.mjs";

const SAJT = process.env.SAJT;
assert.ok(SAJT, "set SAJT (ctest does)");

const server = await pokreniServer(SAJT);
const pregledac = await otvoriPregledac();
test.after(async () => {
  await pregledac.zatvori();
  server.zaustavi();
});
const strana = (ime) => `${server.adresa}${ime}`;

// What a page shows a reader that it should not: each a line that says where.
const PROVERA_STRANE = `(() => {
  const greske = [];
  const vidljiv = (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== "hidden";
  const lang = document.documentElement.lang;
  if (!/^[a-z]{2}(-[A-Z][a-z]{3})?$/.test(lang)) greske.push("lang " + lang);
  const naslovi = document.querySelectorAll("h1");
  if (naslovi.length !== 1 || !naslovi[0].textContent.trim()) greske.push(naslovi.length + " h1");
  if (document.querySelectorAll("main").length !== 1) greske.push("main landmarks: " + document.querySelectorAll("main").length);
  // Every piece of content a reader can reach lies in a landmark.
  const hodac = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let n; (n = hodac.nextNode());) {
    const e = n.parentElement;
    if (!n.textContent.trim() || e.closest("script, style, [hidden]") || !vidljiv(e)) continue;
    if (!e.closest("main, header, nav, footer, aside")) greske.push("outside the landmarks: " + n.textContent.trim().slice(0, 40));
  }
  for (const e of document.querySelectorAll("canvas, img, button, textarea, input, select"))
    if (!e.closest("main, header, nav, footer, aside")) greske.push("outside the landmarks: " + e.outerHTML.slice(0, 60));
  // A control's name begins with what it shows, so that a reader's word and the eye's agree.
  for (const e of document.querySelectorAll("button, a[href]")) {
    if (!vidljiv(e)) continue;
    const vidi = e.innerText.replace(/\\s+/g, " ").trim();
    const ime = (e.getAttribute("aria-label") ?? vidi).replace(/\\s+/g, " ").trim();
    if (!ime) greske.push("no name: " + e.outerHTML.slice(0, 60));
    else if (!ime.startsWith(vidi)) greske.push("the name " + JSON.stringify(ime) + " of " + JSON.stringify(vidi));
  }
  for (const e of document.querySelectorAll("textarea, input, select, canvas"))
    if (!e.getAttribute("aria-label") && !e.labels?.length) greske.push("no label: " + e.outerHTML.slice(0, 60));
  for (const e of document.querySelectorAll("img"))
    if (!e.hasAttribute("alt")) greske.push("no alt: " + e.outerHTML.slice(0, 60));
  const ids = [...document.querySelectorAll("[id]")].map((e) => e.id);
  for (const [i, id] of ids.entries()) if (ids.indexOf(id) !== i) greske.push("id twice: " + id);
  for (const e of document.querySelectorAll("[aria-describedby], [aria-labelledby]"))
    for (const id of (e.getAttribute("aria-describedby") ?? e.getAttribute("aria-labelledby")).split(/\\s+/))
      if (!document.getElementById(id)) greske.push("refers to no element: " + id);
  return greske;
})()`;

test("every page and the index: a language, one heading, the landmarks, names that say what is shown", async () => {
  const p = pregledac;
  const opisi = JSON.parse(readFileSync(join(SAJT, "programi.json"), "utf8"));
  for (const [adresa, lang] of [["index.html", "sr-Latn"], ["index.en.html", "en"],
                                ...opisi.map((o) => [`${o.ime}.html?jezik=sr`, "sr-Latn"]),
                                ["istrazi_crtez.html?jezik=en", "en"], ["stajnerov_lanac.html?jezik=en", "en"]]) {
    p.greske.length = 0;
    await otvoriStranu(p, strana(adresa));
    assert.equal(await izracunaj(p, "document.documentElement.lang"), lang, adresa);
    assert.deepEqual(await izracunaj(p, PROVERA_STRANE), [], adresa);
    assert.deepEqual(p.greske, [], adresa);
  }
});

// The live region's texts, each as it changed.
const SLUSAJ_NAJAVE = `window.__najave = [];
  new MutationObserver(() => window.__najave.push(document.getElementById('najava').textContent))
    .observe(document.getElementById('najava'), { childList: true, characterData: true, subtree: true });`;

test("Tab names the handle it takes and where it stands; a burst of ten arrows is read out once", async () => {
  const p = pregledac;
  p.greske.length = 0;
  await otvoriStranu(p, strana("istrazi_tacku.html?jezik=sr&platno=1024x700"));
  await izracunaj(p, SLUSAJ_NAJAVE);
  await izracunaj(p, "document.getElementById('platno').focus()");
  const najave = () => izracunaj(p, "window.__najave");
  await taster(p, "Tab", "Tab", 9);
  assert.deepEqual(await ceka(p, (v) => v.length > 0, "window.__najave"), ["Izabrana tačka A(3.00, 3.00)."]);
  await taster(p, "Tab", "Tab", 9);
  assert.equal((await ceka(p, (v) => v.length > 1, "window.__najave"))[1], "Izabrana tačka O(0.00, 0.00).");
  // Back to A with Shift+Tab, then ten steps of 0.1 to the right, one after another.
  await taster(p, "Tab", "Tab", 9, 8);
  await ceka(p, (v) => v.length > 2, "window.__najave");
  for (let i = 0; i < 10; ++i) await taster(p, "ArrowRight", "ArrowRight", 39);
  const posle = await ceka(p, (v) => v.length > 3 && v.at(-1).startsWith("A(4.00, 3.00)"), "window.__najave");
  await okviri(p, 60);
  assert.deepEqual((await najave()).slice(2), ["Izabrana tačka A(3.00, 3.00).", posle.at(-1)],
                   "ten arrows spoke more than once");
  assert.equal(posle.at(-1), await izracunaj(p, "document.getElementById('opis').textContent"));
  await taster(p, "Escape", "Escape", 27);
  assert.equal((await ceka(p, (v) => v.length > 4, "window.__najave")).at(-1), "Nijedna tačka nije izabrana.");
  // In English too.
  await otvoriStranu(p, strana("istrazi_tacku.html?jezik=en&platno=1024x700"));
  await izracunaj(p, SLUSAJ_NAJAVE);
  await izracunaj(p, "document.getElementById('platno').focus()");
  await taster(p, "Tab", "Tab", 9);
  assert.deepEqual(await ceka(p, (v) => v.length > 0, "window.__najave"), ["Point A(3.00, 3.00) selected."]);
  assert.deepEqual(p.greske, []);
});

// Each of the page's own buttons: what it shows, whether it can be used, whether it is pressed.
const DUGMAD = `[...document.querySelectorAll('#kontrole button')].filter((b) => !b.hidden && !b.id)
  .map((b) => [b.textContent, b.disabled, b.getAttribute('aria-pressed')])`;
const pritisni = (p, tekst) => izracunaj(p, `[...document.querySelectorAll('#kontrole button')]
  .find((b) => b.textContent === ${JSON.stringify(tekst)}).click()`);

test("a switch says whether it is on, a step that cannot be taken is unavailable", async () => {
  const p = pregledac;
  const tabela = [
    // The steps at the first, a middle and the last of the four.
    ["konstrukcija_tacke.html?jezik=sr&KORAK=1", null,
     [["Prvi korak", true, null], ["Prethodni korak", true, null], ["Sledeći korak", false, null]]],
    ["konstrukcija_tacke.html?jezik=sr&KORAK=1", "Sledeći korak",
     [["Prvi korak", false, null], ["Prethodni korak", false, null], ["Sledeći korak", false, null]]],
    ["konstrukcija_tacke.html?jezik=sr&KORAK=4", null,
     [["Prvi korak", false, null], ["Prethodni korak", false, null], ["Sledeći korak", true, null]]],
    // Drawing off, then on; undo has nothing to undo.
    ["istrazi_crtez.html?jezik=sr", null, [["Crtanje", false, "false"], ["Poništi potez", true, null]]],
    ["istrazi_crtez.html?jezik=sr", "Crtanje", [["Crtanje", false, "true"], ["Poništi potez", true, null]]],
    // The curve shown is the one pressed.
    ["krive_inverzije.html?jezik=sr", null, null],
  ];
  for (const [adresa, klik, ocekivano] of tabela) {
    p.greske.length = 0;
    await otvoriStranu(p, strana(adresa));
    if (klik) {
      const pre = await izracunaj(p, DUGMAD);
      await pritisni(p, klik);
      await ceka(p, (v) => JSON.stringify(v) !== JSON.stringify(pre), DUGMAD);
    }
    const dugmad = await izracunaj(p, DUGMAD);
    if (ocekivano) {
      for (const d of ocekivano)
        assert.deepEqual(dugmad.find((b) => b[0] === d[0]), d, `${adresa} after ${klik}: ${JSON.stringify(dugmad)}`);
    } else {
      // Exactly one curve pressed, and it moves with the press.
      const krive = dugmad.filter((b) => b[2] !== null);
      assert.ok(krive.length >= 5 && krive.filter((b) => b[2] === "true").length === 1, JSON.stringify(dugmad));
      const druga = krive.find((b) => b[2] === "false")[0];
      await pritisni(p, druga);
      const posle = await ceka(p, (v) => v.find((b) => b[0] === druga)[2] === "true", DUGMAD);
      assert.deepEqual(posle.filter((b) => b[2] === "true").map((b) => b[0]), [druga]);
    }
    assert.deepEqual(p.greske, [], adresa);
  }
});

test("the figure in words: tied to the canvas, its numbers those the page shows, following a drag", async () => {
  const p = pregledac;
  const reci = `({ opis: document.getElementById('opis').textContent,
    crtez: document.getElementById('opisCrteza').textContent,
    veza: document.getElementById('platno').getAttribute('aria-describedby') })`;
  const brojevi = (t) => t.match(/-?\d+\.\d+(e[+-]\d+)?/g) ?? [];
  for (const [adresa, sadrzi] of [
    ["istrazi_tacku.html?jezik=sr&A=3,3", ["A(3.00, 3.00) je unutar kruga inverzije; njena slika A'(4.17, 4.17) je van kruga inverzije, na polupravoj OA."]],
    ["istrazi_tacku.html?jezik=sr&A=0,5", ["A(0.00, 5.00) je na krugu inverzije"]],
    ["istrazi_tacku.html?jezik=sr&A=0,0", ["A(0.00, 0.00) je u centru inverzije: nema slike."]],
    ["istrazi_pravu.html?jezik=sr&P=-2,-2&Q=3,3", ["prolazi kroz centar inverzije, pa je sama sebi slika"]],
    ["istrazi_krug.html?jezik=sr&C=5,5&T=10,5", ["seče krug inverzije pod pravim uglom, pa je sam sebi slika"]],
    ["istrazi_krug.html?jezik=sr&C=1,1&T=2,1&O=0.5,0&R=4", ["Krug inverzije: centar O(0.50, 0.00), poluprečnik 4.00."]],
    ["istrazi_tacku.html?jezik=en&A=3,3", ["A(3.00, 3.00) is inside the circle of inversion; its image A'(4.17, 4.17) is outside"]],
  ]) {
    p.greske.length = 0;
    await otvoriStranu(p, strana(adresa));
    const r = await ceka(p, (v) => v.crtez.length > 0, reci);
    assert.equal(r.veza, "opisCrteza opis", adresa);
    for (const s of sadrzi) assert.ok(r.crtez.includes(s), `${adresa}: ${r.crtez}`);
    // Every number the page shows beside the figure is in its words.
    for (const b of brojevi(r.opis)) assert.ok(r.crtez.includes(b), `${adresa}: ${b} of "${r.opis}" not in "${r.crtez}"`);
    assert.deepEqual(p.greske, [], adresa);
  }
  // The keys move A; the words follow.
  await otvoriStranu(p, strana("istrazi_tacku.html?jezik=sr&A=3,3"));
  await izracunaj(p, "document.getElementById('platno').focus()");
  await taster(p, "Tab", "Tab", 9);
  await taster(p, "ArrowUp", "ArrowUp", 38, 8);
  await taster(p, "ArrowUp", "ArrowUp", 38, 8);
  const posle = await ceka(p, (v) => v.crtez.includes("A(3.00, 5.00)"), reci);
  assert.ok(posle.crtez.includes("A(3.00, 5.00) je van kruga inverzije; njena slika A'(2.21, 3.68) je unutar kruga inverzije"), posle.crtez);
  // The case pages: each has words for its figure, the point of the statement named.
  const opisi = JSON.parse(readFileSync(join(SAJT, "programi.json"), "utf8"));
  for (const o of opisi) {
    await otvoriStranu(p, strana(`${o.ime}.html?jezik=sr`));
    const r = await ceka(p, (v) => v.crtez.length > 0, reci);
    assert.ok(r.crtez.length > 40, `${o.ime}: "${r.crtez}"`);
  }
  await otvoriStranu(p, strana("tacka_u_krugu.html?jezik=sr"));
  assert.equal((await ceka(p, (v) => v.crtez.length > 0, reci)).crtez,
               "Krug inverzije: centar O(0.00, 0.00), poluprečnik 5.00. A(3.00, 3.00) je unutar kruga inverzije; " +
               "njena slika A'(4.17, 4.17) je van kruga inverzije, na polupravoj OA.");
});

// WCAG's contrast of two colours given as bytes.
function kontrast(a, b) {
  const svetlina = (c) => {
    const l = c.map((x) => { x /= 255; return x <= 0.04045 ? x / 12.92 : ((x + 0.055) / 1.055) ** 2.4; });
    return 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2];
  };
  const [x, y] = [svetlina(a) + 0.05, svetlina(b) + 0.05];
  return Math.max(x, y) / Math.min(x, y);
}

test("every colour drawn on every page stands out from the background by 3:1 at least", async () => {
  const p = pregledac;
  const opisi = JSON.parse(readFileSync(join(SAJT, "programi.json"), "utf8"));
  // Each page at rest, and the constructions at their last steps, where their own lines are.
  const stranice = [...opisi.map((o) => ({ ime: o.ime, adresa: o.mirno.replaceAll(" ", "&") })),
                    ...[["konstrukcija_tacke", 4], ["konstrukcija_prave", 5], ["konstrukcija_kruga", 5],
                        ["ptolomej", 4], ["apolonije", 6]].map(([ime, n]) => ({ ime, adresa: `KORAK=${n}` }))];
  for (const o of stranice) {
    // A picture shows its own colours, which no contrast can be asked of; that page draws its
    // circle and handles as the other explorers do.
    if (o.ime === "inverzija_slike") continue;
    p.greske.length = 0;
    await otvoriStranu(p, strana(`${o.ime}.html?jezik=sr&platno=1024x700&${o.adresa}`));
    const s = await mirnaSlika(p);
    const boje = new Map();
    for (let i = 0; i < s.pikseli.length; i += 3) {
      const k = (s.pikseli[i] << 16) | (s.pikseli[i + 1] << 8) | s.pikseli[i + 2];
      boje.set(k, (boje.get(k) ?? 0) + 1);
    }
    for (const [k, n] of boje) {
      const c = [k >> 16, (k >> 8) & 255, k & 255];
      if (c.every((x, i) => x === POZADINA[i])) continue;
      assert.ok(kontrast(c, POZADINA) >= 3, `${o.ime}: ${n} pixels of ${c} at ${kontrast(c, POZADINA).toFixed(2)}:1`);
    }
    assert.ok(boje.size > 2, `${o.ime}: nothing drawn`);
    assert.deepEqual(p.greske, [], o.ime);
  }
});

// Along a circle drawn in colour c: at each of 720 angles, how many of its pixels a ray from the
// centre crosses near it. The share of angles where there are any (under 1 for a broken line),
// and the middle count (how wide the line is).
function crtaKruga(s, c) {
  const k = krugBoje(s, c);
  const sirine = [];
  for (let i = 0; i < 720; ++i) {
    const u = (i * Math.PI) / 360, pikseli = new Set();
    for (let d = -4; d <= 4; d += 0.125) {
      const x = Math.round(k.x + (k.r + d) * Math.cos(u)), y = Math.round(k.y + (k.r + d) * Math.sin(u));
      const b = boja(s, x, y);
      if (b.every((v, j) => Math.abs(v - c[j]) <= 1)) pikseli.add(y * s.sirina + x);
    }
    sirine.push(pikseli.size);
  }
  const ima = sirine.filter((n) => n > 0).sort((a, b) => a - b);
  return { deo: ima.length / sirine.length, sirina: ima[ima.length >> 1] };
}

test("the roles told apart without colour: the circle of inversion dashed, the object plain, its image twice as wide", async () => {
  const p = pregledac;
  p.greske.length = 0;
  await otvoriStranu(p, strana("istrazi_krug.html?jezik=sr&platno=1024x700"));
  const s = await mirnaSlika(p);
  const krug = crtaKruga(s, PALETA.plava), predmet = crtaKruga(s, PALETA.ljubicasta),
        slika = crtaKruga(s, PALETA.crvena);
  const sve = JSON.stringify({ krug, predmet, slika });
  // Dashes of 8 pixels and gaps of 4; the handle R on it.
  assert.ok(krug.deo > 0.55 && krug.deo < 0.8, `the circle of inversion is not broken: ${sve}`);
  assert.equal(krug.sirina, 1, sve);
  assert.ok(predmet.deo > 0.95 && slika.deo > 0.95, `a broken object or image: ${sve}`);
  assert.equal(predmet.sirina, 1, sve);
  assert.ok(slika.sirina >= 2, `the image is as thin as the object: ${sve}`);
  assert.deepEqual(p.greske, []);
});
