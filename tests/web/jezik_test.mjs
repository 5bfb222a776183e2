// The site in English: every page with ?jezik=en says its lang is en and shows no Serbian word
// (its text, its title, its labels, what the program printed), its statement the catalogue's
// English; the switch on the index and on a page takes the reader to the other language, which
// the next page remembers and the copied link and embedding code carry; the saved SVG says its
// language; a language the site lacks is said, and the page stays in one it has. SAJT is the
// site.

import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import test from "node:test";
import { fileURLToPath } from "node:url";

import {
  LAPTOP, izracunaj, okviri, otvoriPregledac, otvoriStranu, pokreniServer, postaviUredjaj, preuzeto, prevuci, rok
} from "./strana.mjs";

const SAJT = process.env.SAJT;
assert.ok(SAJT, "set SAJT (ctest does)");
const izvor = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
const sviProgrami = readFileSync(join(izvor, "zadaci", "programi", "programi.txt"), "utf8").split(/\s+/).filter(Boolean);
const opisi = JSON.parse(readFileSync(join(SAJT, "programi.json"), "utf8"));

// A PO file's texts and their translations (the first form of a noun's).
function unosi(putanja) {
  const recnik = new Map();
  for (const blok of readFileSync(putanja, "utf8").split("\n\n")) {
    const delovi = {};
    let kljuc = null;
    for (const red of blok.split("\n")) {
      const m = /^(msgctxt|msgid_plural|msgid|msgstr(?:\[0\])?) "(.*)"$/.exec(red);
      if (m) delovi[(kljuc = m[1].replace("[0]", ""))] = m[2];
      else if (red.startsWith('"') && kljuc) delovi[kljuc] += red.slice(1, -1);
    }
    const tekst = (s) => JSON.parse(`"${s}"`);
    if (delovi.msgid) recnik.set(tekst(delovi.msgid), tekst(delovi.msgstr ?? ""));
  }
  return recnik;
}
const en = unosi(join(izvor, "po", "en.po"));
const zajednicke = new Set(readFileSync(join(izvor, "tests", "zajednicke_reci.txt"), "utf8").split("\n")
  .filter((r) => !r.startsWith("#")).join(" ").split(/\s+/).filter(Boolean));
// The words a reader sees: not a program's or an argument's name, not a point's letter.
const reci = (t) => (t.match(/[\p{L}_]+/gu) ?? [])
  .filter((r) => !r.includes("_") && r.toUpperCase() !== r && r.length > 1).map((r) => r.toLowerCase());
const srpske = new Set([...unosi(join(izvor, "po", "geometrija.pot")).keys()].flatMap(reci)
  .filter((r) => !zajednicke.has(r)));
assert.ok(srpske.size > 200);

const server = await pokreniServer(SAJT);
const pregledac = await otvoriPregledac();
test.after(async () => {
  await pregledac.zatvori();
  server.zaustavi();
});

// All a reader of the page meets: its text, its title, its labels and titles, what was printed;
// but the switch, where each language has its own name.
const SVE_NA_STRANI = `[document.title,
  document.body.innerText.replace(document.getElementById('jezici')?.innerText ?? '', ''),
  ...[...document.querySelectorAll('[aria-label], [title]')].filter((e) => !e.closest('#jezici')).flatMap((e) =>
    [e.getAttribute('aria-label'), e.getAttribute('title')]),
  document.getElementById('izlaz')?.textContent ?? ''].filter(Boolean).join('\\n')`;

function srpskeReci(tekst) {
  return [...new Set(reci(tekst).filter((r) => srpske.has(r)))];
}

test("every page in English: lang en, the catalogue's statement, no Serbian word", async () => {
  const p = pregledac;
  for (const [i, ime] of sviProgrami.entries()) {
    p.greske.length = 0;
    await otvoriStranu(p, `${server.adresa}${ime}.html?jezik=en`);
    assert.equal(await izracunaj(p, "document.documentElement.lang"), "en", ime);
    assert.equal(opisi[i].ime, ime);
    const izjava = en.get(opisi[i].tekst);
    assert.ok(izjava && izjava !== opisi[i].tekst, ime);
    assert.equal(await izracunaj(p, "document.getElementById('tekst').textContent"), izjava.replace(/\n$/, ""), ime);
    const sve = await izracunaj(p, SVE_NA_STRANI);
    assert.deepEqual(srpskeReci(sve), [], `${ime}: ${sve.slice(0, 400)}`);
    assert.deepEqual(p.greske, [], ime);
  }
  // The index in English, and nothing Serbian on it either.
  await otvoriStranu(p, `${server.adresa}index.en.html`);
  assert.equal(await izracunaj(p, "document.documentElement.lang"), "en");
  const sve = await izracunaj(p, SVE_NA_STRANI);
  assert.deepEqual(srpskeReci(sve), [], sve.slice(0, 400));
  const naslovi = await izracunaj(p, "[...document.querySelectorAll('h2')].map((h) => h.textContent)");
  assert.deepEqual(naslovi, [...new Set(opisi.map((o) => en.get(o.naslovGrupe)))]);
});

test("a page fetches the catalogue of its language alone, and a Serbian page none", async () => {
  const p = pregledac;
  // What the page asked for (its service worker may answer it).
  const katalozi = () => p.zahtevi.filter((z) => /\/katalog\./.test(z))
    .map((z) => new URL(z).pathname.replace(/\.[0-9a-f]{12}\./, ".HASH."));
  p.zahtevi.length = 0;
  await otvoriStranu(p, `${server.adresa}tacka_u_krugu.html?jezik=sr`);
  assert.deepEqual(katalozi(), [], "a Serbian page fetched a catalogue");
  await otvoriStranu(p, `${server.adresa}tacka_u_krugu.html?jezik=en`);
  assert.deepEqual(katalozi(), ["/katalog.en.HASH.mo"]);
  assert.equal(await izracunaj(p, "document.getElementById('tekst').textContent"),
               en.get(opisi[sviProgrami.indexOf("tacka_u_krugu")].tekst).replace(/\n$/, ""));
});

test("the switch: chosen once, kept by the next page, the links and the embedding code", async () => {
  const p = pregledac;
  await izracunaj(p, "localStorage.clear()");
  await otvoriStranu(p, server.adresa);
  assert.equal(await izracunaj(p, "document.documentElement.lang"), "sr-Latn");
  // Srpski | English, each in its own language, the one shown marked.
  assert.deepEqual(await izracunaj(p, `[...document.querySelectorAll('#jezici a')].map((a) =>
      [a.innerText, a.getAttribute('aria-label'), a.lang, a.getAttribute('aria-current')])`),
                   [["Srpski", null, "sr-Latn", "true"], ["English", null, "en", null]]);
  await izracunaj(p, "document.querySelector('#jezici a[hreflang=en]').click()");
  for (const ima = rok(); ima() && !(await izracunaj(p, "location.pathname")).endsWith("index.en.html");) await okviri(p, 1);
  await otvoriStranu(p, `${server.adresa}index.en.html`);
  assert.equal(await izracunaj(p, "document.querySelector('h1').textContent"), en.get("Inverzija u odnosu na krug"));

  // A page opened without a language: the one chosen, given to the program too.
  await otvoriStranu(p, `${server.adresa}istrazi_krug.html`);
  assert.equal(await izracunaj(p, "document.documentElement.lang"), "en");
  assert.equal(await izracunaj(p, "document.getElementById('sviZadaci').getAttribute('href')"), "index.en.html");
  assert.match(await izracunaj(p, "document.getElementById('opis').textContent"), /^the circle with centre C\(/);
  // The start screen's link is the page's own address, with the language.
  await izracunaj(p, "document.getElementById('veza').click()");
  for (const ima = rok(); ima() && !(await izracunaj(p, "location.search")).includes("jezik=");) await okviri(p, 1);
  assert.equal(await izracunaj(p, "location.search"), "?jezik=en");
  await izracunaj(p, "document.getElementById('ugradi').click()");
  for (const ima = rok(); ima() && !(await izracunaj(p, "document.getElementById('zaKopiranje').value")).includes("iframe");)
    await okviri(p, 1);
  assert.match(await izracunaj(p, "document.getElementById('zaKopiranje').value"), /istrazi_krug\.html\?jezik=en&ugradi=1/);
  assert.match(await izracunaj(p, "document.getElementById('potvrda').textContent"), /^(The embedding code is copied\.|Copy it: )/);
  // A moved screen's, with what it shows.
  await prevuci(p, { dugme: 1, x0: 100, y0: 100, x1: 200, y1: 160, koraka: 5 });
  await izracunaj(p, "document.getElementById('veza').click()");
  for (const ima = rok(); ima() && !(await izracunaj(p, "location.search")).includes("POGLED=");) await okviri(p, 1);
  assert.match(await izracunaj(p, "location.search"), /^\?jezik=en&C=8,8&.*POGLED=/);

  // Back to Serbian from the page: the same screen, and the index after it, in Serbian.
  await izracunaj(p, "document.querySelector('#jezici a[hreflang=sr-Latn]').click()");
  for (const ima = rok(); ima() && !(await izracunaj(p, "location.search")).includes("jezik=sr");) await okviri(p, 1);
  await otvoriStranu(p, await izracunaj(p, "location.href"));
  assert.equal(await izracunaj(p, "document.documentElement.lang"), "sr-Latn");
  assert.match(await izracunaj(p, "document.getElementById('opis').textContent"), /^krug sa centrom C\(8\.00, 8\.00\)/);
  await otvoriStranu(p, server.adresa);
  assert.equal(await izracunaj(p, "location.pathname"), "/");
  assert.equal(await izracunaj(p, "document.documentElement.lang"), "sr-Latn");
});

test("the index in English leads there; the front page to the one chosen", async () => {
  const p = pregledac;
  await izracunaj(p, "localStorage.clear()");
  await otvoriStranu(p, `${server.adresa}index.en.html`);
  assert.equal(await izracunaj(p, "location.pathname"), "/index.en.html");
  assert.equal(await izracunaj(p, "document.querySelector('li a').getAttribute('href')"), `${sviProgrami[0]}.html?jezik=en`);
  await otvoriStranu(p, `${server.adresa}index.html`);
  for (const ima = rok(); ima() && (await izracunaj(p, "location.pathname")) !== "/index.en.html";) await okviri(p, 1);
  assert.equal(await izracunaj(p, "location.pathname"), "/index.en.html");
  await izracunaj(p, "localStorage.clear()");
});

test("the saved SVG says its language; a language the site lacks is said", async () => {
  const p = pregledac;
  const folder = mkdtempSync(join(tmpdir(), "jezik-"));
  try {
    await otvoriStranu(p, `${server.adresa}istrazi_tacku.html?jezik=en`);
    await p.posalji("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: folder });
    await izracunaj(p, "document.getElementById('sacuvajSvg').click()");
    const svg = (await preuzeto(join(folder, "istrazi_tacku.svg"), (b) => b.toString().endsWith("</svg>\n"))).toString();
    assert.match(svg, / xml:lang="en">/);
    assert.match(svg, />A\(3\.00, 3\.00\) -&gt; A'\(/);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
  await izracunaj(p, "localStorage.clear()");
  await otvoriStranu(p, `${server.adresa}tacka_u_krugu.html?jezik=xx`);
  assert.equal(await izracunaj(p, "document.documentElement.lang"), "sr-Latn");
  const poruka = await izracunaj(p, "document.getElementById('poruka').textContent");
  assert.match(poruka, /^Jezika xx nema na ovom sajtu \(ima: sr, en\), pa je stranica na jeziku Srpski\.$/);
  assert.equal(await izracunaj(p, "document.getElementById('tekst').textContent"), opisi.find((o) => o.ime === "tacka_u_krugu").tekst.replace(/\n$/, ""));
});

// On a phone the switch shows the codes: each link's name holds what it shows, and it and "Još"
// are a finger's 44 CSS pixels at least.
test("on a phone the language links and Još: their names hold what they show, 44 pixels a side", async () => {
  const p = pregledac;
  await postaviUredjaj(p, { width: 360, height: 640, deviceScaleFactor: 2, mobile: true });
  try {
    await otvoriStranu(p, `${server.adresa}fojerbah.html?jezik=en`);
    // What the eye sees (the read-only words apart), and the name a reader hears.
    const mere = await izracunaj(p, `[...document.querySelectorAll('#jezici a, #vise')].map((a) => {
      const r = a.getBoundingClientRect();
      const vidljivo = [...a.querySelectorAll('span')].filter((s) => !s.classList.contains('za-citac') &&
        getComputedStyle(s).display !== 'none').map((s) => s.firstChild.textContent).join('') || a.innerText.trim();
      return [vidljivo, a.getAttribute('aria-label') ?? a.innerText.replace(/\\s+/g, ' ').trim(), r.width, r.height];
    }).filter((m) => m[2] > 0)`);
    assert.ok(mere.length >= 2, JSON.stringify(mere));
    assert.deepEqual(mere.filter((m) => m[0] === "en").map((m) => m[1]), ["en \u2014 English"]);
    for (const [vidi, ime, sirina, visina] of mere) {
      assert.ok(ime.startsWith(vidi), `${vidi}: ${ime}`);
      assert.ok(sirina >= 44 && visina >= 44, `${vidi}: ${sirina} x ${visina}`);
    }
  } finally {
    await postaviUredjaj(p, LAPTOP);
  }
});
