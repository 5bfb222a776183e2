// What the page shows beside its canvas: pokretanje.js puts each where it belongs.

#include "okruzenje.h"

#include <emscripten.h>

#include <string>

// The reports below pass through here as a kind and its text. A page without Module.javi drops
// them silently. UTF8ToString copies during the call, so a temporary's c_str() is enough.
EM_JS(void, javiStranici, (const char* sta, const char* tekst), {
    if (Module["javi"]) Module["javi"](UTF8ToString(sta), UTF8ToString(tekst));
});

void javiOpis(const std::string& opis) { javiStranici("opis", opis.c_str()); }

void javiPolozaj(const std::string& argumenti, bool naPocetku) {
    javiStranici(naPocetku ? "pocetak" : "polozaj", argumenti.c_str());
}

void javiIzbor(int rucka, const std::string& ime) {
    // The number ends at the first semicolon, so the name may hold others: 3 and "A;B" give
    // "3;A;B".
    javiStranici("izbor", (std::to_string(rucka) + ";" + ime).c_str());
}

void javiMogucnosti(bool krece, const std::string& tasteri) {
    // The semicolon stays even when krece is false, so the keys follow the first one: "krece;rs"
    // or ";rs".
    javiStranici("mogucnosti", ((krece ? "krece;" : ";") + tasteri).c_str());
}

void javiAnimaciju(bool krece) { javiStranici("animacija", krece ? "1" : "0"); }
void javiDugmad(const std::string& stanja) { javiStranici("dugmad", stanja.c_str()); }
void javiOpisCrteza(const std::string& opis) { javiStranici("crtez", opis.c_str()); }

// The page says what was wrong and goes on from the start positions.
void odbijArgumente(const std::string& poruka) { javiStranici("greska", poruka.c_str()); }

// An unset value counts as 1, since undefined == false does not hold in JavaScript.
EM_JS(int, brojeviNaPlatnu, (), { return Module["brojeviUCrtezu"] == false ? 0 : 1; });
bool brojeviUCrtezu() { return brojeviNaPlatnu() != 0; }

bool naStranici() { return true; }

void ispisiNaredbu(const std::string&) {}

// The first argument is ignored here; the page receives the JSON alone.
void javiRezultat(const std::string&, const std::string& json) {
    javiStranici("rezultat", json.c_str());
}
