// tacka_van_kruga: the point A(6, 8) lies outside the circle of inversion (centre O(0, 0),
// radius 5), 10 from O, so its image A' = (1.5, 2) lies inside it, 2.5 from O on the same ray.
// Mouse: left drag pans, right drag rotates, middle drag (or left and right) zooms.

#include "okvir.h"

int main(int argc, char** argv) {
    const char* tekst =
        "Inverzija tacke A(6,8) u odnosu na krug sa centrom u O(0,0) i poluprecnikom 5 \n";
    return pokreniZadatakTacke(argc, argv, tekst, Tacka(6, 8));
}
