// konstrukcija_prave: the image of a line with compass and straightedge, in five steps: the foot F
// of the perpendicular from O, its image F', the circle on OF', the fixed points. Keys: Right or n
// the next step, Left or p the previous, Home or h the first; r the start view.

#include "konstrukcije_inverzije.h"

int main(int argc, char** argv) {
    const char* naslov = zaPrevod("Konstrukcija slike prave");
    const char* tekst = zaPrevod(
        "Konstrukcija slike prave lenjirom i sestarom, korak po korak: strelice ili n i p "
        "menjaju korak, tacke P i Q se prevlace levim dugmetom \n");
    return pokreniIstrazivanje(
        argc, argv, naslov, tekst, [] { return konstrukcijaPrave(Tacka(-5, 4), Tacka(6, 1)); },
        KONSTRUKCIJA);
}
