// The page's input, put in place before the program's glutInit registers the toolchain's. The
// mouse stays GLUT's, mended; fingers and the wheel are measured here and handed to the
// program's own navigation (dodir.h); keys reach the program only while its canvas has focus.

// The toolchain's GLUT hands the motion callbacks the cursor's position before the move, so
// every drag would lag one event and lose its last step: hand over the position after it.
GLUT.onMousemove = function(event) {
  var staroX = Browser.mouseX;
  var staroY = Browser.mouseY;
  Browser.calculateMouseEvent(event);
  var x = Browser.mouseX;
  var y = Browser.mouseY;
  if (x == staroX && y == staroY) return;
  if (GLUT.buttons == 0 && event.target == Module["canvas"] && GLUT.passiveMotionFunc) {
    GLUT.saveModifiers(event);
    getWasmTableEntry(GLUT.passiveMotionFunc)(x, y);
  } else if (GLUT.buttons != 0 && GLUT.motionFunc) {
    event.preventDefault();
    GLUT.saveModifiers(event);
    getWasmTableEntry(GLUT.motionFunc)(x, y);
  }
};

// Fingers are the page's, below; the wheel zooms, below.
GLUT.touchHandler = function() {};
GLUT.onMouseWheel = function() {};

// Keys while the canvas has focus, and Tab only while it selects a handle: after the last one
// it goes on to the next element of the page, as Tab does.
function taster(gore) {
  return function(event) {
    if (document.activeElement !== Module["canvas"]) return;
    var funkcija = gore ? GLUT.keyboardUpFunc : GLUT.keyboardFunc;
    var specijalna = gore ? GLUT.specialUpFunc : GLUT.specialFunc;
    var kod = GLUT.getSpecialKey(event["keyCode"]);
    if (kod !== null) {
      if (!specijalna) return;
      event.preventDefault();
      GLUT.saveModifiers(event);
      getWasmTableEntry(specijalna)(kod, Browser.mouseX, Browser.mouseY);
      return;
    }
    kod = GLUT.getASCIIKey(event);
    if (kod === null || !funkcija) return;
    GLUT.saveModifiers(event);
    Module["izbor"] = -1;
    getWasmTableEntry(funkcija)(kod, Browser.mouseX, Browser.mouseY);
    if (kod !== 9 || Module["izbor"] >= 0) event.preventDefault();
  };
}
GLUT.onKeydown = taster(false);
GLUT.onKeyup = taster(true);

// All that the screen shows, as the program's arguments give it back (its address and link).
Module["stanjeEkrana"] = function() { return UTF8ToString(_stanjeEkranaStranica()); };
// A frame drawn anew, as the page's own sizes change (the projector's).
Module["nacrtaj"] = function() { _glutPostRedisplay(); };
// The picture for paper (what the key s saves), for the page's print.
Module["svgEkrana"] = function() { return UTF8ToString(_svgEkranaStranica()); };

// A key as the page's buttons press it: the program's own keyboard callback, wherever the focus
// is.
Module["pritisni"] = function(kod) {
  if (!GLUT.keyboardFunc) return;
  GLUT.modifiers = 0;
  getWasmTableEntry(GLUT.keyboardFunc)(kod, Browser.mouseX, Browser.mouseY);
};

(function() {
  var platno = Module["canvas"];

  // Where an event lies in the canvas's pixels, from its top left, to the fraction of a pixel,
  // counted as the toolchain counts GLUT's whole pixels.
  function uPlatnu(e) {
    var r = platno.getBoundingClientRect();
    var skrolX = window.scrollX, skrolY = window.scrollY;
    return [(e.pageX - (skrolX + r.left)) * (platno.width / r.width),
            (e.pageY - (skrolY + r.top)) * (platno.height / r.height)];
  }

  // The mouse's exact position, for the grab, before GLUT sees the event in whole pixels.
  function zapamti(e) {
    if (e.pointerType === "mouse") Module["tacanMis"] = uPlatnu(e);
  }
  ["pointerdown", "pointermove", "pointerup"].forEach(function(t) {
    window.addEventListener(t, zapamti, true);
  });
  // A press on the canvas gives it the keys, whatever cancels the press's own default (GLUT
  // does, for the mouse), and without scrolling the page to it.
  platno.addEventListener("pointerdown", function() {
    if (document.activeElement !== platno) platno.focus({preventScroll: true});
  });

  var prsti = new Map();  // the fingers on the canvas, by pointer, where each was last
  var drziRucku = false;

  function dva() {
    var p = Array.from(prsti.values());
    return [p[0], p[1]];
  }
  function sredina(a, b) { return [(a[0] + b[0]) / 2, (a[1] + b[1]) / 2]; }
  function razmak(a, b) { return Math.hypot(b[0] - a[0], b[1] - a[1]); }
  function ugao(a, b) { return Math.atan2(b[1] - a[1], b[0] - a[0]) * 180 / Math.PI; }

  platno.addEventListener("pointerdown", function(e) {
    if (e.pointerType === "mouse") return;
    e.preventDefault();
    try { platno.setPointerCapture(e.pointerId); } catch (x) { /* gone already */ }
    var t = uPlatnu(e);
    prsti.set(e.pointerId, t);
    if (prsti.size === 1) {
      drziRucku = _dodirUhvatiStranica(t[0], t[1]) !== 0;
    } else if (drziRucku) {
      // A second finger: the gesture becomes the picture's.
      _dodirPustiStranica();
      drziRucku = false;
    }
  }, {passive: false});

  platno.addEventListener("pointermove", function(e) {
    if (!prsti.has(e.pointerId)) return;
    e.preventDefault();
    var t = uPlatnu(e);
    if (prsti.size === 1) {
      var bio = prsti.get(e.pointerId);
      prsti.set(e.pointerId, t);
      if (drziRucku) _dodirPomeriRuckuStranica(t[0], t[1]);
      else _dodirPomeriStranica(bio[0], bio[1], t[0], t[1]);
      return;
    }
    var pre = dva();
    prsti.set(e.pointerId, t);
    var posle = dva();
    if (pre[0] === posle[0] && pre[1] === posle[1]) return;  // a third finger
    var s0 = sredina(pre[0], pre[1]), s1 = sredina(posle[0], posle[1]);
    _dodirPomeriStranica(s0[0], s0[1], s1[0], s1[1]);
    var okret = ugao(posle[0], posle[1]) - ugao(pre[0], pre[1]);
    if (okret > 180) okret -= 360;
    if (okret < -180) okret += 360;
    var faktor = razmak(posle[0], posle[1]) / razmak(pre[0], pre[1]);
    if (isFinite(faktor) && faktor > 0) _dodirZumIOkretStranica(s1[0], s1[1], faktor, okret);
  }, {passive: false});

  function podigni(e) {
    if (!prsti.has(e.pointerId)) return;
    e.preventDefault();
    if (prsti.size === 1 && drziRucku) {
      // The last move before the lift, so that the handle ends under the finger.
      var t = uPlatnu(e);
      _dodirPomeriRuckuStranica(t[0], t[1]);
      _dodirPustiStranica();
      drziRucku = false;
    }
    prsti.delete(e.pointerId);
  }
  platno.addEventListener("pointerup", podigni, {passive: false});
  platno.addEventListener("pointercancel", podigni, {passive: false});
  // A finger whose capture is lost without an up (the browser took the gesture) is gone too.
  platno.addEventListener("lostpointercapture", podigni);

  // A wheel step (or a touchpad's scroll or pinch, which arrive as wheel events) zooms about the
  // pointer, a mouse's notch by FAKTOR_TOCKICA, and never scrolls the page.
  // A touchpad's pinch arrives as the wheel with Ctrl and small deltas: it zooms by
  // exp(-deltaY / 100), so that the picture follows the fingers as the browser's own zoom would.
  platno.addEventListener("wheel", function(e) {
    e.preventDefault();
    var t = uPlatnu(e);
    var d = e.deltaY * (e.deltaMode === 1 ? 33 : e.deltaMode === 2 ? 700 : 1);
    if (e.ctrlKey) {
      if (d !== 0) _dodirZumIOkretStranica(t[0], t[1], Math.exp(-d / 100), 0);
      return;
    }
    d = Math.max(-100, Math.min(100, d));
    if (d !== 0) _tockicStranica(t[0], t[1], -d / 100);
  }, {passive: false});

  // A new size for the canvas (a phone turned, a window resized): the program's reshape shows
  // the start view at that size, as a resized window does.
  window.addEventListener("resize", function() {
    if (!Module["velicinaPlatna"] || !GLUT.reshapeFunc) return;
    var v = Module["velicinaPlatna"]();
    if (v[0] === platno.width && v[1] === platno.height) return;
    Browser.setCanvasSize(v[0], v[1]);
    _glutPostRedisplay();
    if (Module["posleUnosa"]) Module["posleUnosa"]();
  });
})();
