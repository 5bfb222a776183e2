// ptolomej: Ptolemy's inequality proved by inversion about A, in four steps; equality exactly
// for four points on a circle in that order.
// Keys: Right or n the next step, Left or p the previous, Home or h the first; r the start view.

#include "dokazi_inverzijom.h"

int main(int argc, char** argv) {
    const char* naslov = zaPrevod("Ptolomejeva nejednakost");
    const char* tekst = zaPrevod(
        "Ptolomejeva nejednakost dokazana inverzijom oko A, korak po korak: strelice ili n i p "
        "menjaju korak, tacke A, B, C i D se prevlace levim dugmetom \n");
    return pokreniIstrazivanje(argc, argv, naslov, tekst, dokazPtolomeja, KONSTRUKCIJA);
}
