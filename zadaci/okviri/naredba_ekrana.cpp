#include "naredba_ekrana.h"

#include "jezik.h"
#include "okruzenje.h"
#include "pregled.h"
#include "stanje_istrazivaca.h"

#include <GL/freeglut.h>

#include <algorithm>

namespace {

// Long enough that a burst of wheel steps or keys is one change, short enough to seem at once.
constexpr unsigned int MIRNO_MS = 300;

std::string poslednja;
bool znanaPocetna = false;
int generacija = 0;

bool drziSe() {
    const StanjeIstrazivaca& s = tekuceStanje();
    return levoPritisnuto || desnoPritisnuto || srednjePritisnuto || s.uhvacena >= 0 ||
           s.crtaSePotez;
}

void posleMira(int g) {
    // A newer input has its own check; a held button, the release's.
    if (g != generacija || drziSe()) return;
    if (naredbaEkrana() != poslednja) ispisiNaredbuEkrana();
}

// A word as a shell reads it back: as it stands where it has nothing the shell would take
// (A'=1,2 has a quote), else in single quotes, each of its own quotes closed, escaped, reopened.
std::string zaLjusku(const std::string& rec) {
    bool obicna = !rec.empty();
    for (const char c : rec)
        obicna =
            obicna && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       std::string("_=.,:/+-@%").find(c) != std::string::npos);
    if (obicna) return rec;
    std::string s = "'";
    for (const char c : rec) s += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return s + "'";
}

}  // namespace

std::string naredbaEkrana() {
    const StanjeIstrazivaca& s = tekuceStanje();
    // The language too, so that the command gives back the same words.
    const std::string jezikEkrana = jezik() == IZVORNI_JEZIK ? std::string() : " JEZIK=" + jezik();
    const std::string stanje = stanjeEkrana();
    std::string reci;
    for (std::size_t i = 0; i < stanje.size();) {
        const std::size_t j = std::min(stanje.find(' ', i), stanje.size());
        if (j > i) reci += " " + zaLjusku(stanje.substr(i, j - i));
        i = j + 1;
    }
    return (s.tece ? s.imePrograma : imeProgramaPrikaza()) + reci + jezikEkrana;
}

void ispisiNaredbuEkrana() {
    poslednja = naredbaEkrana();
    ispisiNaredbu(poslednja);
}

void tasterNaredbe(unsigned char taster, int, int) {
    if (taster == TASTER_NAREDBE || taster == TASTER_NAREDBE - 'a' + 'A') ispisiNaredbuEkrana();
}

void pratiNaredbu(bool posle) {
    if (!znanaPocetna) {
        poslednja = naredbaEkrana();
        znanaPocetna = true;
    }
    if (posle) glutTimerFunc(MIRNO_MS, posleMira, ++generacija);
}
