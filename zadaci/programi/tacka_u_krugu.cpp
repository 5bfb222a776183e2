// tacka_u_krugu: the point A(3, 3) lies inside the circle of inversion (centre O(0, 0),
// radius 5), so its image A' lies outside it, on the same ray from O, at 25 / |OA| from O.
// Mouse: left drag pans, right drag rotates, middle drag (or left and right) zooms.

#include "okvir.h"

int main(int argc, char** argv) {
    const char* naslov = zaPrevod("Tačka u krugu");
    const char* tekst = zaPrevod(
        "Inverzija tacke A(3,3) u odnosu na krug sa centrom u O(0,0) i poluprecnikom 5 \n");
    return pokreniZadatakTacke(argc, argv, naslov, tekst, Tacka(3, 3));
}
