// The suite's own server (web/posluzi.py, as ./run.sh --web runs it) on a free loopback port,
// for the site's build, which has a browser draw its pages, and for the tests: its address, a
// way to stop it, and the paths it was asked for, from its log.

import { spawn } from "node:child_process";
import { fileURLToPath } from "node:url";

const POSLUZI = fileURLToPath(new URL("posluzi.py", import.meta.url));

export async function pokreniServer(sajt) {
  const server = spawn("python3", ["-u", POSLUZI, sajt, "0"], { stdio: ["ignore", "pipe", "pipe"] });
  let izlaz = "";
  const port = await new Promise((uspeh, neuspeh) => {
    const rok = setTimeout(() => neuspeh(new Error(`no http server:\n${izlaz}`)), 60000);
    server.stdout.on("data", (d) => {
      izlaz += d;
      const m = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(izlaz);
      if (m) { clearTimeout(rok); uspeh(+m[1]); }
    });
    server.on("exit", (k) => { clearTimeout(rok); neuspeh(new Error(`http server ended (${k})`)); });
  });
  // What it was asked for, from its log: each request's method and path.
  const zahtevi = [];
  let log = "";
  server.stderr.setEncoding("utf8");
  server.stderr.on("data", (d) => {
    log += d;
    const redovi = log.split("\n");
    log = redovi.pop();
    for (const r of redovi) {
      const m = /"(GET|HEAD) (\S+) HTTP/.exec(r);
      if (m) zahtevi.push(m[2]);
    }
  });
  return { adresa: `http://127.0.0.1:${port}/`, zaustavi: () => server.kill(), zahtevi };
}
