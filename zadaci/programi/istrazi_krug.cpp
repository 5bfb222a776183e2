// istrazi_krug: drag the centre C or the point T of the circle and watch its image: a circle,
// the circle itself when the two meet at right angles, a line once the circle passes through O.
// Mouse elsewhere: left drag pans, right drag rotates, middle drag (or left and right) zooms.

#include "istrazivaci.h"

int main(int argc, char** argv) {
    const char* naslov = zaPrevod("Istražite krug");
    const char* tekst = zaPrevod(
        "Istrazivanje inverzije kruga: prevucite levim dugmetom centar C ili tacku T na krugu i "
        "posmatrajte njegovu sliku \n");
    return pokreniIstrazivanje(argc, argv, naslov, tekst,
                               [] { return istrazivacKruga(Tacka(8, 8), Tacka(11, 8)); });
}
