// The toolchain's GLUT hands the motion callback the cursor's position before the move, so
// every drag lags one event and loses its last step. This handler, put in place before the
// program's glutInit registers it, hands over the position after the move, as freeglut does.
GLUT.onMousemove = function(event) {
  var staroX = Browser.mouseX;
  var staroY = Browser.mouseY;
  Browser.calculateMouseEvent(event);
  var x = Browser.mouseX;
  var y = Browser.mouseY;
  if (x == staroX && y == staroY) return;
  if (GLUT.buttons != 0 && GLUT.motionFunc) {
    event.preventDefault();
    GLUT.saveModifiers(event);
    getWasmTableEntry(GLUT.motionFunc)(x, y);
  }
};
