// What the page's gestures hand to the program: ulaz.js measures, the viewer moves.

#include "dodir.h"

#include <emscripten.h>

extern "C" {

// The answer is passed to the page as 1 or 0. C linkage keeps the exported name unmangled, and
// EMSCRIPTEN_KEEPALIVE stops the linker from dropping a function that no C++ code calls.
EMSCRIPTEN_KEEPALIVE int dodirUhvatiStranica(double x, double y) {
    return dodirUhvati(x, y) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE void dodirPomeriRuckuStranica(double x, double y) { dodirPomeriRucku(x, y); }
EMSCRIPTEN_KEEPALIVE void dodirPustiStranica() { dodirPusti(); }
EMSCRIPTEN_KEEPALIVE void dodirPomeriStranica(double x0, double y0, double x1, double y1) {
    dodirPomeri(x0, y0, x1, y1);
}
// The same numbers go on unchanged, in the page's units.
EMSCRIPTEN_KEEPALIVE void dodirZumIOkretStranica(double x, double y, double faktor,
                                                 double stepeni) {
    dodirZumIOkret(x, y, faktor, stepeni);
}
EMSCRIPTEN_KEEPALIVE void tockicStranica(double x, double y, double koraka) {
    tockic(x, y, koraka);
}

}  // extern "C"
