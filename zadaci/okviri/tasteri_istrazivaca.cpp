/*
 * Matches a pressed key to an entry of the program's tasteri and builds the texts that tell of the
 * keys: the button list, the buttons' states and the help. Lookup and texts walk the same tables
 * in order, so an entry's place decides which match wins and where its line stands. Nothing is
 * kept between calls: each text is built anew from the program it is given.
 */
#include "tasteri_istrazivaca.h"

#include "jezik.h"
#include "naredba_ekrana.h"

#include <GL/freeglut.h>

#include <cctype>

const TasterOkvira TASTERI_OKVIRA[] = {
    {'\t', 0, RadnjaOkvira::IZBOR,
     zaPrevod("Tab: sledeca rucka (Shift+Tab: prethodna), posle poslednje nijedna")},
    {27, 0, RadnjaOkvira::BEZ_IZBORA, zaPrevod("Esc: nijedna rucka izabrana")},
    {'s', 0, RadnjaOkvira::SVG, zaPrevod("s: slika kao SVG, u PROGRAM.svg u folderu pokretanja")},
    {TASTER_NAREDBE, 0, RadnjaOkvira::NAREDBA,
     zaPrevod("v: ispisuje naredbu koja ponovo otvara ovaj ekran")},
    {' ', 0, RadnjaOkvira::KRETANJE,
     zaPrevod("razmaknica: pokrece i zaustavlja crtez koji se krece")},
    {0, GLUT_KEY_LEFT, RadnjaOkvira::STRELICE,
     zaPrevod("strelice: izabrana rucka korak od 0.1 (sa Shift od 1)")},
    {0, 0, RadnjaOkvira::SVOJI, ""},
    {'r', GLUT_KEY_HOME, RadnjaOkvira::POCETNI_POGLED, zaPrevod("r ili Home: pocetni pogled")},
    {'f', 0, RadnjaOkvira::CEO_EKRAN, zaPrevod("f: ceo ekran i nazad, za projektor")},
};
// The header declares the table without its length, so sizeof can count the rows only here, after
// the definition.
const std::size_t BROJ_TASTERA_OKVIRA = sizeof TASTERI_OKVIRA / sizeof TASTERI_OKVIRA[0];

namespace {

// How a key is named in the help: the character, or the special key's name.
std::string imeTastera(const TasterPrograma& t) {
    std::string s;
    if (t.znak == '\r')
        s = "Enter";
    else if (t.znak == ' ')
        s = prevedi("razmaknica");
    else if (t.znak != 0)
        s = std::string(1, static_cast<char>(t.znak));
    // A key may have both a character and a special key: 'n' with the right arrow gives both names
    // joined, one with Home alone just "Home".
    const char* specijalni = t.specijalni == GLUT_KEY_RIGHT  ? prevedi("strelica desno")
                             : t.specijalni == GLUT_KEY_LEFT ? prevedi("strelica levo")
                             : t.specijalni == GLUT_KEY_HOME ? "Home"
                                                             : nullptr;
    if (specijalni == nullptr) return s;
    return s.empty() ? specijalni : oblikuj(prevedi("%s ili %s"), {s, specijalni});
}

}  // namespace

int tasterPrograma(const Istrazivac& program, unsigned char znak, int specijalni) {
    // Only the pressed character is lowered, so a letter in tasteri must be lower case to be
    // found: 'N' arrives, 'n' is compared.
    const auto malo = static_cast<unsigned char>(std::tolower(znak));
    for (std::size_t i = 0; i < program.tasteri.size(); ++i) {
        const TasterPrograma& t = program.tasteri[i];
        // A special key, when given, decides alone and znak is ignored. The test for 0 keeps an
        // entry without a character from matching a press that has none.
        if (specijalni != 0 ? t.specijalni == specijalni : t.znak != 0 && t.znak == malo)
            return static_cast<int>(i);
    }
    return -1;
}

std::string dugmadPrograma(const Istrazivac& program) {
    std::string s;
    for (const TasterPrograma& t : program.tasteri)
        if (!t.dugme.empty() && t.znak != 0)
            s += (s.empty() ? "" : "|") + std::string(1, static_cast<char>(t.znak)) + ":" + t.dugme;
    return s;
}

std::string stanjeDugmadi(const Istrazivac& program) {
    std::string s;
    for (const TasterPrograma& t : program.tasteri) {
        // The same filter as in dugmadPrograma, so both strings name the same keys in the same
        // order.
        if (t.dugme.empty() || t.znak == 0) continue;
        std::string stanje;
        if (t.ukljucen != nullptr) stanje += t.ukljucen(program) ? "p" : "n";
        // Added to the switch's letter, not put in its place: a switch that is on but unavailable
        // gives "px", a plain button that is available gives nothing after the colon.
        if (t.moguc != nullptr && !t.moguc(program)) stanje += "x";
        s += (s.empty() ? "" : "|") + std::string(1, static_cast<char>(t.znak)) + ":" + stanje;
    }
    return s;
}

std::string pomocTastera(const Istrazivac& program) {
    // A program whose own key is Home (the first step) leaves the start view r alone.
    bool svojHome = false;
    // Looked up before the table is walked, since it changes the text of the frame's row for r and
    // Home.
    for (const TasterPrograma& p : program.tasteri)
        svojHome = svojHome || p.specijalni == GLUT_KEY_HOME;
    std::string s = prevedi("tasteri:\n");
    for (const TasterOkvira& t : TASTERI_OKVIRA) {
        if (t.radnja == RadnjaOkvira::KRETANJE && program.korak == nullptr) continue;
        if (t.radnja == RadnjaOkvira::POCETNI_POGLED && svojHome) {
            s += std::string("  ") + prevedi("r: pocetni pogled") + "\n";
            continue;
        }
        if (t.radnja != RadnjaOkvira::SVOJI) {
            s += std::string("  ") + prevedi(t.pomoc) + "\n";
            continue;
        }
        // The SVOJI row has no text of its own and marks where these lines go. A key with a label
        // but no character is listed here, though it gets no button.
        for (const TasterPrograma& p : program.tasteri)
            if (!p.dugme.empty()) s += "  " + imeTastera(p) + ": " + p.dugme + "\n";
    }
    return s;
}

std::string pomocTasteraZadatka() {
    std::string s = prevedi("tasteri:\n");
    // A row is shown only if its action is named here, so a new one stays out of this help until
    // added.
    for (const TasterOkvira& t : TASTERI_OKVIRA)
        if (t.radnja == RadnjaOkvira::POCETNI_POGLED || t.radnja == RadnjaOkvira::SVG ||
            t.radnja == RadnjaOkvira::NAREDBA || t.radnja == RadnjaOkvira::CEO_EKRAN)
            s += std::string("  ") + prevedi(t.pomoc) + "\n";
    return s;
}
