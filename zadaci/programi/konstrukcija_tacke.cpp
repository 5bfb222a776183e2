// konstrukcija_tacke: the inverse of a point A with compass and straightedge, in four steps: A
// inside the circle by the perpendicular at A and the tangent, A outside by the circle on OA and
// the chord. Keys: Right or n the next step, Left or p the previous, Home or h the first; r the
// start view.

#include "konstrukcije_inverzije.h"

int main(int argc, char** argv) {
    const char* naslov = zaPrevod("Konstrukcija inverzne tačke");
    const char* tekst = zaPrevod(
        "Konstrukcija inverzne tacke lenjirom i sestarom, korak po korak: strelice ili n i p "
        "menjaju korak, tacka A se prevlaci levim dugmetom \n");
    return pokreniIstrazivanje(
        argc, argv, naslov, tekst, [] { return konstrukcijaTacke(Tacka(3, 1)); }, KONSTRUKCIJA);
}
