// Minifies a script of the site: reads it on stdin, writes it smaller on stdout. Names of the
// top level stay (the pages call them, and the module's code finds Module by its name).
//   NODE_PATH=/usr/share/nodejs node smanji.cjs < IN.js > OUT.js
"use strict";
const { minify } = require("terser");

let ulaz = "";
process.stdin.setEncoding("utf8");
process.stdin.on("data", (d) => { ulaz += d; });
process.stdin.on("end", () => {
  minify(ulaz, { ecma: 2015, compress: { passes: 2 }, mangle: true, toplevel: false })
    .then((r) => process.stdout.write(r.code))
    .catch((e) => {
      process.stderr.write(`smanji.cjs: ${e.message}\n`);
      process.exit(1);
    });
});
