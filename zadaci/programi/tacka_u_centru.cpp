// tacka_u_centru: the point A(0, 0) is the centre of the circle of inversion and has no image.
// The ordinary inversion still runs; its not-a-number result stays in the scene, undrawn.
// Mouse: left drag pans, right drag rotates, middle drag (or left and right) zooms.

#include "okvir.h"

int main(int argc, char** argv) {
    const char* naslov = zaPrevod("Tačka u centru");
    const char* tekst = zaPrevod(
        "Inverzija tacke A(0,0) u odnosu na krug sa centrom u O(0,0) i poluprecnikom "
        "5(nemoguce je posto se tacka nalazi u centru kruga) \n");
    return pokreniZadatakTacke(argc, argv, naslov, tekst, Tacka(0, 0));
}
