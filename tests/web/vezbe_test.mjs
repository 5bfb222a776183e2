// The exercises on a page: ?seme and ?nivo give the rounds the window gives; a set played with a
// finger and the mouse reports what the page says of each round; a page of another origin that
// embeds it receives its messages; and the SCORM package, in a host page that provides the
// run-time API as an LMS does, reports the set in the standard's order. SAJT is the site.

import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import test from "node:test";

import { PALETA, kvadrati, ocekujIstuSliku, procitajPpm } from "./slike.mjs";
import {
  ceka, gest, izracunaj, mirnaSlika, otvoriPregledac, otvoriStranu, pauza, pokreniServer, rok, taster
} from "./strana.mjs";

const SAJT = process.env.SAJT, REFERENCA = process.env.REFERENCA;
assert.ok(SAJT && REFERENCA, "set SAJT and REFERENCA (ctest does)");
const PAKET = join(dirname(SAJT), "vezbe-scorm.zip");

const folder = mkdtempSync(join(tmpdir(), "vezbe-"));
const server = await pokreniServer(SAJT);
// Another origin: the LMS, with the package unpacked, and a course page that embeds the site.
const raspakovano = spawnSync("python3", ["-m", "zipfile", "-e", PAKET, join(folder, "scorm")]);
assert.equal(raspakovano.status, 0, String(raspakovano.stderr));
const drugi = await pokreniServer(folder);
const pregledac = await otvoriPregledac();
test.after(async () => {
  await pregledac.zatvori();
  server.zaustavi();
  drugi.zaustavi();
  rmSync(folder, { recursive: true, force: true });
});

// What a program button shows, clicked with the mouse where it stands.
async function klikni(p, natpis) {
  const r = await izracunaj(p, `(() => {
    const d = [...document.querySelectorAll('.kontrole button')].find((b) => b.textContent === ${JSON.stringify(natpis)});
    if (!d || d.disabled) return null;
    const k = d.getBoundingClientRect();
    return [k.left + k.width / 2, k.top + k.height / 2];
  })()`);
  assert.ok(r, `no button ${natpis} to press`);
  for (const type of ["mousePressed", "mouseReleased"])
    await p.posalji("Input.dispatchMouseEvent", { type, x: r[0], y: r[1], button: "left", buttons: type === "mousePressed" ? 1 : 0, clickCount: 1 });
}

test("?seme and ?nivo give the rounds of the window, and the link keeps them", async () => {
  const p = pregledac;
  p.greske.length = 0;
  await otvoriStranu(p, `${server.adresa}vezbe_inverzije.html?jezik=sr&platno=1024x700&seme=1&nivo=1`);
  // The native picture of SEME=1 (the program's fixed start), pixel for pixel but for a
  // renderer's pixel here and there.
  ocekujIstuSliku(await mirnaSlika(p), procitajPpm(join(REFERENCA, "vezbe_inverzije-0.ppm")), "SEME=1");
  // What Veza copies: the seed and the level with the rest.
  const stanje = "Module.stanjeEkrana()";
  assert.match(await izracunaj(p, stanje), / SEME=1 NIVO=1( |$)/);
  await otvoriStranu(p, `${server.adresa}vezbe_inverzije.html?jezik=sr&platno=1024x700&seme=2&nivo=3`);
  assert.match(await izracunaj(p, stanje), / SEME=2 NIVO=3( |$)/);
  assert.deepEqual(p.greske, []);
});

test("a set played with a finger and the mouse: each round reported as the page says it, the set's score their sum", async () => {
  const p = pregledac;
  p.greske.length = 0;
  await otvoriStranu(p, `${server.adresa}vezbe_inverzije.html?jezik=sr&platno=1024x700&seme=4&nivo=1`);
  await izracunaj(p, "window.__rezultati = []; window.scormRezultat = (r) => window.__rezultati.push(r); 0");
  for (let i = 0; i < 10; ++i) {
    if (i % 3 === 0) {
      // A' taken by a finger and put 30 pixels to the right and up.
      const [x, y] = kvadrati(await mirnaSlika(p), PALETA.magenta, 8)[0];
      await gest(p, [[x, y]], [[x + 30, y - 30]]);
    }
    await klikni(p, "Proveri");
    const r = await ceka(p, (v) => v.length === i + 1, "window.__rezultati");
    assert.equal(r.length, i + 1, `round ${i + 1} not reported`);
    const runda = r[i];
    assert.equal(runda.vrsta, "runda");
    assert.equal(runda.runda, i + 1);
    assert.equal(runda.program, "vezbe_inverzije");
    assert.match(runda.zadatak, /^tacka_/);
    // The page's words: the error and the points, as reported.
    const opis = await izracunaj(p, "document.getElementById('opis').textContent");
    const m = /Greska ([\d.]+) \(([\d.]+)% poluprecnika\): ([\d.]+) od 10 poena/.exec(opis);
    assert.ok(m, opis);
    assert.ok(Math.abs(+m[1] - runda.greska) <= 0.005 + 1e-9, `${m[1]} against ${runda.greska}`);
    assert.ok(Math.abs(+m[2] - 100 * runda.udeo) <= 0.05 + 1e-9, `${m[2]} against ${runda.udeo}`);
    assert.equal(+m[3], runda.poeni);
    await klikni(p, "Dalje");
  }
  const rezultati = await ceka(p, (v) => v.length === 11, "window.__rezultati");
  const kraj = rezultati[10];
  assert.equal(kraj.vrsta, "kraj");
  assert.equal(kraj.seme, 4);
  assert.equal(kraj.nivo, 1);
  assert.equal(kraj.najvise, 100);
  assert.deepEqual(kraj.udeli, rezultati.slice(0, 10).map((r) => r.udeo));
  // Each round's points as written, to a tenth: the sum within what ten roundings make.
  const zbir = rezultati.slice(0, 10).reduce((z, r) => z + r.poeni, 0);
  assert.ok(Math.abs(kraj.rezultat - zbir) <= 1, `${kraj.rezultat} against ${zbir}`);
  assert.match(await izracunaj(p, "document.getElementById('opis').textContent"),
               new RegExp(`^Kraj seta: ${kraj.rezultat} od 100 poena`));
  assert.deepEqual(p.greske, []);
});

// Ten rounds in a frame, by the keys: the canvas taken by a click, then Enter and Space. The
// frame's program may still be starting when its host page has loaded (a busy machine): the
// first check is pressed again until it is answered (a second Enter on a checked round does
// nothing).
async function odigrajUOkviru(p, okvir) {
  // The canvas's middle where the frame lets it be seen (its own origin), else the frame's.
  const gde = `(() => { const o = document.getElementById(${JSON.stringify(okvir)}), k = o.getBoundingClientRect();
    let c = null;
    try { c = o.contentDocument && o.contentDocument.getElementById('platno'); } catch (e) { c = null; }
    if (!c) return [k.left + k.width / 2, k.top + k.height / 2];
    const r = c.getBoundingClientRect();
    return [k.left + r.left + r.width / 2, k.top + r.top + r.height / 2]; })()`;
  const klik = async () => {
    const r = await izracunaj(p, gde);
    for (const type of ["mousePressed", "mouseReleased"])
      await p.posalji("Input.dispatchMouseEvent", { type, x: r[0], y: r[1], button: "left", buttons: type === "mousePressed" ? 1 : 0, clickCount: 1 });
  };
  for (const ima = rok(); ima() && (await izracunaj(p, "window.__poruke.length")) === 0;) {
    await klik();
    await taster(p, "Enter", "Enter", 13);
    await pauza(500);
  }
  for (let i = 0; i < 10; ++i) {
    if (i > 0) await taster(p, "Enter", "Enter", 13);
    await ceka(p, (v) => v >= i + 1, "window.__poruke.length");
    await taster(p, " ", "Space", 32);
  }
  return ceka(p, (v) => v.length === 11, "window.__poruke");
}

test("a course page of another origin that embeds the page receives its messages", async () => {
  const p = pregledac;
  p.greske.length = 0;
  writeFileSync(join(folder, "kurs.html"), `<!doctype html><html lang="en"><head><meta charset="utf-8"><link rel="icon" href="data:,"><title>course</title></head>
<body><script>window.__poruke = []; addEventListener("message", (e) => window.__poruke.push({ od: e.origin, ...e.data }));</script>
<iframe id="vezba" src="${server.adresa}vezbe_inverzije.html?jezik=sr&seme=6&nivo=2&ugradi=1" width="640" height="480"></iframe></body></html>`);
  await otvoriStranu(p, `${drugi.adresa}kurs.html`);
  const poruke = await odigrajUOkviru(p, "vezba");
  assert.equal(poruke.length, 11);
  for (const m of poruke) {
    assert.equal(m.od, server.adresa.replace(/\/$/, ""));
    assert.equal(m.izvor, "geometrija");
  }
  assert.deepEqual(poruke.slice(0, 10).map((m) => m.runda), [1, 2, 3, 4, 5, 6, 7, 8, 9, 10]);
  assert.equal(poruke[10].vrsta, "kraj");
  assert.equal(poruke[10].seme, 6);
  assert.equal(poruke[10].nivo, 2);
  assert.deepEqual(p.greske, []);
});

test("the SCORM package: a valid manifest, and the set reported to the LMS's run-time API in the standard's order", async () => {
  // The manifest: SCORM 1.2, one SCO, every file of the package listed.
  const manifest = readFileSync(join(folder, "scorm", "imsmanifest.xml"), "utf8");
  assert.match(manifest, /<schema>ADL SCORM<\/schema>\s*<schemaversion>1\.2<\/schemaversion>/);
  assert.match(manifest, /xmlns:adlcp="http:\/\/www\.adlnet\.org\/xsd\/adlcp_rootv1p2"/);
  assert.equal([...manifest.matchAll(/adlcp:scormtype="sco"/g)].length, 1);
  assert.match(manifest, /<adlcp:masteryscore>80<\/adlcp:masteryscore>/);
  const navedeno = [...manifest.matchAll(/<file href="([^"]+)"\/>/g)].map((m) => m[1]).sort();
  const spisak = (d, pre = "") => readdirSync(join(folder, "scorm", pre), { withFileTypes: true })
    .flatMap((f) => (f.isDirectory() ? spisak(d, pre + f.name + "/") : [pre + f.name]));
  assert.deepEqual(navedeno, spisak("").filter((f) => f !== "imsmanifest.xml").sort());

  // The LMS's side, as the standard has it: the API object on the window that opens the SCO,
  // every call recorded, a mastery score of 50 given.
  const p = pregledac;
  p.greske.length = 0;
  writeFileSync(join(folder, "lms.html"), `<!doctype html><html lang="en"><head><meta charset="utf-8"><link rel="icon" href="data:,"><title>LMS</title></head>
<body><script>
window.__poziv = []; window.__poruke = [];
const zapisi = (ime, ...a) => { window.__poziv.push([ime, ...a]); };
window.API = {
  LMSInitialize: (a) => (zapisi("LMSInitialize", a), "true"),
  LMSFinish: (a) => (zapisi("LMSFinish", a), "true"),
  LMSGetValue: (k) => (zapisi("LMSGetValue", k), k === "cmi.student_data.mastery_score" ? "50" : ""),
  LMSSetValue: (k, v) => (zapisi("LMSSetValue", k, v), "true"),
  LMSCommit: (a) => (zapisi("LMSCommit", a), "true"),
  LMSGetLastError: () => "0", LMSGetErrorString: () => "", LMSGetDiagnostic: () => "",
};
addEventListener("message", (e) => window.__poruke.push(e.data));
</script><iframe id="sco" src="scorm/vezbe_inverzije.html?jezik=sr&seme=3&nivo=1" width="800" height="600"></iframe></body></html>`);
  await otvoriStranu(p, `${drugi.adresa}lms.html`);
  const poruke = await odigrajUOkviru(p, "sco");
  const kraj = poruke[10];
  assert.equal(kraj.vrsta, "kraj");
  // The SCO leaves: the session finished.
  await izracunaj(p, "document.getElementById('sco').src = 'about:blank'; 0");
  const pozivi = await ceka(p, (v) => v.length > 0 && v[v.length - 1][0] === "LMSFinish", "window.__poziv");
  const vreme = pozivi.find((z) => z[1] === "cmi.core.session_time");
  assert.ok(vreme, JSON.stringify(pozivi));
  assert.match(vreme[2], /^\d{4}:\d{2}:\d{2}\.\d{2}$/);
  assert.deepEqual(pozivi.map((z) => (z[1] === "cmi.core.session_time" ? [z[0], z[1]] : z)), [
    ["LMSInitialize", ""],
    ["LMSGetValue", "cmi.student_data.mastery_score"],
    ["LMSSetValue", "cmi.core.score.raw", String(kraj.rezultat)],
    ["LMSSetValue", "cmi.core.score.min", "0"],
    ["LMSSetValue", "cmi.core.score.max", "100"],
    ["LMSSetValue", "cmi.core.lesson_status", kraj.rezultat >= 50 ? "passed" : "failed"],
    ["LMSSetValue", "cmi.core.session_time"],
    ["LMSCommit", ""],
    ["LMSFinish", ""],
  ]);
  assert.deepEqual(p.greske, []);
});
