// tacka_na_kruznici: the point A(0, 5) lies on the circle of inversion and is its own image;
// the red image is drawn last, exactly over the black point.
// Mouse: left drag pans, right drag rotates, middle drag (or left and right) zooms.

#include "okvir.h"

int main(int argc, char** argv) {
    const char* naslov = zaPrevod("Tačka na kružnici");
    const char* tekst = zaPrevod(
        "Inverzija tacke A(0,5) u odnosu na krug sa centrom u O(0,0) i poluprecnikom "
        "5(posto je na kruznici,to ce biti ta ista tacka) \n");
    return pokreniZadatakTacke(argc, argv, naslov, tekst, Tacka(0, 5));
}
