// What the page asks of the program for its address and its link: all that the screen shows,
// as the arguments that give it back; and for its print, the picture as SVG.

#include "istrazivac.h"
#include "slika_istrazivaca.h"

#include <emscripten.h>

#include <string>

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* stanjeEkranaStranica() {
    static std::string stanje;
    stanje = stanjeEkrana();
    return stanje.c_str();
}

// The picture for paper, as the key s would save it: what the page prints.
EMSCRIPTEN_KEEPALIVE const char* svgEkranaStranica() {
    static std::string svg;
    svg = svgEkrana();
    return svg.c_str();
}

}  // extern "C"
