// apolonije: the problem of Apollonius by inversion: every circle tangent to three given circles,
// the reduction for one solution step by step, then all of them.
// Keys: Right or n the next step, Left or p the previous, Home or h the first; r the start view.

#include "dokazi_inverzijom.h"

int main(int argc, char** argv) {
    const char* naslov = zaPrevod("Apolonijev problem");
    const char* tekst = zaPrevod(
        "Apolonijev problem: krugovi koji dodiruju tri data kruga, nadjeni inverzijom, korak po "
        "korak: strelice ili n i p menjaju korak, centri C i tacke T krugova se prevlace levim "
        "dugmetom \n");
    return pokreniIstrazivanje(argc, argv, naslov, tekst, problemApolonija, KONSTRUKCIJA);
}
