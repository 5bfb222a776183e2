// The page's way to WebGL: a frame's vertices in one buffer, one draw a run of points, segments
// or triangles, through one program that takes each vertex as it stands in clip space.
mergeInto(LibraryManager.library, {
  $CrtacWebGL: {
    bafer: null,
    pogled: [0, 0, 0, 0],
    pripremi: function(g) {
      function senka(vrsta, kod) {
        var s = g.createShader(vrsta);
        g.shaderSource(s, kod);
        g.compileShader(s);
        return s;
      }
      var p = g.createProgram();
      g.attachShader(p, senka(0x8B31 /* VERTEX_SHADER */,
          "attribute vec4 p;attribute vec4 b;attribute float v;varying vec4 c;" +
          "void main(){gl_Position=p;gl_PointSize=v;c=b;}"));
      g.attachShader(p, senka(0x8B30 /* FRAGMENT_SHADER */,
          "precision mediump float;varying vec4 c;void main(){gl_FragColor=c;}"));
      g.bindAttribLocation(p, 0, "p");
      g.bindAttribLocation(p, 1, "b");
      g.bindAttribLocation(p, 2, "v");
      g.linkProgram(p);
      g.useProgram(p);
      CrtacWebGL.program = p;
      CrtacWebGL.bafer = g.createBuffer();
      g.bindBuffer(0x8892 /* ARRAY_BUFFER */, CrtacWebGL.bafer);
      // 24 bytes a vertex: four floats, four bytes of colour, the point's size.
      g.vertexAttribPointer(0, 4, 0x1406 /* FLOAT */, false, 24, 0);
      g.vertexAttribPointer(1, 4, 0x1401 /* UNSIGNED_BYTE */, true, 24, 16);
      g.vertexAttribPointer(2, 1, 0x1406 /* FLOAT */, false, 24, 20);
      for (var i = 0; i < 3; ++i) g.enableVertexAttribArray(i);
    }
  },

  webglNacrtaj__deps: ['$GL', '$CrtacWebGL'],
  webglNacrtaj: function(temena, bajtova, potezi, brojPoteza) {
    var g = GLctx;
    if (!CrtacWebGL.bafer) CrtacWebGL.pripremi(g);
    g.bufferData(0x8892 /* ARRAY_BUFFER */, HEAPU8.subarray(temena, temena + bajtova),
                 0x88E0 /* STREAM_DRAW */);
    for (var i = 0, p = potezi >> 2; i < brojPoteza; ++i, p += 3)
      g.drawArrays(HEAP32[p], HEAP32[p + 1], HEAP32[p + 2]);
  },

  // Pixels from the bottom left, through a texture drawn over their rectangle of the viewport
  // by a program of their own; then the frame's program as it was.
  webglPiksli__deps: ['$GL', '$CrtacWebGL'],
  webglPiksli: function(x, y, sirina, visina, piksli, mesa) {
    var g = GLctx, c = CrtacWebGL;
    if (!c.bafer) c.pripremi(g);
    if (!c.tekstura) {
      var p = g.createProgram();
      function senka(vrsta, kod) {
        var s = g.createShader(vrsta);
        g.shaderSource(s, kod);
        g.compileShader(s);
        g.attachShader(p, s);
      }
      senka(0x8B31, "attribute vec2 p;varying vec2 t;" +
          "void main(){gl_Position=vec4(p,0.,1.);t=(p+1.)/2.;}");
      senka(0x8B30, "precision mediump float;uniform sampler2D s;varying vec2 t;" +
          "void main(){gl_FragColor=texture2D(s,t);}");
      g.bindAttribLocation(p, 0, "p");
      g.linkProgram(p);
      c.programPiksela = p;
      c.baferPiksela = g.createBuffer();
      c.tekstura = g.createTexture();
      g.bindTexture(0x0DE1 /* TEXTURE_2D */, c.tekstura);
      // NEAREST both ways, CLAMP_TO_EDGE both ways: a texture of any size, pixel for pixel.
      var parametri = [0x2801, 0x2600, 0x2800, 0x2600, 0x2802, 0x812F, 0x2803, 0x812F];
      for (var i = 0; i < 8; i += 2) g.texParameteri(0x0DE1, parametri[i], parametri[i + 1]);
    }
    var v = c.pogled;
    g.viewport(x, y, sirina, visina);
    g.useProgram(c.programPiksela);
    g.bindTexture(0x0DE1, c.tekstura);
    g.pixelStorei(0x0CF5 /* UNPACK_ALIGNMENT */, 1);
    g.texImage2D(0x0DE1, 0, 0x1908 /* RGBA */, sirina, visina, 0, 0x1908, 0x1401,
                 HEAPU8.subarray(piksli, piksli + sirina * visina * 4));
    g.bindBuffer(0x8892, c.baferPiksela);
    g.bufferData(0x8892, new Float32Array([-1, -1, 1, -1, -1, 1, 1, 1]), 0x88E0);
    g.disableVertexAttribArray(1);
    g.disableVertexAttribArray(2);
    g.vertexAttribPointer(0, 2, 0x1406, false, 8, 0);
    if (mesa) {
      g.enable(0x0BE2 /* BLEND */);
      g.blendFunc(0x0302 /* SRC_ALPHA */, 0x0303 /* ONE_MINUS_SRC_ALPHA */);
    }
    g.drawArrays(0x0005 /* TRIANGLE_STRIP */, 0, 4);
    g.disable(0x0BE2);
    // The frame's program, its buffer and its vertices' layout back.
    g.viewport(v[0], v[1], v[2], v[3]);
    g.useProgram(c.program);
    g.bindBuffer(0x8892, c.bafer);
    g.vertexAttribPointer(0, 4, 0x1406, false, 24, 0);
    g.vertexAttribPointer(1, 4, 0x1401, true, 24, 16);
    g.vertexAttribPointer(2, 1, 0x1406, false, 24, 20);
    g.enableVertexAttribArray(1);
    g.enableVertexAttribArray(2);
  },

  webglObrisi__deps: ['$GL'],
  webglObrisi: function(r, zelena, b, a, maska) {
    GLctx.clearColor(r, zelena, b, a);
    GLctx.clear(maska);
  },

  webglPogled__deps: ['$GL', '$CrtacWebGL'],
  webglPogled: function(x, y, sirina, visina) {
    CrtacWebGL.pogled = [x, y, sirina, visina];
    GLctx.viewport(x, y, sirina, visina);
  }
});
