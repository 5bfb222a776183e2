// Each page's start picture: the module's own first frame, as a browser draws it on each of the
// common screens below, in each language, for the page to show in the canvas's place while the
// module is still on its way. The site's build runs this on the site it is writing (served
// from loopback by the suite's own server) and puts the pictures in the pages.
//
//   node slike_pocetka.mjs SITE CACHE LANG...
//
// prints a JSON list: for each picture its page, language, screen, the canvas it was drawn on
// (CSS size and buffer) and its file in CACHE/slike (named by its contents). The pictures of a
// site whose files are all the same as the last one's are taken from CACHE without a browser.

import { createHash } from "node:crypto";
import { existsSync, mkdirSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";

import { pokreniServer } from "./lokalni_server.mjs";
import { napisiPng, procitajPng } from "./png_paleta.mjs";
import { izracunaj, pokreniPregledac } from "./pregledac.mjs";

// The screens a picture is made for: phones upright and on their side, a tablet, a laptop and
// a projector's 1080p, at their usual densities.
export const EKRANI = [
  { width: 320, height: 568, deviceScaleFactor: 2, mobile: true },
  { width: 360, height: 640, deviceScaleFactor: 3, mobile: true },
  { width: 640, height: 360, deviceScaleFactor: 2, mobile: true,
    screenOrientation: { type: "landscapePrimary", angle: 90 } },
  { width: 390, height: 844, deviceScaleFactor: 3, mobile: true },
  { width: 412, height: 915, deviceScaleFactor: 2.625, mobile: true },
  { width: 820, height: 1180, deviceScaleFactor: 2, mobile: true },
  { width: 1366, height: 768, deviceScaleFactor: 1, mobile: false },
  { width: 1920, height: 1080, deviceScaleFactor: 1, mobile: false },
];

// On the page: at the first clear of its canvas (the first frame begins), once that task has
// drawn it, the canvas as a PNG and where it stands.
const PRVA_SLIKA = `(() => {
  const clear = WebGLRenderingContext.prototype.clear;
  WebGLRenderingContext.prototype.clear = function(m) {
    if (!window.__prvaSlika) {
      window.__prvaSlika = "crta";
      const platno = this.canvas;
      setTimeout(() => {
        const r = platno.getBoundingClientRect();
        window.__prvaSlika = { png: platno.toDataURL("image/png"), css: [r.width, r.height],
                               bafer: [platno.width, platno.height],
                               prozor: [innerWidth, innerHeight, devicePixelRatio] };
      }, 0);
    }
    return clear.call(this, m);
  };
})();`;

function svi(folder) {
  return readdirSync(folder).sort().flatMap((ime) => {
    const putanja = join(folder, ime);
    return statSync(putanja).isDirectory() ? svi(putanja) : [putanja];
  });
}

// The pictures of the pages (poslovi: [page, language, screen]) in one browser.
async function slikaj(adresa, poslovi, slike) {
  const p = await pokreniPregledac();
  const gotove = [];
  try {
    for (const m of ["Runtime.enable", "Page.enable", "Network.enable"]) await p.posalji(m);
    await p.posalji("Network.setBypassServiceWorker", { bypass: true });
    await p.posalji("Page.addScriptToEvaluateOnNewDocument", { source: PRVA_SLIKA });
    for (const [strana, jezik, ekran] of poslovi) {
      await p.posalji("Emulation.setDeviceMetricsOverride", ekran);
      await p.posalji("Emulation.setTouchEmulationEnabled", { enabled: ekran.mobile, maxTouchPoints: ekran.mobile ? 5 : 1 });
      await p.posalji("Page.navigate", { url: `${adresa}${strana}.html?jezik=${jezik}` });
      let s = null;
      for (const kraj = Date.now() + 120000; Date.now() < kraj;) {
        s = await izracunaj(p, "window.__prvaSlika && window.__prvaSlika.png ? window.__prvaSlika : null");
        if (s) break;
        await new Promise((u) => setTimeout(u, 25));
      }
      if (!s) throw new Error(`${strana} (${jezik}, ${ekran.width}x${ekran.height}): no first frame`);
      const slika = procitajPng(Buffer.from(s.png.slice(s.png.indexOf(",") + 1), "base64"));
      const png = napisiPng(slika.sirina, slika.visina, slika.pikseli);
      const ime = `${createHash("sha256").update(png).digest("hex").slice(0, 12)}.png`;
      writeFileSync(join(slike, ime), png);
      gotove.push({ strana, jezik, prozor: s.prozor, css: s.css, bafer: s.bafer, slika: ime });
    }
  } finally {
    await p.zatvori();
  }
  return gotove;
}

async function main() {
  const [sajt, kes, ...jezici] = process.argv.slice(2);
  const programi = JSON.parse(readFileSync(join(sajt, "programi.json"), "utf8"));
  // What the pictures depend on: every file of the site, the screens and this script.
  const kljuc = createHash("sha256");
  for (const f of svi(sajt)) kljuc.update(f.slice(sajt.length) + "\0").update(readFileSync(f));
  // And the code that draws and writes them.
  kljuc.update(JSON.stringify([EKRANI, jezici])).update(readFileSync(fileURLToPath(import.meta.url)))
    .update(readFileSync(fileURLToPath(new URL("png_paleta.mjs", import.meta.url))));
  const slike = join(kes, "slike");
  mkdirSync(slike, { recursive: true });
  const zapis = join(kes, `${kljuc.digest("hex").slice(0, 16)}.json`);
  if (existsSync(zapis)) {
    const bile = JSON.parse(readFileSync(zapis, "utf8"));
    if (bile.every((s) => existsSync(join(slike, s.slika)))) {
      process.stdout.write(JSON.stringify(bile));
      return;
    }
  }
  // A page whose start differs at every visit (an exercise's seed: a still start of its own) has
  // no picture.
  const poslovi = [];
  for (const o of programi.filter((o) => o.krece || !o.mirno))
    for (const jezik of jezici) for (const ekran of EKRANI) poslovi.push([o.ime, jezik, ekran]);
  const server = await pokreniServer(sajt);
  try {
    // Two browsers side by side, each with every other page.
    const delovi = [0, 1].map((k) => poslovi.filter((_, i) => i % 2 === k));
    const gotove = (await Promise.all(delovi.map((d) => slikaj(server.adresa, d, slike)))).flat();
    writeFileSync(zapis, JSON.stringify(gotove));
    // Only the last site's pictures are kept: the folder does not grow with every build.
    const svoje = new Set(gotove.map((g) => g.slika));
    for (const f of readdirSync(slike)) if (!svoje.has(f)) rmSync(join(slike, f));
    for (const f of readdirSync(kes)) if (f.endsWith(".json") && join(kes, f) !== zapis) rmSync(join(kes, f));
    process.stdout.write(JSON.stringify(gotove));
  } finally {
    server.zaustavi();
  }
}

if (process.argv[1] === fileURLToPath(import.meta.url)) await main();
