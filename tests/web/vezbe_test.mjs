// The exercises on a page: ?seme and ?nivo give the rounds the window gives; a set played with a
// finger and the mouse reports what the page says of each round; a page of another origin that
// embeds it receives its messages, sent to its origin alone; the SCORM package in a real SCORM
// 1.2 run-time (scorm-again) keeps the best set and resumes a set left, and says a refused
// session; and a round survives a reload, a language switch and a link. SAJT is the site.

import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { copyFileSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import test from "node:test";

import { PALETA, kvadrati, ocekujIstuSliku, procitajPpm } from "./slike.mjs";
import {
  ceka, gest, izracunaj, mirnaSlika, otvoriPregledac, otvoriStranu, pauza, platno, pokreniServer, rok, taster
} from "./strana.mjs";

const SAJT = process.env.SAJT, REFERENCA = process.env.REFERENCA;
assert.ok(SAJT && REFERENCA, "set SAJT and REFERENCA (ctest does)");
const PAKET = join(dirname(SAJT), "vezbe-scorm.zip");
const NAPRAVI_PAKET = fileURLToPath(new URL("../../web/scorm/napravi_paket.py", import.meta.url));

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
    // The page's words: the error and the points, as reported; an answer not moved from its
    // start none, and said so.
    const opis = await izracunaj(p, "document.getElementById('opis').textContent");
    assert.equal(runda.pomeren, i % 3 === 0);
    if (!runda.pomeren) {
      assert.equal(runda.poeni, 0);
      assert.match(opis, /Odgovor nije pomeren sa pocetnog mesta: 0 poena\./);
      await klikni(p, "Dalje");
      continue;
    }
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

// A message's target is the parent's origin: one that names another (a teacher's ?roditelj
// that is not this parent's) is not delivered, where "*" would be.
test("messages go to the parent's origin alone, or to the one ?roditelj names", async () => {
  const p = pregledac;
  p.greske.length = 0;
  const okvir = (roditelj) => `<!doctype html><html lang="en"><head><meta charset="utf-8"><link rel="icon" href="data:,"><title>course</title></head>
<body><script>window.__poruke = []; addEventListener("message", (e) => window.__poruke.push({ od: e.origin, ...e.data }));</script>
<iframe id="vezba" src="${server.adresa}vezbe_inverzije.html?jezik=sr&seme=8&nivo=1&ugradi=1&roditelj=${encodeURIComponent(roditelj)}" width="640" height="480"></iframe></body></html>`;
  const svoj = drugi.adresa.replace(/\/$/, "");
  writeFileSync(join(folder, "kurs-svoj.html"), okvir(svoj));
  await otvoriStranu(p, `${drugi.adresa}kurs-svoj.html`);
  assert.equal((await odigrajUOkviru(p, "vezba")).length, 11);
  // Named another: the same set checked, nothing delivered.
  writeFileSync(join(folder, "kurs-drugi.html"), okvir("http://127.0.0.1:9"));
  await otvoriStranu(p, `${drugi.adresa}kurs-drugi.html`);
  const klik = await izracunaj(p, `(() => { const k = document.getElementById('vezba').getBoundingClientRect();
    return [k.left + k.width / 2, k.top + k.height / 2]; })()`);
  for (let i = 0; i < 3; ++i) {
    for (const type of ["mousePressed", "mouseReleased"])
      await p.posalji("Input.dispatchMouseEvent", { type, x: klik[0], y: klik[1], button: "left", buttons: type === "mousePressed" ? 1 : 0, clickCount: 1 });
    await taster(p, "Enter", "Enter", 13);
    await taster(p, " ", "Space", 32);
  }
  await pauza(1000);  // what would have come by now
  assert.deepEqual(await izracunaj(p, "window.__poruke"), []);
  assert.deepEqual(p.greske, []);
});

// The exercise in a same-origin frame, its window: keys go to its canvas once clicked.
const SCO = "document.getElementById('sco').contentWindow";
async function kliknutoPlatno(p) {
  const r = await izracunaj(p, `(() => { const o = document.getElementById('sco').getBoundingClientRect();
    const c = ${SCO}.document.getElementById('platno').getBoundingClientRect();
    return [o.left + c.left + c.width / 2, o.top + c.top + c.height / 2]; })()`);
  for (const type of ["mousePressed", "mouseReleased"])
    await p.posalji("Input.dispatchMouseEvent", { type, x: r[0], y: r[1], button: "left", buttons: type === "mousePressed" ? 1 : 0, clickCount: 1 });
}
const stanjeSco = (p, w = SCO) => izracunaj(p, `${w}.Module && ${w}.Module.calledRun ? ${w}.Module.stanjeEkrana() : ""`);

// A level 1 round answered well with the keys: the true image from the words for a reader (the
// circle and A to two decimals), A' taken there on the tenths' grid, as a hand does with Tab
// and the arrows; each key waited for.
async function odgovoriDobro(p, w = SCO) {
  const reci = await izracunaj(p, `${w}.document.getElementById('opisCrteza').textContent`);
  const m = /centar O\((-?[\d.]+), (-?[\d.]+)\), poluprečnik ([\d.]+)\. Predmet: tačka A\((-?[\d.]+), (-?[\d.]+)\)/.exec(reci);
  assert.ok(m, reci);
  const [ox, oy, r, ax, ay] = m.slice(1).map(Number);
  const d2 = (ax - ox) ** 2 + (ay - oy) ** 2;
  const cilj = [ox + ((ax - ox) * r * r) / d2, oy + ((ay - oy) * r * r) / d2].map((v) => Math.round(v * 10) / 10);
  await taster(p, "Escape", "Escape", 27);
  await taster(p, "Tab", "Tab", 9);
  for (let k = 0; k < 400; ++k) {
    const stanje = await stanjeSco(p, w);
    const a = /(?:^| )A'=(-?[\d.e+-]+),(-?[\d.e+-]+)/.exec(stanje).slice(1).map(Number);
    const osa = Math.abs(a[0] - cilj[0]) > 1e-4 ? 0 : Math.abs(a[1] - cilj[1]) > 1e-4 ? 1 : -1;
    if (osa < 0) return;
    const razlika = cilj[osa] - a[osa];
    const [key, kod] = osa === 0 ? (razlika > 0 ? ["ArrowRight", 39] : ["ArrowLeft", 37]) : (razlika > 0 ? ["ArrowUp", 38] : ["ArrowDown", 40]);
    await taster(p, key, key, kod, Math.abs(razlika) >= 1 ? 8 : 0);
    await ceka(p, (v) => v !== stanje, `${w}.Module.stanjeEkrana()`);
  }
  assert.fail("A' did not reach its image");
}

// One set in the frame: each round answered well (dobro) or left where it starts, checked, and
// gone past; the set's end as the LMS page received it.
async function odigrajSet(p, dobro) {
  const pre = await izracunaj(p, "window.__poruke.length");
  for (let i = 0; i < 10; ++i) {
    if (dobro) await odgovoriDobro(p);
    await taster(p, "Enter", "Enter", 13);
    await ceka(p, (v) => v >= pre + i + 1, "window.__poruke.length");
    await taster(p, " ", "Space", 32);
  }
  const poruke = await ceka(p, (v) => v.length === pre + 11, "window.__poruke");
  assert.equal(poruke.length, pre + 11);
  return poruke[pre + 10];
}

// The LMS: scorm-again's SCORM 1.2 run-time on the window that holds the SCO's frame, started
// anew for each launch with what the LMS kept of the attempt.
const SCORM12 = fileURLToPath(new URL("node_modules/scorm-again/dist/scorm12.js", import.meta.url));
copyFileSync(SCORM12, join(folder, "scorm12.js"));
writeFileSync(join(folder, "lms.html"), `<!doctype html><html lang="en"><head><meta charset="utf-8"><link rel="icon" href="data:,"><title>LMS</title>
<script src="scorm12.js"></script></head>
<body><script>
window.__poruke = [];
addEventListener("message", (e) => window.__poruke.push(e.data));
window.pokreni = (kept, src) => {
  window.API = new Scorm12API({ autocommit: false, logLevel: 5 });
  window.API.loadFromJSON(kept);
  document.getElementById("sco").src = src;
};
// What the LMS keeps of the attempt once the SCO is gone.
window.zapamceno = () => {
  const c = JSON.parse(JSON.stringify(window.API.cmi));
  return { raw: c.core.score.raw, status: c.core.lesson_status, exit: c.core.exit,
           location: c.core.lesson_location, suspend: c.suspend_data };
};
</script><iframe id="sco" width="900" height="700"></iframe></body></html>`);

async function pokreniUOkviru(p, kept, src) {
  await izracunaj(p, `window.pokreni(${JSON.stringify(kept)}, ${JSON.stringify(src)}); 0`);
  await ceka(p, (v) => v !== "", `(() => { try { return ${SCO}.Module.calledRun && ${SCO}.document.getElementById('tekst').textContent ? "x" : ""; } catch (e) { return ""; } })()`);
  await ceka(p, (v) => v > 0, `${SCO}.__slika || 0`);
  await kliknutoPlatno(p);
}
// The SCO leaves, as when the student closes it: the session finished.
async function napusti(p) {
  await izracunaj(p, "document.getElementById('sco').src = 'about:blank'; 0");
  return ceka(p, (v) => v.zavrseno, "({ zavrseno: window.API.isTerminated(), ...window.zapamceno() })");
}

test("the SCORM package: every file listed and readable, no link out, and a teacher's task in its launch", () => {
  const manifest = readFileSync(join(folder, "scorm", "imsmanifest.xml"), "utf8");
  assert.match(manifest, /<schema>ADL SCORM<\/schema>\s*<schemaversion>1\.2<\/schemaversion>/);
  assert.match(manifest, /xmlns:adlcp="http:\/\/www\.adlnet\.org\/xsd\/adlcp_rootv1p2"/);
  assert.equal([...manifest.matchAll(/adlcp:scormtype="sco"/g)].length, 1);
  assert.match(manifest, /<adlcp:masteryscore>80<\/adlcp:masteryscore>/);
  assert.doesNotMatch(manifest, /parameters=/);
  const navedeno = [...manifest.matchAll(/<file href="([^"]+)"\/>/g)].map((m) => m[1]).sort();
  const spisak = (pre = "") => readdirSync(join(folder, "scorm", pre), { withFileTypes: true })
    .flatMap((f) => (f.isDirectory() ? spisak(pre + f.name + "/") : [pre + f.name]));
  assert.deepEqual(navedeno, spisak().filter((f) => f !== "imsmanifest.xml").sort());
  // As the zip stores them: files 0644, folders 0755, for a web server's user to read.
  const modovi = spawnSync("python3", ["-c", `import zipfile, sys
for i in zipfile.ZipFile(sys.argv[1]).infolist(): print(oct(i.external_attr >> 16), i.filename)`, PAKET], { encoding: "utf8" });
  for (const red of modovi.stdout.trim().split("\n")) assert.match(red, /^(0o100644 [^/]+(\/[^/]+)*[^/]|0o40755 .*\/)$/, red);
  const strana = readFileSync(join(folder, "scorm", "vezbe_inverzije.html"), "utf8");
  for (const id of ["sviZadaci", "veza", "ugradi", "jezici"]) assert.match(strana, new RegExp(`<(a|span) id="${id}" hidden`));
  // A teacher's task: the launch with its seed, level and language; a value it cannot take refused.
  const zadat = join(folder, "zadat/");
  const n = spawnSync("python3", [NAPRAVI_PAKET, SAJT, zadat, "SEME=5", "NIVO=2", "JEZIK=en"], { encoding: "utf8" });
  assert.equal(n.status, 0, n.stderr);
  assert.equal(n.stdout.trim(), join(zadat, "vezbe-scorm-seme-5-nivo-2-jezik-en.zip"));
  const m2 = spawnSync("unzip", ["-p", n.stdout.trim(), "imsmanifest.xml"], { encoding: "utf8" });
  assert.match(m2.stdout, /<item identifier="vezbe_inverzije" identifierref="sco" isvisible="true" parameters="\?seme=5&amp;nivo=2&amp;jezik=en">/);
  for (const los of ["SEME=-1", "NIVO=4", "SEME=../../x", "JEZIK=xx"]) {
    const o = spawnSync("python3", [NAPRAVI_PAKET, SAJT, zadat, los], { encoding: "utf8" });
    assert.notEqual(o.status, 0, los);
    assert.match(o.stderr, /is none of SEME=0\.\.999999999, NIVO=1\.\.3/, los);
  }
});

test("a teacher's package launches in the LMS with its seed, level and language, and no link out", async () => {
  const p = pregledac;
  p.greske.length = 0;
  const zip = join(folder, "zadat", "vezbe-scorm-seme-5-nivo-2-jezik-en.zip");
  const u = spawnSync("python3", ["-m", "zipfile", "-e", zip, join(folder, "zadat", "pkg")], { encoding: "utf8" });
  assert.equal(u.status, 0, u.stderr);
  const manifest = readFileSync(join(folder, "zadat", "pkg", "imsmanifest.xml"), "utf8");
  const [, href] = /<resource [^>]*href="([^"]+)"/.exec(manifest);
  const [, parametri] = /parameters="([^"]+)"/.exec(manifest);
  await otvoriStranu(p, `${drugi.adresa}lms.html`);
  await pokreniUOkviru(p, { student_data: { mastery_score: "80" } }, `zadat/pkg/${href}${parametri.replace(/&amp;/g, "&")}`);
  assert.match(await stanjeSco(p), / SEME=5 NIVO=2 VEZBA=1_1_0_k0/);
  assert.match(await izracunaj(p, `${SCO}.document.getElementById('opis').textContent`), /^Round 1 of 10: /);
  assert.deepEqual(await izracunaj(p, `["sviZadaci", "veza", "ugradi", "jezici"].map((id) => ${SCO}.document.getElementById(id).getClientRects().length)`), [0, 0, 0, 0]);
  assert.deepEqual(p.greske, []);
});

test("the LMS keeps the best set, resumes a set left at round 4, and a refused session is said", async () => {
  const p = pregledac;
  p.greske.length = 0;
  const src = "scorm/vezbe_inverzije.html?jezik=sr&seme=42&nivo=1";
  await otvoriStranu(p, `${drugi.adresa}lms.html`);
  await pokreniUOkviru(p, { student_data: { mastery_score: "50" } }, src);
  // Three sets: untouched, answered well, untouched; each set of the seed its own rounds.
  const prvi = await odigrajSet(p, false);
  assert.equal(prvi.rezultat, 0);
  assert.equal(prvi.set, 1);
  await taster(p, " ", "Space", 32);
  const drugiSet = await odigrajSet(p, true);
  assert.equal(drugiSet.set, 2);
  assert.ok(drugiSet.rezultat >= 90, JSON.stringify(drugiSet));
  await taster(p, " ", "Space", 32);
  assert.equal((await odigrajSet(p, false)).rezultat, 0);
  const kept = await napusti(p);
  assert.equal(kept.raw, String(drugiSet.rezultat));
  assert.equal(kept.status, "passed");
  assert.equal(kept.exit, "");  // the set over

  // A new set begun (the fourth of the seed), three rounds answered, the fourth's answer
  // moved: left there.
  await pokreniUOkviru(p, { core: { entry: "resume", lesson_status: kept.status, score: { raw: kept.raw } },
                            suspend_data: kept.suspend, student_data: { mastery_score: "50" } }, src);
  await taster(p, " ", "Space", 32);
  const pre = await izracunaj(p, "window.__poruke.length");
  for (let i = 0; i < 3; ++i) {
    await odgovoriDobro(p);
    await taster(p, "Enter", "Enter", 13);
    await ceka(p, (v) => v >= pre + i + 1, "window.__poruke.length");
    await taster(p, " ", "Space", 32);
  }
  const tri = (await izracunaj(p, "window.__poruke")).slice(pre, pre + 3);
  await taster(p, "Escape", "Escape", 27);
  await taster(p, "Tab", "Tab", 9);
  await taster(p, "ArrowRight", "ArrowRight", 39);
  const uRundi4 = await ceka(p, (v) => / VEZBA=4_4_\d+_t1_/.test(v), `${SCO}.Module.stanjeEkrana()`);
  assert.match(uRundi4, / VEZBA=4_4_\d+_t1_/);
  const ostavljeno = await napusti(p);
  assert.equal(ostavljeno.exit, "suspend");
  assert.equal(ostavljeno.location, "4");
  assert.equal(ostavljeno.raw, kept.raw);  // still the best set's

  // Relaunched with entry=resume: round 4, its answer where it was, the three rounds' points.
  await pokreniUOkviru(p, { core: { entry: "resume", lesson_status: ostavljeno.status, score: { raw: ostavljeno.raw } },
                            suspend_data: ostavljeno.suspend, student_data: { mastery_score: "50" } }, src);
  const nastavak = await stanjeSco(p);
  assert.equal(nastavak.replace(/ POGLED=\S+/, ""), uRundi4.replace(/ POGLED=\S+/, ""));
  assert.match(await izracunaj(p, `${SCO}.document.getElementById('opis').textContent`), /^Runda 4 od 10: /);
  const posle = await izracunaj(p, "window.__poruke.length");
  for (let i = 3; i < 10; ++i) {
    await taster(p, "Enter", "Enter", 13);
    await ceka(p, (v) => v >= posle + i - 2, "window.__poruke.length");
    await taster(p, " ", "Space", 32);
  }
  const kraj = (await ceka(p, (v) => v.length === posle + 8, "window.__poruke"))[posle + 7];
  assert.equal(kraj.vrsta, "kraj");
  assert.deepEqual(kraj.udeli.slice(0, 3), tri.map((r) => r.udeo));
  assert.equal(kraj.rezultat, Math.round(tri.reduce((z, r) => z + r.poeni, 0)));

  // The frame reloaded: going, the page finished the session, and the LMS refuses the new
  // page's initialise; the page says that nothing more is recorded.
  await izracunaj(p, `${SCO}.location.reload(); 0`);
  const reci = await ceka(p, (v) => /ne beleži/.test(v), `(() => { try { return ${SCO}.document.getElementById('poruka').textContent; } catch (e) { return ""; } })()`);
  assert.match(reci, /Sistem za učenje više ne prima rezultate ove sesije/);
  assert.deepEqual(p.greske, []);
});

// What a reader hears: "your answer" apart from "the image", each with its numbers, and the
// answer's moves by the arrows said once, where the burst of them ended.
test("a screen reader tells the answer from the image, and hears where the answer came to rest", async () => {
  const p = pregledac;
  p.greske.length = 0;
  await otvoriStranu(p, `${server.adresa}vezbe_inverzije.html?jezik=sr&seme=12&nivo=2`);
  const citac = "document.getElementById('opisCrteza').textContent";
  assert.match(await izracunaj(p, citac), /Predmet: (krug K sa centrom|prava kroz) .*Vas odgovor je na pocetnom mestu, dole levo\.$/);
  await izracunaj(p, `window.__najave = [];
    new MutationObserver(() => window.__najave.push(document.getElementById('najava').textContent))
      .observe(document.getElementById('najava'), { childList: true, characterData: true, subtree: true }); 0`);
  await izracunaj(p, "document.getElementById('platno').focus()");
  await taster(p, "Tab", "Tab", 9);
  const pre = await izracunaj(p, "Module.stanjeEkrana()");
  for (let i = 0; i < 4; ++i) await taster(p, "ArrowRight", "ArrowRight", 39);
  await ceka(p, (v) => v !== pre, "Module.stanjeEkrana()");
  const najave = await ceka(p, (v) => v.some((t) => /Vas odgovor: krug sa centrom S\(/.test(t)), "window.__najave");
  assert.equal(najave.filter((t) => /Vas odgovor/.test(t)).length, 1, JSON.stringify(najave));
  await taster(p, "Enter", "Enter", 13);
  const posle = await ceka(p, (v) => /Slika: /.test(v), citac);
  assert.match(posle, /Vas odgovor: krug sa centrom S\(-?[\d.]+, -?[\d.]+\) i poluprecnikom [\d.]+\. Slika: (krug sa centrom|prava kroz) /);
  assert.deepEqual(p.greske, []);
});

// Round 4 kept where a student's page goes: a reload, the other language, a copied link.
test("round 4 survives a reload, a language switch and a copied link", async () => {
  const p = pregledac;
  p.greske.length = 0;
  await otvoriStranu(p, `${server.adresa}vezbe_inverzije.html?jezik=sr&seme=31&nivo=1`);
  await izracunaj(p, "window.__poruke = []; window.scormRezultat = (r) => window.__poruke.push(r); 0");
  const c = await platno(p);
  await p.posalji("Input.dispatchMouseEvent", { type: "mousePressed", x: c.x + 5, y: c.y + 5, button: "left", buttons: 1, clickCount: 1 });
  await p.posalji("Input.dispatchMouseEvent", { type: "mouseReleased", x: c.x + 5, y: c.y + 5, button: "left", buttons: 0, clickCount: 1 });
  for (let i = 0; i < 3; ++i) {
    await odgovoriDobro(p, "window");
    await taster(p, "Enter", "Enter", 13);
    await ceka(p, (v) => v >= i + 1, "window.__poruke.length");
    await taster(p, " ", "Space", 32);
  }
  await taster(p, "Enter", "Enter", 13);  // round 4 checked, untouched: its words
  const stanje = await ceka(p, (v) => / VEZBA=1_4_\d+_t0(_[^ ]+){4}( |$)/.test(v), "Module.stanjeEkrana()");
  const bez = (s) => s.replace(/ POGLED=\S+/, "");
  const runda4 = /^Runda 4 od 10: .*Odgovor nije pomeren sa pocetnog mesta: 0 poena\./;
  assert.match(await izracunaj(p, "document.getElementById('opis').textContent"), runda4);
  // The address follows (a few times a second at most): then reloaded.
  const vezba = /VEZBA=\S+/.exec(stanje)[0];
  await ceka(p, (v) => v.includes(vezba), "decodeURIComponent(location.search)");
  await otvoriStranu(p, await izracunaj(p, "location.href"));
  assert.equal(bez(await izracunaj(p, "Module.stanjeEkrana()")), bez(stanje));
  assert.match(await izracunaj(p, "document.getElementById('opis').textContent"), runda4);
  // In English: the same round, checked, its words in English.
  const en = await izracunaj(p, "[...document.querySelectorAll('#jezici a')].find((a) => a.hreflang === 'en' || /English/.test(a.textContent)).href");
  await otvoriStranu(p, en);
  assert.equal(bez(await izracunaj(p, "Module.stanjeEkrana()")), bez(stanje));
  assert.match(await izracunaj(p, "document.getElementById('opis').textContent"), /^Round 4 of 10: /);
  // The link Veza copies, opened in a browser of its own (no session of this one).
  await izracunaj(p, "document.getElementById('veza').click(); 0");
  const veza = await ceka(p, (v) => v.includes("VEZBA="), "document.getElementById('zaKopiranje').value");
  const drugiPregledac = await otvoriPregledac();
  try {
    await otvoriStranu(drugiPregledac, veza);
    assert.equal(bez(await izracunaj(drugiPregledac, "Module.stanjeEkrana()")), bez(stanje));
    assert.deepEqual(drugiPregledac.greske, []);
  } finally {
    await drugiPregledac.zatvori();
  }
  // And the same address without the progress, in this tab: its session has it.
  await otvoriStranu(p, `${server.adresa}vezbe_inverzije.html?jezik=sr&seme=31&nivo=1`);
  assert.equal(bez(await izracunaj(p, "Module.stanjeEkrana()")), bez(stanje));
  assert.deepEqual(p.greske, []);
});
