// Starts a program on its page: its standard output goes to the text above the canvas, and
// where it cannot run (opened as a file, no WebGL) a sentence on the page says why.
function pokreni(ime) {
  var izlaz = document.getElementById("izlaz");
  var platno = document.getElementById("platno");
  var poruka = document.getElementById("poruka");

  function reci(tekst) {
    poruka.textContent = tekst;
    poruka.hidden = false;
    platno.hidden = true;
  }

  if (location.protocol === "file:") {
    reci("Ova stranica mora da se otvori preko veb servera (na primer ./run.sh --web), " +
         "a ne kao datoteka: pregledac ne ucitava program sa diska.");
    return;
  }
  var proba = document.createElement("canvas");
  if (!window.WebGLRenderingContext || !proba.getContext("webgl")) {
    reci("Ovaj pregledac ne podrzava WebGL, pa ne moze da prikaze crtez.");
    return;
  }

  // A right drag rotates; the browser's own menu would get in its way.
  platno.addEventListener("contextmenu", function(e) { e.preventDefault(); });

  window.Module = {
    canvas: platno,
    print: function(red) { izlaz.textContent += red + "\n"; },
    printErr: function(red) {
      // The GL emulation announces itself at start-up; that is the toolchain's, not an error.
      if (red.indexOf("WARNING: using emscripten GL ") === 0) console.info(red);
      else console.error(red);
    },
    onAbort: function() { reci("Program je prekinut; osvezite stranicu."); }
  };
  var skripta = document.createElement("script");
  skripta.src = ime + ".js";
  document.body.appendChild(skripta);
}
