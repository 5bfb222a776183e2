// What the page shows beside its canvas: pokretanje.js puts these where they belong.

#include "okruzenje.h"

#include <emscripten.h>

EM_JS(void, javiStranici, (const char* sta, const char* tekst), {
    if (Module["javi"]) Module["javi"](UTF8ToString(sta), UTF8ToString(tekst));
});

void javiOpis(const std::string& opis) { javiStranici("opis", opis.c_str()); }
void javiPolozaj(const std::string& argumenti) { javiStranici("polozaj", argumenti.c_str()); }
// The page says what was wrong and goes on from the start positions.
void odbijArgumente(const std::string& poruka) { javiStranici("greska", poruka.c_str()); }
