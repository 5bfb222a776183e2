// tacka_van_kruga: the point A(6, 2) lies outside the circle of inversion (centre O(0, 0),
// radius 5), |OA|^2 = 40, so its image A' = 25/40 A = (3.75, 1.25) lies inside it, on the same
// ray from O.
// Mouse: left drag pans, right drag rotates, middle drag (or left and right) zooms.

#include "okvir.h"

int main(int argc, char** argv) {
    const char* naslov = zaPrevod("Tačka van kruga");
    const char* tekst = zaPrevod(
        "Inverzija tacke A(6,2) u odnosu na krug sa centrom u O(0,0) i poluprecnikom 5 \n");
    return pokreniZadatakTacke(argc, argv, naslov, tekst, Tacka(6, 2));
}
