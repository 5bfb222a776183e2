// pramen_krugova: the three pencils of circles by the points A and B (through them, touching at
// A, with them as limit points), each with its orthogonal pencil; i inverts both in the circle
// about A through B: the circles about the limit points become concentric, those through A lines.
// Mouse elsewhere: left drag pans, right drag rotates, middle drag (or left and right) zooms.

#include "pramenovi_krugova.h"

int main(int argc, char** argv) {
    const char* naslov = zaPrevod("Pramenovi krugova");
    const char* tekst = zaPrevod(
        "Pramenovi krugova: tasteri 1, 2 i 3 biraju pramen odredjen tackama A i B, svaki sa "
        "ortogonalnim pramenom; taster i ih invertuje u krugu oko A kroz B \n");
    return pokreniIstrazivanje(argc, argv, naslov, tekst, istrazivacPramenova, DALJE);
}
