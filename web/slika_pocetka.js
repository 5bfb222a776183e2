// The start picture of this page for this screen, where the site's build made one (it writes
// the list, slikePocetka, before this script): drawn into the canvas while the module is on its
// way (pokretanje.js), fetched from the first moment, before the style sheet and the page's own
// scripts and ahead of them, where the window is one it was made for (an inline script after a
// style sheet would wait for it).
// Only a page at its start has one: a link's own positions, view or projector do not.
(function() {
  "use strict";
  var slike = window.slikePocetka || [];
  var naPocetku = location.search.slice(1).split("&").every(function(d) {
    return !d || /^(jezik|JEZIK|ugradi|roditelj|platno)=/.test(d);
  });
  function ista(a, b) {
    for (var i = 0; i < a.length; ++i) if (Math.abs(a[i] - b[i]) > 1e-3) return false;
    return true;
  }
  // The picture drawn on a canvas of this CSS size and buffer, in the page's language.
  function slikaPocetka(css, bafer) {
    if (!naPocetku) return null;
    for (var i = 0; i < slike.length; ++i) {
      var s = slike[i];
      if (s.jezik === window.jezikStrane && ista(s.css, css) && ista(s.bafer, bafer)) return s;
    }
    return null;
  }
  // The picture into the canvas's WebGL context, texel for pixel: the canvas then comes to the
  // screen as the program's first frame will, at any density. On a context the program has not
  // touched yet, left as a new one is.
  function naslikajPocetak(gl, slika) {
    function senka(vrsta, izvor) {
      var s = gl.createShader(vrsta);
      gl.shaderSource(s, izvor);
      gl.compileShader(s);
      return s;
    }
    var temena = senka(gl.VERTEX_SHADER, "attribute vec2 p; varying vec2 t;" +
                       "void main() { t = p * 0.5 + 0.5; gl_Position = vec4(p, 0.0, 1.0); }");
    var boje = senka(gl.FRAGMENT_SHADER, "#ifdef GL_FRAGMENT_PRECISION_HIGH\nprecision highp float;\n" +
                     "#else\nprecision mediump float;\n#endif\nuniform sampler2D s; varying vec2 t;" +
                     "void main() { gl_FragColor = texture2D(s, t); }");
    var program = gl.createProgram();
    gl.attachShader(program, temena);
    gl.attachShader(program, boje);
    gl.linkProgram(program);
    var pogled = gl.getParameter(gl.VIEWPORT);
    var bafer = gl.createBuffer();
    gl.bindBuffer(gl.ARRAY_BUFFER, bafer);
    gl.bufferData(gl.ARRAY_BUFFER, new Float32Array([-1, -1, 1, -1, -1, 1, 1, 1]), gl.STATIC_DRAW);
    var p = gl.getAttribLocation(program, "p");
    gl.enableVertexAttribArray(p);
    gl.vertexAttribPointer(p, 2, gl.FLOAT, false, 0, 0);
    var tekstura = gl.createTexture();
    gl.bindTexture(gl.TEXTURE_2D, tekstura);
    gl.pixelStorei(gl.UNPACK_FLIP_Y_WEBGL, true);
    gl.pixelStorei(gl.UNPACK_COLORSPACE_CONVERSION_WEBGL, gl.NONE);
    gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, slika);
    [gl.TEXTURE_MIN_FILTER, gl.TEXTURE_MAG_FILTER].forEach(function(f) {
      gl.texParameteri(gl.TEXTURE_2D, f, gl.NEAREST);
    });
    [gl.TEXTURE_WRAP_S, gl.TEXTURE_WRAP_T].forEach(function(f) {
      gl.texParameteri(gl.TEXTURE_2D, f, gl.CLAMP_TO_EDGE);
    });
    gl.viewport(0, 0, gl.drawingBufferWidth, gl.drawingBufferHeight);
    gl.useProgram(program);
    gl.uniform1i(gl.getUniformLocation(program, "s"), 0);
    gl.drawArrays(gl.TRIANGLE_STRIP, 0, 4);
    // Every state as it was.
    gl.pixelStorei(gl.UNPACK_FLIP_Y_WEBGL, false);
    gl.pixelStorei(gl.UNPACK_COLORSPACE_CONVERSION_WEBGL, gl.BROWSER_DEFAULT_WEBGL);
    gl.bindTexture(gl.TEXTURE_2D, null);
    gl.deleteTexture(tekstura);
    gl.disableVertexAttribArray(p);
    gl.bindBuffer(gl.ARRAY_BUFFER, null);
    gl.deleteBuffer(bafer);
    gl.useProgram(null);
    gl.deleteProgram(program);
    gl.deleteShader(temena);
    gl.deleteShader(boje);
    gl.viewport(pogled[0], pogled[1], pogled[2], pogled[3]);
  }
  // The picture for the canvas as it is laid out now, once it has come, while jos() says the
  // program has not drawn yet and the canvas kept its size; kontekst() gives its context.
  window.pokaziPocetak = function(platno, kontekst, jos) {
    var mesto = platno.getBoundingClientRect(), bafer = [platno.width, platno.height];
    var s = slikaPocetka([mesto.width, mesto.height], bafer);
    if (!s) return;
    var slika = new Image();
    slika.src = s.slika;
    slika.decode().then(function() {
      if (!jos() || platno.width !== bafer[0] || platno.height !== bafer[1]) return;
      naslikajPocetak(kontekst(), slika);
      platno.classList.add("nacrtano");
    }, function() { /* the canvas's colour, then */ });
  };
  if (!naPocetku) return;
  // Fetched before the page's scripts have come (jezik.js says the language later, by the same
  // rule): the address's language, else the one chosen before, else Serbian.
  var jezici = slike.map(function(s) { return s.jezik; });
  var jezik = null;
  location.search.slice(1).split("&").forEach(function(d) {
    var m = /^(jezik|JEZIK)=(.*)$/.exec(d);
    if (m) jezik = m[2];
  });
  if (jezici.indexOf(jezik) < 0) {
    try { jezik = localStorage.getItem("jezik"); } catch (e) { jezik = null; }
    if (jezici.indexOf(jezik) < 0) jezik = "sr";
  }
  for (var i = 0; i < slike.length; ++i) {
    var s = slike[i];
    if (s.jezik === jezik && ista(s.prozor, [innerWidth, innerHeight, devicePixelRatio || 1])) {
      var l = document.createElement("link");
      l.rel = "preload";
      l.as = "image";
      l.setAttribute("fetchpriority", "high");
      l.href = s.slika;
      document.head.appendChild(l);
      return;
    }
  }
})();
