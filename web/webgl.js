// The page's way to WebGL: a frame's vertices in one buffer, one draw a run of points, segments
// or triangles, through one program that takes each vertex as it stands in clip space.
mergeInto(LibraryManager.library, {
  $CrtacWebGL: {
    bafer: null,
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

  webglObrisi__deps: ['$GL'],
  webglObrisi: function(r, zelena, b, a, maska) {
    GLctx.clearColor(r, zelena, b, a);
    GLctx.clear(maska);
  },

  webglPogled__deps: ['$GL'],
  webglPogled: function(x, y, sirina, visina) {
    GLctx.viewport(x, y, sirina, visina);
  }
});
