/*
 * Keeps the scene in global lists and grows one bounding box as points and circles are added. An
 * add function colours its own copy, stores it, then widens the box. Restarting the box alone
 * leaves the lists as they are.
 */
#include "scena.h"

std::list<Tacka> tacke;
std::list<Prava> prave;
std::list<Duz> duzi;
std::list<Krug> krugovi;

Tacka minTacka(1024, 700);
Tacka maxTacka(0, 0);

void ponistiOkvir() {
    minTacka = Tacka(1024, 700);
    maxTacka = Tacka(0, 0);
}

const Tacka O;
float R = 0;

namespace {

// The four tests are independent: on a fresh box the point (300, 200) moves both corners there,
// but (2000, 900) moves just the upper one.
void prosiriOkvir(float minX, float minY, float maxX, float maxY) {
    if (minTacka.x > minX) minTacka.x = minX;
    if (minTacka.y > minY) minTacka.y = minY;
    if (maxTacka.x < maxX) maxTacka.x = maxX;
    if (maxTacka.y < maxY) maxTacka.y = maxY;
}

}  // namespace

void obuhvatiTacku(const Tacka& tacka) { prosiriOkvir(tacka.x, tacka.y, tacka.x, tacka.y); }

void obuhvatiKrug(const Krug& krug) {
    const Tacka& c = krug.centar;
    // With its sign: a negative radius turns the extent inside out.
    const float r = krug.poluprecnik;
    prosiriOkvir(c.x - r, c.y - r, c.x + r, c.y + r);
}

void dodajTacku(Boja boja, Tacka tacka) {
    tacka.boja = boja;
    tacke.push_back(tacka);
    obuhvatiTacku(tacka);
}

void dodajKrug(Boja boja, Krug krug) {
    krug.boja = boja;
    krugovi.push_back(krug);
    obuhvatiKrug(krug);
}

void vratiScenuNaPocetak() {
    tacke.clear();
    prave.clear();
    duzi.clear();
    krugovi.clear();
    minTacka = Tacka(1024, 700);
    maxTacka = Tacka(0, 0);
    R = 0;
}
