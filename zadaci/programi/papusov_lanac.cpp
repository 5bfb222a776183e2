// papusov_lanac: the arbelos on A = O and B(10, 0), the circles U on AB, V on AC and W on CB,
// and Pappus's chain from W, each circle touching U, V and the one before. Inverted in the
// circle about A, U and V become two parallel lines and the chain equal circles stacked between
// them, so the n-th circle's centre stands n of its diameters above AB. Drag C along AB.
// Mouse elsewhere: left drag pans, right drag rotates, middle drag (or left and right) zooms.

#include "primene.h"

int main(int argc, char** argv) {
    const char* naslov = zaPrevod("Papusov lanac");
    const char* tekst = zaPrevod(
        "Papusov lanac u arbelosu: inverzija u krugu sa centrom u A preslikava krugove U i V u "
        "paralelne prave, a lanac u jednake krugove izmedju njih; prevucite C \n");
    return pokreniPrimenu(argc, argv, naslov, tekst, primenaPapusa);
}
