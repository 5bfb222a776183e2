// konstrukcija_kruga: the image of a circle with compass and straightedge, in five steps: the
// diameter UV on the line OC, U' and V', the circle on U'V', and C', which is not its centre. Keys:
// Right or n the next step, Left or p the previous, Home or h the first; r the start view.

#include "konstrukcije_inverzije.h"

int main(int argc, char** argv) {
    const char* naslov = zaPrevod("Konstrukcija slike kruga");
    const char* tekst = zaPrevod(
        "Konstrukcija slike kruga lenjirom i sestarom, korak po korak: strelice ili n i p "
        "menjaju korak, centar C i tacka T se prevlace levim dugmetom \n");
    return pokreniIstrazivanje(
        argc, argv, naslov, tekst, [] { return konstrukcijaKruga(Tacka(7, 2), Tacka(9, 2)); },
        KONSTRUKCIJA);
}
