// Headless Chromium driven over its DevTools protocol, with node's own WebSocket client: for the
// site's build, which has the module draw each page's start picture, and for the tests.

import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

export function nadjiPregledac() {
  return process.env.CHROMIUM || "chromium";
}

// Starts the browser and connects to its first page. dodatno: further command-line flags.
export async function pokreniPregledac(dodatno = []) {
  const profil = mkdtempSync(join(tmpdir(), "pregledac-"));
  const argumenti = [
    "--headless", "--enable-unsafe-swiftshader", "--remote-debugging-port=0",
    `--user-data-dir=${profil}`, "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--disable-quic", "--mute-audio",
    ...dodatno, "about:blank",
  ];
  // Chromium will not start as root with its sandbox; nobody else needs this.
  if (process.getuid?.() === 0) argumenti.unshift("--no-sandbox");
  // A process group of its own, so that closing it takes its renderer and GPU processes too.
  const proces = spawn(nadjiPregledac(), argumenti, { stdio: ["ignore", "ignore", "pipe"], detached: true });
  let greske = "";
  const adresa = await new Promise((uspeh, neuspeh) => {
    const rok = setTimeout(() => neuspeh(new Error(`the browser did not start:\n${greske}`)), 60000);
    proces.on("error", (e) => { clearTimeout(rok); neuspeh(e); });
    proces.on("exit", (k) => { clearTimeout(rok); neuspeh(new Error(`the browser ended (${k}):\n${greske}`)); });
    proces.stderr.on("data", (d) => {
      greske += d;
      const m = /DevTools listening on (ws:\/\/[^\s]+)/.exec(greske);
      if (m) { clearTimeout(rok); uspeh(m[1]); }
    });
  });
  proces.removeAllListeners("exit");
  const port = new URL(adresa).port;
  const spisak = await (await fetch(`http://127.0.0.1:${port}/json/list`)).json();
  const strana = spisak.find((s) => s.type === "page");
  const veza = new WebSocket(strana.webSocketDebuggerUrl);
  await new Promise((uspeh, neuspeh) => { veza.onopen = uspeh; veza.onerror = neuspeh; });

  let brojac = 0;
  const cekaju = new Map();
  const slusaoci = [];
  veza.onmessage = (poruka) => {
    const m = JSON.parse(poruka.data);
    if (m.id !== undefined) {
      const { uspeh, neuspeh } = cekaju.get(m.id);
      cekaju.delete(m.id);
      if (m.error) neuspeh(new Error(`${m.error.message} (${m.error.code})`));
      else uspeh(m.result);
    } else {
      for (const s of slusaoci) s(m.method, m.params);
    }
  };
  // A browser that crashed or stopped answering fails the command instead of hanging the test.
  const prekini = (razlog) => {
    for (const { neuspeh } of cekaju.values()) neuspeh(new Error(razlog));
    cekaju.clear();
  };
  veza.onclose = () => prekini(`the browser closed the connection:\n${greske.slice(-2000)}`);
  const posalji = (metod, parametri = {}) => new Promise((uspeh, neuspeh) => {
    const id = ++brojac;
    const rok = setTimeout(() => {
      cekaju.delete(id);
      neuspeh(new Error(`${metod}: no answer in 30 s`));
    }, 60000);
    cekaju.set(id, {
      uspeh: (r) => { clearTimeout(rok); uspeh(r); },
      neuspeh: (e) => { clearTimeout(rok); neuspeh(e); },
    });
    veza.send(JSON.stringify({ id, method: metod, params: parametri }));
  });
  return {
    posalji,
    grupa: proces.pid,  // the browser's process group, for figures of its CPU time
    slusaj: (f) => slusaoci.push(f),
    async zatvori() {
      veza.onclose = null;
      veza.close();
      const gotov = () => proces.exitCode !== null || proces.signalCode !== null;
      const kraj = new Promise((u) => (gotov() ? u() : proces.on("exit", u)));
      const grupi = (signal) => { try { process.kill(-proces.pid, signal); } catch { /* gone */ } };
      grupi("SIGTERM");
      const rok = setTimeout(() => grupi("SIGKILL"), 5000);
      await kraj;
      clearTimeout(rok);
      grupi("SIGKILL");
      // The last children may still be writing into the profile for a moment.
      rmSync(profil, { recursive: true, force: true, maxRetries: 20, retryDelay: 100 });
    },
  };
}

// What an expression gives on the page (a promise awaited), or its error thrown.
export async function izracunaj(p, izraz) {
  const r = await p.posalji("Runtime.evaluate", { expression: izraz, returnByValue: true, awaitPromise: true });
  if (r.exceptionDetails) throw new Error(`${izraz}: ${r.exceptionDetails.exception?.description ?? r.exceptionDetails.text}`);
  return r.result.value;
}
