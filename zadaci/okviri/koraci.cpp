#include "koraci.h"

#include "jezik.h"

#include <GL/freeglut.h>

namespace {

struct Koraci {
    int korak = 1;
    int broj = 1;
};

bool postavi(int n, Istrazivac& i) {
    Koraci& k = stanjePrograma<Koraci>(i);
    if (n < 1 || n > k.broj) return false;
    k.korak = n;
    return true;
}

// A step past either end changes nothing, and prints nothing.
bool sledeci(Istrazivac& i) { return postavi(korak(i) + 1, i); }
bool prethodni(Istrazivac& i) { return postavi(korak(i) - 1, i); }
bool prvi(Istrazivac& i) { return korak(i) != 1 && postavi(1, i); }
// Whether there is a step before this one, and one after it.
bool posle(const Istrazivac& i) { return korak(i) > 1; }
bool pre(const Istrazivac& i) { return korak(i) < brojKoraka(i); }

}  // namespace

Istrazivac saKoracima(Istrazivac i, int broj) {
    i.vlastito = Koraci{1, broj};
    // The buttons in reading order: the first, the previous, the next.
    i.tasteri = {{'h', GLUT_KEY_HOME, prevedi("Prvi korak"), prvi, nullptr, posle},
                 {'p', GLUT_KEY_LEFT, prevedi("Prethodni korak"), prethodni, nullptr, posle},
                 {'n', GLUT_KEY_RIGHT, prevedi("Sledeći korak"), sledeci, nullptr, pre}};
    i.brojevi = {
        {"KORAK", korak, postavi,
         oblikuj(prevedi("KORAK je korak konstrukcije, od 1 do %s"), {std::to_string(broj)})}};
    return i;
}

int korak(const Istrazivac& i) { return stanjePrograma<Koraci>(i).korak; }
int brojKoraka(const Istrazivac& i) { return stanjePrograma<Koraci>(i).broj; }
int korak() { return korak(tekuceStanje().program); }
int brojKoraka() { return brojKoraka(tekuceStanje().program); }

std::string natpisKoraka(const Istrazivac& i, const std::string& natpis) {
    return oblikuj(prevedi("korak %s od %s: %s"),
                   {std::to_string(korak(i)), std::to_string(brojKoraka(i)), natpis});
}
