// What the page asks of the program for its address and its link: all that the screen shows,
// as the arguments that give it back.

#include "istrazivac.h"

#include <emscripten.h>

#include <string>

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* stanjeEkranaStranica() {
    static std::string stanje;
    stanje = stanjeEkrana();
    return stanje.c_str();
}

}  // extern "C"
