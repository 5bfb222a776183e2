#include "okvir.h"

#include "konstrukcije.h"
#include "pregled.h"
#include "scena.h"

#include <cstdio>

void ispisiTekst(const char* tekst) {
    std::fputs(tekst, stdout);
    std::fflush(stdout);
}

void pripremiZadatak(const char* tekst, Konstrukcija konstrukcija) {
    R = 5;
    ispisiTekst(tekst);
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
    ispisiTekst(tekst);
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
