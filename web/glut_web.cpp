// Where the page's GLUT should differ from a window's.

#include <emscripten.h>

#include <GL/glut.h>

EM_JS(void, velicinaPlatna, (int sirina, int visina), {
    var v = Module["velicinaPlatna"] ? Module["velicinaPlatna"]() : [ sirina, visina ];
    GLUT.initWindowWidth = v[0];
    GLUT.initWindowHeight = v[1];
    Browser.setCanvasSize(v[0], v[1]);
});

extern "C" {

// The canvas takes the size the page gives it, not the window's 1024 x 700.
void glutInitWindowSize(int sirina, int visina) { velicinaPlatna(sirina, visina); }

// A page draws after an event and is otherwise idle: no frame follows a frame by itself.
void glutIdleFunc(void (*)()) {}

}  // extern "C"
