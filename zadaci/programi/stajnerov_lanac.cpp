// stajnerov_lanac: a chain of circles in the annulus about M, each touching both boundaries and
// its neighbours, and its image: two circles one inside the other, not concentric, and a chain
// between them that closes from every start (Steiner's porism). + and - change the number of
// circles, 3 to 12; the chain turns by itself (Space stops and starts it); drag S to turn it.
// Mouse elsewhere: left drag pans, right drag rotates, middle drag (or left and right) zooms.

#include "primene.h"

int main(int argc, char** argv) {
    const char* naslov = zaPrevod("Štajnerov lanac");
    const char* tekst = zaPrevod(
        "Stajnerov lanac: lanac krugova izmedju dva kruga je slika lanca u koncentricnom "
        "prstenu i zatvara se iz svakog polozaja; + i - menjaju broj krugova, razmaknica okrece "
        "lanac, S se prevlaci \n");
    return pokreniPrimenu(argc, argv, naslov, tekst, primenaSteinera);
}
