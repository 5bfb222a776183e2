// When a student first sees the figure, over a slow network: for a case program, an explorer
// and the tiling, each opened cold (nothing cached, a fresh browser) on Chromium's slow 3G with
// the CPU as it is and slowed four times (a mid-range phone), in a phone of 390 x 844 at
// density 3, one of the screens the site draws start pictures for: when the figure is first on
// the screen (the start picture painted), when the program's first frame is drawn, the bytes on
// the wire by then by kind, and when a next page (another program, the module kept) draws its
// first frame. Three runs of each; the median. Headless Chromium; build first (./test.sh).
//   [SAJT=SITE] node --experimental-websocket benchmarks/web_pocetak.mjs

import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

import { izracunaj, otvoriPregledac, pauza, pokreniServer } from "../tests/web/strana.mjs";

const koren = join(dirname(fileURLToPath(import.meta.url)), "..");
const sajt = process.env.SAJT ?? join(koren, "build-web", "site");
const TELEFON = { width: 390, height: 844, deviceScaleFactor: 3, mobile: true };
const SPORA_3G = { latency: 400, downloadThroughput: (400 * 1000) / 8, uploadThroughput: (400 * 1000) / 8 };
const STRANE = ["tacka_u_krugu", "istrazi_krug", "poenkareov_disk"];
const SLEDECA = "papusov_lanac";

// The page's own clock, from its navigation: when the start picture was first painted and when
// the module first cleared the canvas.
const MERENJE = `(() => {
  window.__merenje = {};
  const clear = WebGLRenderingContext.prototype.clear;
  WebGLRenderingContext.prototype.clear = function(m) {
    window.__merenje.prvaSlika ??= performance.now();
    return clear.call(this, m);
  };
  new MutationObserver(() => {
    const c = document.getElementById("platno");
    if (c && c.classList.contains("nacrtano") && !window.__merenje.slika)
      requestAnimationFrame(() => { window.__merenje.slika ??= performance.now(); });
  }).observe(document, { subtree: true, attributes: true, attributeFilter: ["class"] });
})();`;

// What a response is, by its name.
const vrsta = (url) => /\.wasm$/.test(url) ? "wasm" : /\.js$/.test(url) ? "JS" : /\.css$/.test(url) ? "CSS"
  : /\.png$/.test(url) ? "PNG" : /\.html$/.test(url) ? "HTML" : "other";

async function otvori(p, url) {
  p.bajtovi = {};
  await p.posalji("Page.navigate", { url });
  let m = {};
  for (let i = 0; i < 6000 && !m.prvaSlika; ++i) {
    await pauza(10);
    m = (await izracunaj(p, "window.__merenje").catch(() => null)) ?? {};
  }
  return { ...m, bajtovi: { ...p.bajtovi } };
}

async function izmeri(strana, cpu) {
  const server = await pokreniServer(sajt);
  const p = await otvoriPregledac(TELEFON);
  const vrste = new Map();
  p.slusaj((metod, a) => {
    if (metod === "Network.responseReceived") vrste.set(a.requestId, vrsta(new URL(a.response.url).pathname));
    if (metod === "Network.loadingFinished") {
      const v = vrste.get(a.requestId) ?? "other";
      p.bajtovi[v] = (p.bajtovi[v] ?? 0) + a.encodedDataLength;
    }
  });
  try {
    await p.posalji("Page.addScriptToEvaluateOnNewDocument", { source: MERENJE });
    await p.posalji("Emulation.setCPUThrottlingRate", { rate: cpu });
    await p.posalji("Network.emulateNetworkConditions", { offline: false, ...SPORA_3G });
    const prva = await otvori(p, `${server.adresa}${strana}.html`);
    const sledeca = await otvori(p, `${server.adresa}${SLEDECA}.html`);
    return { prva, sledeca };
  } finally {
    await p.zatvori();
    server.zaustavi();
  }
}

const medijana = (v) => v.slice().sort((a, b) => a - b)[Math.floor(v.length / 2)];
const sekundi = (ms) => (ms === undefined ? "-" : `${(ms / 1000).toFixed(2)} s`);

console.log("| page | CPU | figure seen | first frame | on the wire by then | next page's first frame |");
console.log("|---|---|---|---|---|---|");
for (const cpu of [1, 4])
  for (const strana of STRANE) {
    const merenja = [];
    for (let i = 0; i < 3; ++i) merenja.push(await izmeri(strana, cpu));
    const m = (f) => {
      const v = merenja.map(f).filter((x) => x !== undefined);
      return v.length === merenja.length ? medijana(v) : undefined;
    };
    const vrste = [...new Set(merenja.flatMap((x) => Object.keys(x.prva.bajtovi)))].sort();
    const bajtovi = vrste.map((v) => `${v} ${(m((x) => x.prva.bajtovi[v] ?? 0) / 1000).toFixed(1)}`).join(", ");
    console.log(`| ${strana} | ${cpu}x | ${sekundi(m((x) => x.prva.slika))} | ${sekundi(m((x) => x.prva.prvaSlika))} | ` +
                `${bajtovi} KB | ${sekundi(m((x) => x.sledeca.prvaSlika))} |`);
  }
