// Headless Chromium driven over its DevTools protocol, and PNG read back: the site's build's own.

export { izracunaj, nadjiPregledac, pokreniPregledac } from "../../web/pregledac.mjs";
export { procitajPng } from "../../web/png_paleta.mjs";
