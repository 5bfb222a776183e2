// A rebuild during a lesson: eight browsers, each its own profile, load pages in a loop (no
// service worker between them and the server) while the site is built anew six times, three
// times with a change and three times without one, and the files named by their contents are
// asked for as fast as the server answers. No load fails: every page draws its first frame, with
// no error, and every such file comes whole, its bytes those its name was made of. After the
// builds each browser shows the newest page, with its own module. Served from a copy of SAJT.

import assert from "node:assert/strict";
import { createHash } from "node:crypto";
import { cpSync, mkdtempSync, readFileSync, rmSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import test from "node:test";
import { fileURLToPath } from "node:url";
import { brotliDecompressSync, gunzipSync } from "node:zlib";

import { izracunaj, napraviSajt, otvoriPregledac, pauza, pokreniServer, rok, trazi } from "./strana.mjs";

const SAJT = process.env.SAJT;
assert.ok(SAJT, "set SAJT (ctest does)");
const izvor = join(dirname(fileURLToPath(import.meta.url)), "..", "..");

const folder = mkdtempSync(join(tmpdir(), "gradnja-"));
const sajt = join(folder, "site");
cpSync(SAJT, sajt, { recursive: true });
const server = await pokreniServer(sajt);
const pregledaci = [];
test.after(async () => {
  for (const p of pregledaci) await p.zatvori();
  server.zaustavi();
  rmSync(folder, { recursive: true, force: true });
});

const STRANE = ["vezbe_inverzije.html", "istrazi_krug.html", "tacka_u_krugu.html", "index.html"];

// A page loaded as a fresh visit would load it; what went wrong, or null.
async function ucitaj(p, strana, oznaka = null) {
  p.greske.length = 0;
  await p.posalji("Page.navigate", { url: server.adresa + strana });
  for (const ima = rok(); ima();) {
    const [spremno, slika, program, nova] = await izracunaj(p, `[document.readyState,
        window.__slika, !!document.getElementById('platno'),
        ${oznaka ? `!!document.getElementById(${JSON.stringify(oznaka)})` : "true"}]`).catch(() => []);
    if (p.greske.length) return `${strana}: ${p.greske.join("; ")}`;
    if (spremno === "complete" && (!program || slika > 0) && nova) return null;
    await pauza(50);
  }
  return `${strana}: no first frame`;
}

// A file's bytes as a client that takes the encoding gets them, decoded (null where they cannot
// be).
async function dekodirano(ime, kodiranja) {
  const { status, kodiranje, telo } = await trazi(server.adresa + ime, kodiranja);
  try {
    return { status, telo: kodiranje === "br" ? brotliDecompressSync(telo) : kodiranje === "gzip" ? gunzipSync(telo) : telo };
  } catch {
    return { status, telo: null };
  }
}

test("pages load whole while the site is built anew, and show the newest build after it", async () => {
  for (let i = 0; i < 8; ++i) {
    const p = await otvoriPregledac();
    await p.posalji("Network.setBypassServiceWorker", { bypass: true });
    await p.posalji("Network.setCacheDisabled", { cacheDisabled: false });
    pregledaci.push(p);
  }
  let gradi = true;
  const neuspeli = [];
  let ucitano = 0;
  const petlje = pregledaci.map(async (p, i) => {
    for (let k = i; gradi; ++k) {
      const greska = await ucitaj(p, STRANE[k % STRANE.length]);
      if (greska) neuspeli.push(greska);
      ++ucitano;
    }
  });
  // The module, the scripts and the style: a name made of the contents' hash, which every
  // answer's bytes must have.
  // (this build's own: those the build before left for its pages go with the next build)
  const poSadrzaju = readFileSync(join(sajt, ".datoteke_gradnje"), "utf8").split("\n")
    .filter((f) => /^[^/]+\.[0-9a-f]{12}\.(js|wasm|css|mo)$/.test(f));
  let provereno = 0;
  petlje.push((async () => {
    while (gradi) {
      for (const ime of poSadrzaju) {
        for (const kodiranje of ["br", "gzip", "identity"]) {
          const { status, telo } = await dekodirano(ime, kodiranje);
          const hes = telo && createHash("sha256").update(telo).digest("hex").slice(0, 12);
          if (status !== 200 || !ime.includes(`.${hes}.`))
            neuspeli.push(`${ime} (${kodiranje}): ${status}, ${telo ? telo.length + " bytes" : "not decoded"}`);
          ++provereno;
        }
      }
    }
  })());
  // A file named by its contents is written once: a build that has it takes the very file, its
  // time and all, however often it builds.
  const isti = (ime) => { const s = statSync(join(sajt, ime), { bigint: true }); return `${s.ino} ${s.mtimeNs}`; };
  try {
    for (const oznaka of ["prva", "prva", "druga", "druga", "treca", "treca"]) {
      const pre = poSadrzaju.map(isti);
      await napraviSajt({ izvor, folder, sajt, modul: join(SAJT, "..", "modul_sajta"), oznaka });
      assert.deepEqual(poSadrzaju.map(isti), pre, `the ${oznaka} build wrote a file named by its contents again`);
      await pauza(200);  // the loads go on between the builds too
    }
  } finally {
    gradi = false;
    await Promise.all(petlje);
  }
  assert.deepEqual(neuspeli, [], `${neuspeli.length} of ${ucitano} loads failed`);
  assert.ok(ucitano >= 16 && provereno >= 20, `only ${ucitano} loads and ${provereno} files`);
  for (const p of pregledaci) {
    assert.equal(await ucitaj(p, "vezbe_inverzije.html", "treca"), null);
    assert.equal(await ucitaj(p, "index.html", "treca"), null);
  }
});
