/*
 * Keeps one explorer program running: a drag moves a handle and the whole scene is rebuilt from
 * the handles, while other mouse events go on to the viewer. tekuci holds the program and uhvacena
 * the index of the held handle, or -1. pripremiIstrazivanje has to run first, since the other
 * functions work on tekuci.
 */
#include "istrazivac.h"

#include "hvatanje.h"
#include "okvir.h"
#include "pregled.h"
#include "scena.h"

#include <GL/freeglut.h>

#include <cmath>
#include <cstdio>

namespace {

Istrazivac tekuci;
int uhvacena = -1;
// The box the camera was fitted to; rebuilding the scene does not move it.
Tacka pocetniMin, pocetniMax;

bool broj(float v) { return std::isfinite(v); }
bool broj(const Tacka& t) { return broj(t.x) && broj(t.y) && broj(t.z); }

void sagradiScenu() {
    tacke.clear();
    prave.clear();
    duzi.clear();
    krugovi.clear();
    dodajKrug(PLAVA, Krug(O, R));
    dodajTacku(CRNA, O);
    for (const Tacka& r : tekuci.rucke) dodajTacku(CRNA, r);
    tekuci.gradnja(tekuci.rucke);
    // A degenerate position leaves no object that is not a number in the scene.
    tacke.remove_if([](const Tacka& t) { return !broj(t); });
    prave.remove_if([](const Prava& p) { return !broj(p.tacka) || !broj(p.pravac); });
    krugovi.remove_if([](const Krug& k) { return !broj(k.centar) || !broj(k.poluprecnik); });
}

}  // namespace

void pripremiIstrazivanje(const char* tekst, const Istrazivac& istrazivac) {
    // R comes before sagradiScenu, which draws the circle of inversion with it.
    R = 5;
    ispisiTekst(tekst);
    tekuci = istrazivac;
    uhvacena = -1;
    sagradiScenu();
    pocetniMin = minTacka;
    pocetniMax = maxTacka;
}

int pokreniIstrazivanje(int argc, char** argv, const char* tekst, const Istrazivac& istrazivac) {
    pripremiIstrazivanje(tekst, istrazivac);
    pokreniPrikaz(argc, argv, klikIstrazivaca, pomeranjeIstrazivaca);
    return 0;
}

const std::vector<Tacka>& rucke() { return tekuci.rucke; }
std::string opisIstrazivanja() { return tekuci.opis(tekuci.rucke); }
int uhvacenaRucka() { return uhvacena; }

// i must be a valid handle index; it is not checked here.
void pomeriRucku(int i, Tacka t) {
    tekuci.rucke[static_cast<std::size_t>(i)] = t;
    sagradiScenu();
    // Put back after the rebuild, since adding objects may change the box.
    minTacka = pocetniMin;
    maxTacka = pocetniMax;
}

void klikIstrazivaca(int dugme, int stanje, int x, int y) {
    // The release of any button ends the drag, and the event still goes on to klikMisa below.
    if (stanje != GLUT_DOWN && uhvacena >= 0) {
        uhvacena = -1;
        ispisiTekst((opisIstrazivanja() + "\n").c_str());
    }
    // A handle is not grabbed while another button is down, so navigation under way is not cut
    // short.
    const bool slobodno = !levoPritisnuto && !desnoPritisnuto && !srednjePritisnuto;
    if (stanje == GLUT_DOWN && dugme == GLUT_LEFT_BUTTON && slobodno && uhvacena < 0) {
        const StanjePogleda p = procitajPogled();
        uhvacena = najblizaRucka(p, tekuci.rucke, polozajKursora(p, x, y), HVATANJE_PIKSELA);
        if (uhvacena >= 0) {
            glutPostRedisplay();
            return;
        }
    }
    klikMisa(dugme, stanje, x, y);
}

void pomeranjeIstrazivaca(int x, int y) {
    if (uhvacena < 0) {
        pomeranjeMisa(x, y);
        return;
    }
    const StanjePogleda p = procitajPogled();
    const PolozajUProzoru kursor = polozajKursora(p, x, y);
    Tacka t;
    // A ray parallel to the plane leaves the handle where it was.
    if (!tackaRavniPodKursorom(p, kursor, t)) return;
    PolozajUProzoru centar;
    // The distance is measured in pixels, so the pull is equally strong at any zoom: 5 pixels from
    // O puts the handle exactly on it, 7 leaves it under the cursor.
    if (gdeSeCrta(p, O, centar) && rastojanje(centar, kursor) <= PRIVLACENJE_CENTRA_PIKSELA) {
        t = O;
    }
    pomeriRucku(uhvacena, t);
    glutPostRedisplay();
}

std::string dveDecimale(double v) {
    char s[64];
    std::snprintf(s, sizeof s, "%.2f", v);
    const std::string r = s;
    // A small negative such as -0.004 rounds to "-0.00" and loses its sign; -0.006 stays "-0.01".
    return r == "-0.00" ? "0.00" : r;
}
