#include "koraci.h"

#include <GL/freeglut.h>

namespace {

int tekuci = 1;
int ukupno = 1;

bool postavi(int n) {
    if (n < 1 || n > ukupno) return false;
    tekuci = n;
    return true;
}

// A step past either end changes nothing, and prints nothing.
bool taster(unsigned char t, std::vector<Tacka>&) {
    switch (t) {
        case 'n':
        case 'N':
            return postavi(tekuci + 1);
        case 'p':
        case 'P':
            return postavi(tekuci - 1);
        case 'h':
        case 'H':
            return tekuci != 1 && postavi(1);
        default:
            return false;
    }
}

bool specijalni(int t, std::vector<Tacka>& r) {
    switch (t) {
        case GLUT_KEY_RIGHT:
            return taster('n', r);
        case GLUT_KEY_LEFT:
            return taster('p', r);
        case GLUT_KEY_HOME:
            return taster('h', r);
        default:
            return false;
    }
}

}  // namespace

Istrazivac saKoracima(Istrazivac i, int broj) {
    ukupno = broj;
    tekuci = 1;
    i.taster = taster;
    i.specijalni = specijalni;
    i.opisTastera = "h:Prvi korak|p:Prethodni korak|n:Sledeći korak";
    i.imeStanja = "KORAK";
    i.stanje = [] { return tekuci; };
    i.postaviStanje = [](int n, std::vector<Tacka>&) { return postavi(n); };
    i.opisStanja = "KORAK je korak konstrukcije, od 1 do " + std::to_string(broj);
    return i;
}

int korak() { return tekuci; }
int brojKoraka() { return ukupno; }

std::string natpisKoraka(const std::string& natpis) {
    return "korak " + std::to_string(tekuci) + " od " + std::to_string(ukupno) + ": " + natpis;
}
