// poenkareov_disk: the Poincaré disk, inversion as the reflection of hyperbolic geometry: the
// tiling {p, q} (keys p and q) drawn to the pixels, moved by dragging C (a hyperbolic
// translation); the line through A and B, and T reflected in it, the inverse in its circle.
// Mouse elsewhere: left drag pans, right drag rotates, middle drag (or left and right) zooms.

#include "hiperbolicka_ravan.h"

int main(int argc, char** argv) {
    const char* naslov = zaPrevod("Poenkareov disk");
    const char* tekst = zaPrevod(
        "Poenkareov disk: prave su lukovi krugova ortogonalnih na granicu, odraz u pravoj je "
        "inverzija u njenom krugu; poplocavanje {p, q} pomera C, tasteri p i q ga menjaju \n");
    return pokreniIstrazivanje(argc, argv, naslov, tekst, istrazivacPoenkareovogDiska, DALJE);
}
