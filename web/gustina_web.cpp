// What the page has measured: its canvas's buffer pixels to one CSS pixel, and to one pixel of
// a letter (pokretanje.js sets both before each size it gives the canvas).

#include "gustina.h"

#include <emscripten.h>

EM_JS(double, gustinaStranice, (), { return Module["gustina"] || 1; });
EM_JS(int, razmeraSlovaStranice, (), { return Module["razmeraSlova"] || 1; });

double gustinaPiksela() { return gustinaStranice(); }
int razmeraSlova() { return razmeraSlovaStranice(); }
