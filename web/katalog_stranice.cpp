// The catalogue of the page's language: the page fetched it and left it in Module.katalog,
// naming its language in Module.jezikKataloga (pokretanje.js); copied in when the program
// chooses that language. The module's own table names the languages without their data.

#include "katalozi.h"

#include <emscripten.h>

#include <string>
#include <vector>

// In operators C++ has too: clang-format would take JavaScript's === apart.
EM_JS(int, velicinaPredatogKataloga, (const char* kod), {
    var k = Module["katalog"];
    if (!k || Module["jezikKataloga"] != UTF8ToString(kod)) return -1;
    return k.length;
});

EM_JS(void, kopirajPredatKatalog, (unsigned char* kuda), { HEAPU8.set(Module["katalog"], kuda); });

const unsigned char* predatKatalog(const char* kod, std::size_t* velicina) {
    // Copied once: the chosen catalogue reads from here for as long as the program runs.
    static std::vector<unsigned char> podaci;
    static std::string jezik;
    if (jezik != kod) {
        const int n = velicinaPredatogKataloga(kod);
        if (n <= 0) return nullptr;
        podaci.resize(static_cast<std::size_t>(n));
        kopirajPredatKatalog(podaci.data());
        jezik = kod;
    }
    *velicina = podaci.size();
    return podaci.data();
}
