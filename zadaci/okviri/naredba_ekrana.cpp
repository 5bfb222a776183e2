#include "naredba_ekrana.h"

#include "jezik.h"
#include "okruzenje.h"
#include "pregled.h"
#include "stanje_istrazivaca.h"

#include <GL/freeglut.h>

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

}  // namespace

std::string naredbaEkrana() {
    const StanjeIstrazivaca& s = tekuceStanje();
    // The language too, so that the command gives back the same words.
    const std::string jezikEkrana = jezik() == IZVORNI_JEZIK ? std::string() : " JEZIK=" + jezik();
    const std::string stanje = stanjeEkrana();
    return (s.tece ? s.imePrograma : imeProgramaPrikaza()) + (stanje.empty() ? "" : " ") + stanje +
           jezikEkrana;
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
