// While the program's module is on its way: a thin bar over the canvas's top edge shows how
// much of it has come, and a touch, a click or a key on the canvas meanwhile is answered, under
// the bar, with a word that the program is coming and to try again in a moment, never ignored.
// The module is fetched here (emscripten's instantiateWasm), so that its bytes can be counted.
function pratiDolazak(Module, platno) {
  var crtez = platno.parentNode;
  var traka = document.createElement("div");
  traka.className = "dolazi";
  traka.setAttribute("role", "progressbar");
  traka.setAttribute("aria-label", prevedi("Program se učitava"));
  traka.setAttribute("aria-valuemin", "0");
  traka.setAttribute("aria-valuemax", "100");
  var deo = document.createElement("span");
  traka.appendChild(deo);
  var rec = document.createElement("p");
  rec.className = "dolazi-rec";
  rec.setAttribute("role", "status");
  rec.hidden = true;
  crtez.appendChild(traka);
  crtez.appendChild(rec);
  function pokazi(udeo) {
    var posto = Math.max(0, Math.min(100, Math.round(100 * udeo)));
    deo.style.width = posto + "%";
    traka.setAttribute("aria-valuenow", String(posto));
  }
  pokazi(0);

  // An early press is answered, not lost in silence.
  function rano() {
    if (Module["calledRun"]) return;
    rec.textContent = prevedi("Program još stiže; pokušajte ponovo za trenutak.");
    rec.hidden = false;
  }
  platno.addEventListener("pointerdown", rano);
  platno.addEventListener("keydown", rano);
  function gotovo() {
    platno.removeEventListener("pointerdown", rano);
    platno.removeEventListener("keydown", rano);
    traka.remove();
    rec.remove();
  }

  var adresa = null;
  var locateFile = Module["locateFile"];
  Module["locateFile"] = function(putanja, folder) {
    var u = locateFile ? locateFile(putanja, folder) : folder + putanja;
    if (/\.wasm$/.test(putanja)) adresa = u;
    return u;
  };
  Module["instantiateWasm"] = function(uvoz, primi) {
    fetch(adresa, {credentials: "same-origin"}).then(function(odgovor) {
      if (!odgovor.ok) throw new Error(adresa + ": HTTP " + odgovor.status);
      // The module's size as the site's build wrote it (the length a server sends is of its
      // compressed body; the stream gives the bytes decoded).
      var ukupno = +"@VELICINA_MODULA@" || +odgovor.headers.get("Content-Length") || 0;
      if (!odgovor.body || !odgovor.body.getReader) return odgovor.arrayBuffer();
      var citac = odgovor.body.getReader(), delovi = [], stiglo = 0;
      return (function dalje() {
        return citac.read().then(function(r) {
          if (r.done) {
            var sve = new Uint8Array(stiglo), i = 0;
            delovi.forEach(function(d) { sve.set(d, i); i += d.length; });
            return sve.buffer;
          }
          delovi.push(r.value);
          stiglo += r.value.length;
          if (ukupno) pokazi(Math.min(stiglo / ukupno, 0.99));
          return dalje();
        });
      })();
    }).then(function(bajti) {
      pokazi(1);
      return WebAssembly.instantiate(bajti, uvoz);
    }).then(function(r) {
      gotovo();
      primi(r.instance, r.module);
    }, function(e) {
      gotovo();
      if (Module["onAbort"]) Module["onAbort"](e);
    });
    return {};  // the exports come with primi
  };
}
