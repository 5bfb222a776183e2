// The key f on a page: the page's own full screen (pokretanje.js), as its button gives it.

#include "pregled.h"

#include <emscripten.h>

EM_JS(void, celiEkranStranice, (), {
    if (Module["celiEkran"]) Module["celiEkran"]();
});

void celiEkranPrikaza() { celiEkranStranice(); }
