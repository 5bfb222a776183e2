// The picture of inverzija_slike from the device: a file chosen or dropped on the canvas, or the
// camera live (the front one on a phone). Its pixels go to the program through the module's
// memory; nothing of it leaves the page, and a link keeps no trace of it.
(function() {
  var Module = window.Module;
  var kontrole = document.getElementById("kontrole");
  var platno = document.getElementById("platno");
  var poruka = document.getElementById("poruka");
  // A photo is made smaller to this many pixels on its longer side: what the screen shows of it.
  var NAJVISE = 2048;
  var radna = document.createElement("canvas");
  var crtac = radna.getContext("2d", {willReadFrequently: true});

  function napomeni(t) {
    poruka.textContent = t;
    poruka.hidden = false;
  }

  // What is drawn from izvor at its size, handed over; false before the program runs.
  function predaj(izvor, sirina, visina) {
    if (!Module["calledRun"] || !sirina || !visina) return false;
    radna.width = sirina;
    radna.height = visina;
    crtac.drawImage(izvor, 0, 0, sirina, visina);
    var p = crtac.getImageData(0, 0, sirina, visina).data;
    var mesto = Module["_mestoZaSlikuStranica"](sirina, visina);
    if (!mesto) return false;
    Module["HEAPU8"].set(p, mesto);
    return Module["_predajSlikuStranica"]() === 1;
  }

  function izDatoteke(f) {
    if (!f) return;
    zaustaviKameru();
    createImageBitmap(f).then(function(b) {
      var k = Math.min(1, NAJVISE / Math.max(b.width, b.height));
      var w = Math.max(1, Math.round(b.width * k)), h = Math.max(1, Math.round(b.height * k));
      if (!predaj(b, w, h)) throw new Error("");
      if (k < 1)
        napomeni(oblikuj(prevedi("Slika %s x %s je smanjena na %s x %s piksela."),
                         [b.width, b.height, w, h]));
      b.close();
    }).catch(function() {
      napomeni(oblikuj(prevedi("%s nije slika koju pregledač ume da pročita."), [f.name]));
    });
  }

  var izbor = document.createElement("input");
  izbor.type = "file";
  izbor.accept = "image/*";
  izbor.id = "slikaSaUredjaja";
  izbor.hidden = true;
  izbor.setAttribute("aria-label", prevedi("Slika sa uređaja"));
  izbor.addEventListener("change", function() { izDatoteke(izbor.files[0]); izbor.value = ""; });
  var dugmeSlike = document.createElement("button");
  dugmeSlike.type = "button";
  dugmeSlike.textContent = prevedi("Slika sa uređaja");
  dugmeSlike.title = prevedi("Slika sa uređaja; ostaje na uređaju");
  dugmeSlike.addEventListener("click", function() { izbor.click(); });
  kontrole.appendChild(dugmeSlike);
  kontrole.appendChild(izbor);

  platno.addEventListener("dragover", function(e) { e.preventDefault(); });
  platno.addEventListener("drop", function(e) {
    e.preventDefault();
    izDatoteke(e.dataTransfer.files[0]);
  });

  // The camera: a frame handed over whenever the video has a new one.
  var video = null, tok = null;
  var dugmeKamere = document.createElement("button");
  dugmeKamere.type = "button";
  dugmeKamere.id = "kamera";
  dugmeKamere.textContent = prevedi("Kamera");
  dugmeKamere.setAttribute("aria-pressed", "false");
  dugmeKamere.hidden = !(navigator.mediaDevices && navigator.mediaDevices.getUserMedia);
  kontrole.appendChild(dugmeKamere);

  function zaustaviKameru() {
    if (tok) tok.getTracks().forEach(function(t) { t.stop(); });
    if (video) video.remove();
    tok = null;
    video = null;
    dugmeKamere.setAttribute("aria-pressed", "false");
  }
  // Each frame of the browser's, the video's newest frame where it has a new one (a video that
  // is not on the page is not always told of its frames).
  function sledeciKadar(v, zadnje) {
    requestAnimationFrame(function() {
      if (video !== v) return;
      if (v.readyState >= 2 && v.currentTime !== zadnje) {
        zadnje = v.currentTime;
        predaj(v, v.videoWidth, v.videoHeight);
      }
      sledeciKadar(v, zadnje);
    });
  }
  dugmeKamere.addEventListener("click", function() {
    if (tok) return zaustaviKameru();
    navigator.mediaDevices.getUserMedia({video: {facingMode: "user", width: 640, height: 480}})
        .then(function(t) {
          tok = t;
          var v = video = document.createElement("video");
          v.muted = true;
          v.playsInline = true;
          v.srcObject = t;
          v.hidden = true;
          document.body.appendChild(v);
          dugmeKamere.setAttribute("aria-pressed", "true");
          return v.play().then(function() { sledeciKadar(v, -1); });
        }).catch(function() {
          zaustaviKameru();
          napomeni(prevedi("Kamera nije dostupna."));
        });
  });
})();
