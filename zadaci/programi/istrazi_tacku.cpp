// istrazi_tacku: drag the point A (left button on it) and watch its image A' follow: towards
// the centre it runs off to infinity, on the circle it meets A, at O it has none.
// Mouse elsewhere: left drag pans, right drag rotates, middle drag (or left and right) zooms.

#include "istrazivaci.h"

int main(int argc, char** argv) {
    const char* naslov = zaPrevod("Istražite tačku");
    const char* tekst = zaPrevod(
        "Istrazivanje inverzije tacke u odnosu na krug sa centrom u O(0,0) i poluprecnikom 5: "
        "prevucite tacku A levim dugmetom i posmatrajte njenu sliku A' \n");
    return pokreniIstrazivanje(argc, argv, naslov, tekst,
                               [] { return istrazivacTacke(Tacka(3, 3)); });
}
