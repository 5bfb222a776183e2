#include "okvir.h"

#include "konstrukcije.h"
#include "pregled.h"
#include "scena.h"

#include <cstdio>

namespace {

void ispisi(const char* tekst) {
    // The statement is printed as text, never as a format, and before the window opens.
    std::fputs(tekst, stdout);
    std::fflush(stdout);
}

}  // namespace

void pripremiZadatak(const char* tekst, Konstrukcija konstrukcija) {
    R = 5;
    ispisi(tekst);
    dodajKrug(PLAVA, Krug(O, R));
    dodajTacku(CRNA, O);
    konstrukcija();
}

int pokreniZadatak(int argc, char** argv, const char* tekst, Konstrukcija konstrukcija) {
    pripremiZadatak(tekst, konstrukcija);
    pokreniPrikaz(argc, argv);
    return 0;
}

void pripremiZadatakTacke(const char* tekst, Tacka a) {
    R = 5;
    ispisi(tekst);
    const Tacka slika = inverzijaTacke(a, R);
    dodajKrug(PLAVA, Krug(O, R));
    dodajTacku(CRNA, a);
    dodajTacku(CRVENA, slika);
}

int pokreniZadatakTacke(int argc, char** argv, const char* tekst, Tacka a) {
    pripremiZadatakTacke(tekst, a);
    pokreniPrikaz(argc, argv);
    return 0;
}
