// Embedded in a course page of another origin, in frames from 320 x 240 up: the canvas takes the
// frame's width and most of its height, the buttons stand in one row under it, and nothing
// scrolls. SAJT is the site.

import assert from "node:assert/strict";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import test from "node:test";

import { otvoriPregledac, pauza, pokreniServer, rok } from "./strana.mjs";

const SAJT = process.env.SAJT;
assert.ok(SAJT, "set SAJT (ctest does)");
const server = await pokreniServer(SAJT);
const folder = mkdtempSync(join(tmpdir(), "kurs-"));
// The smallest frame gives a step program's buttons two rows (none slides out of sight).
const VELICINE = [[320, 240, 0.55], [400, 320, 0.65], [784, 600, 0.85]];
const PROGRAMI = ["istrazi_krug", "konstrukcija_kruga", "prava_van_kruga"];
writeFileSync(join(folder, "index.html"), "<!DOCTYPE html><link rel=\"icon\" href=\"data:,\"><body>" + PROGRAMI.flatMap((ime) => VELICINE.map(([w, h]) =>
  `<iframe src="${server.adresa}${ime}.html?ugradi=1" width="${w}" height="${h}" style="border:0"></iframe>`)).join("\n") + "</body>");
const kurs = await pokreniServer(folder);
const pregledac = await otvoriPregledac({ width: 1400, height: 1000, deviceScaleFactor: 1, mobile: false });
test.after(async () => {
  await pregledac.zatvori();
  server.zaustavi();
  kurs.zaustavi();
  rmSync(folder, { recursive: true, force: true });
});

test("an embed of 320 x 240 to 784 x 600: the canvas takes the frame, nothing scrolls", async () => {
  const p = pregledac;
  p.greske.length = 0;
  const okviri = new Map();
  p.slusaj((metod, a) => {
    if (metod === "Runtime.executionContextCreated" && a.context.origin === server.adresa.replace(/\/$/, ""))
      okviri.set(a.context.auxData.frameId, a.context.id);
  });
  await p.posalji("Page.navigate", { url: kurs.adresa });
  const mere = async () => {
    const r = [];
    for (const id of okviri.values()) {
      const v = await p.posalji("Runtime.evaluate", { contextId: id, returnByValue: true, expression: `(() => {
        const c = document.getElementById('platno'), k = document.getElementById('kontrole');
        if (!c || !window.Module || !Module.calledRun) return null;
        const a = c.getBoundingClientRect(), b = k.getBoundingClientRect();
        return { ime: location.pathname, w: innerWidth, h: innerHeight, platno: [a.width, a.height],
                 dugmad: b.top >= a.bottom - 1 && b.bottom <= innerHeight + 1,
                 klizi: document.documentElement.scrollHeight > innerHeight || document.documentElement.scrollWidth > innerWidth };
      })()` });
      r.push(v.result.value);
    }
    return r;
  };
  let r = [];
  for (const ima = rok(); ima(); await pauza(100)) {
    r = await mere();
    if (r.length === PROGRAMI.length * VELICINE.length && r.every(Boolean)) break;
  }
  assert.equal(r.filter(Boolean).length, PROGRAMI.length * VELICINE.length, JSON.stringify(r));
  for (const m of r) {
    const [, , deo] = VELICINE.find(([w, h]) => w === m.w && h === m.h);
    const sta = JSON.stringify(m);
    assert.ok(m.platno[0] >= m.w - 1, `${sta}: the canvas is narrower than the frame`);
    assert.ok((m.platno[0] * m.platno[1]) / (m.w * m.h) >= deo, `${sta}: the canvas takes too little of it`);
    assert.ok(m.dugmad, `${sta}: the buttons are not under the canvas, in the frame`);
    assert.equal(m.klizi, false, `${sta}: the frame scrolls`);
  }
  assert.deepEqual(p.greske, []);
});
