// The figures of docs/performance.md for the site over a slow network, as Markdown: for this
// site and, given one, an earlier site, the time from opening the address to the page's first
// frame, and the bytes that came over the wire by then, for a first page (nothing cached) and for
// a second page right after it, and a third once the service worker has kept the site (where
// the site has one), on Chromium's slow and fast 3G (its network emulation), with the CPU as it
// is and slowed four times (a mid-range phone). Five runs of each; the median. Then the frames a
// second of istrazi_crtez with 200 strokes while a drag pans it, the CPU slowed four times.
// Headless Chromium; build first (./test.sh).
//   [SAJT=SITE] node --experimental-websocket benchmarks/web_mreza.mjs [EARLIER_SITE]

import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

import {
  izracunaj, LAPTOP, mis, otvoriPregledac, otvoriStranu, pauza, platno, pokreniServer
} from "../tests/web/strana.mjs";

const koren = join(dirname(fileURLToPath(import.meta.url)), "..");
const raniji = process.argv[2];
const TELEFON = { width: 390, height: 844, deviceScaleFactor: 3, mobile: true };
// DevTools' own profiles: latency in ms, throughput in bytes per second.
const MREZE = {
  "slow 3G": { latency: 400, downloadThroughput: (400 * 1000) / 8, uploadThroughput: (400 * 1000) / 8 },
  "fast 3G": { latency: 150, downloadThroughput: (1.6 * 1000 * 1000) / 8, uploadThroughput: (750 * 1000) / 8 },
};
const PRVA = "istrazi_krug", DRUGA = "papusov_lanac", TRECA = "tacka_u_krugu";

// Opens the page and waits for its first frame: seconds since the navigation, and the bytes
// received meanwhile (compressed, headers included; what is still loading then, such as the
// rest of the site for offline use, is not counted).
async function otvori(p, url) {
  p.bajtova = 0;
  const pocetak = performance.now();
  await p.posalji("Page.navigate", { url });
  for (let i = 0; i < 6000 && !(await izracunaj(p, "window.__slika > 0").catch(() => false)); ++i) await pauza(5);
  const sekundi = (performance.now() - pocetak) / 1000;
  const bajtova = p.bajtova;
  return { sekundi, bajtova };
}

async function izmeri(sajt, mreza, cpu) {
  const server = await pokreniServer(sajt);
  const p = await otvoriPregledac(TELEFON);
  p.slusaj((metod, a) => { if (metod === "Network.loadingFinished") p.bajtova += a.encodedDataLength; });
  try {
    await p.posalji("Emulation.setCPUThrottlingRate", { rate: cpu });
    await p.posalji("Network.setCacheDisabled", { cacheDisabled: false });
    await p.posalji("Network.emulateNetworkConditions", { offline: false, ...MREZE[mreza] });
    const prva = await otvori(p, `${server.adresa}${PRVA}.html`);
    const druga = await otvori(p, `${server.adresa}${DRUGA}.html`);
    // The site kept: the worker active (the next page is its) and its one cache full.
    let kept = false;
    for (let i = 0; i < 1200 && !kept; ++i) {
      await pauza(100);
      kept = await izracunaj(p, `(async () => {
          const r = await navigator.serviceWorker.getRegistration(); if (!r || !r.active) return false;
          const k = await caches.keys(); if (k.length !== 1) return false;
          return (await (await caches.open(k[0])).keys()).length > 30; })()`);
      if (i === 50 && !(await izracunaj(p, "navigator.serviceWorker.getRegistration().then((r) => !!r)"))) break;
    }
    const treca = kept ? await otvori(p, `${server.adresa}${TRECA}.html`) : null;
    return { prva, druga, treca };
  } finally {
    await p.zatvori();
    server.zaustavi();
  }
}

const medijana = (v) => v.slice().sort((a, b) => a - b)[Math.floor(v.length / 2)];

async function red(sajt, mreza, cpu) {
  const merenja = [];
  for (let i = 0; i < 5; ++i) merenja.push(await izmeri(sajt, mreza, cpu));
  const m = (k, s) => medijana(merenja.map((x) => x[k][s]));
  const kolona = (k) => merenja.some((x) => !x[k]) ? "-" :
    `${m(k, "sekundi").toFixed(2)} s, ${(m(k, "bajtova") / 1000).toFixed(0)} KB`;
  return `${kolona("prva")} | ${kolona("druga")} | ${kolona("treca")}`;
}

// istrazi_crtez with 200 strokes and their images, panned by a left drag for 3 s with the CPU
// slowed four times: the frames drawn a second (one clear a frame), the mouse moved as fast as
// DevTools delivers its events.
async function crtezUPokretu(sajt) {
  const server = await pokreniServer(sajt);
  const p = await otvoriPregledac(LAPTOP);
  try {
    await otvoriStranu(p, `${server.adresa}istrazi_crtez.html?platno=1024x700&OBLIK=0`);
    const crtanje = `[...document.querySelectorAll('button')].find((b) => b.textContent === "Crtanje").click()`;
    await izracunaj(p, crtanje);
    const c = await platno(p);
    for (let i = 0; i < 200; ++i) {
      const x = 80 + (i % 20) * 44, y = 80 + Math.floor(i / 20) * 55;
      await mis(p, "mouseMoved", x, y, 0, false, c);
      await mis(p, "mousePressed", x, y, 1, true, c);
      for (let k = 1; k <= 6; ++k) await mis(p, "mouseMoved", x + 5 * k, y + (k % 2) * 12, 1, true, c);
      await mis(p, "mouseReleased", x + 30, y, 1, false, c);
    }
    const potezi = await izracunaj(p, "document.getElementById('opis').textContent");
    if (!potezi.endsWith("potezi: 200")) throw new Error(`istrazi_crtez: ${potezi}`);
    await izracunaj(p, crtanje);
    await p.posalji("Emulation.setCPUThrottlingRate", { rate: 4 });
    await mis(p, "mouseMoved", 500, 350, 0, false, c);
    await mis(p, "mousePressed", 500, 350, 1, true, c);
    const od = await izracunaj(p, "window.__slika"), pocetak = performance.now();
    for (let k = 0; performance.now() - pocetak < 3000; ++k)
      await mis(p, "mouseMoved", 500 + 40 * Math.sin(k / 5), 350 + 30 * Math.cos(k / 7), 1, true, c);
    const slika = (await izracunaj(p, "window.__slika")) - od;
    const sekundi = (performance.now() - pocetak) / 1000;
    await mis(p, "mouseReleased", 500, 350, 1, false, c);
    return slika / sekundi;
  } finally {
    await p.zatvori();
    server.zaustavi();
  }
}

const sajt = process.env.SAJT ?? join(koren, "build-web", "site");
console.log(`| network | CPU | site | first page (${PRVA}): first frame, bytes | second page (${DRUGA}) | ` +
            `once the site is kept (${TRECA}) |`);
console.log("|---|---|---|---|---|---|");
for (const [mreza, cpu] of [["slow 3G", 1], ["slow 3G", 4], ["fast 3G", 1], ["fast 3G", 4]]) {
  if (raniji) console.log(`| ${mreza} | ${cpu}x | earlier | ${await red(raniji, mreza, cpu)} |`);
  console.log(`| ${mreza} | ${cpu}x | this | ${await red(sajt, mreza, cpu)} |`);
}
console.log("");
for (const [ime, s] of [["this", sajt], ...(raniji ? [["earlier", raniji]] : [])])
  console.log(`istrazi_crtez, 200 strokes, panned, CPU 4x (${ime}): ${(await crtezUPokretu(s)).toFixed(1)} frames/s`);
