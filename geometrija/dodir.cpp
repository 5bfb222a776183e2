#include "dodir.h"

#include "gestovi.h"
#include "gustina.h"
#include "pregled.h"

#include <cmath>

namespace {

RuckeZaDodir rucke{};

// The page's pixels count rows from the top, as GLUT's do.
PolozajUProzoru izStranice(double x, double y) { return {x, procitajPogled().viewport[3] - y - 1}; }

}  // namespace

void postaviRuckeZaDodir(const RuckeZaDodir& r) { rucke = r; }

bool dodirUhvati(double x, double y) {
    return rucke.uhvati != nullptr &&
           rucke.uhvati(izStranice(x, y), HVATANJE_PRSTOM * gustinaPiksela()) >= 0;
}

void dodirPomeriRucku(double x, double y) {
    if (rucke.pomeri != nullptr) rucke.pomeri(izStranice(x, y));
}

void dodirPusti() {
    if (rucke.pusti != nullptr) rucke.pusti();
}

void dodirPomeri(double x0, double y0, double x1, double y1) {
    pomeriPrstom(izStranice(x0, y0), izStranice(x1, y1));
}

void dodirZumIOkret(double x, double y, double faktor, double stepeni) {
    // Clockwise as the page's rows run down is clockwise on the screen: negative in GL's terms.
    zumirajIOkreni(izStranice(x, y), faktor, -stepeni);
}

void tockic(double x, double y, double koraka) {
    zumirajIOkreni(izStranice(x, y), std::pow(FAKTOR_TOCKICA, koraka), 0);
}
