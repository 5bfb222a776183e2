// What the page's tests ask the frame: where its last frame put its names, handles and numbers.

#include "istrazivac.h"

#include <emscripten.h>

#include <string>

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* rasporedCrtezaStranica() {
    static std::string json;
    json = rasporedCrtezaJson();
    return json.c_str();
}

}  // extern "C"
