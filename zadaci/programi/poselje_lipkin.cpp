// poselje_lipkin: the Peaucellier-Lipkin linkage with its fixed pivot at O: bars of 13 from O
// to A and B, a rhombus A P B Q of side 12, so that OP * OQ = 13^2 - 12^2 = 25 and Q is P's
// image. The crank about Z keeps P on a circle through O, and Q, its trace in red, runs along a
// straight line. It turns by itself (Space stops and starts it); drag P to turn it by hand.
// Mouse elsewhere: left drag pans, right drag rotates, middle drag (or left and right) zooms.

#include "primene.h"

int main(int argc, char** argv) {
    const char* naslov = zaPrevod("Poseljeov mehanizam");
    const char* tekst = zaPrevod(
        "Poselje-Lipkinov mehanizam: tacke P i Q su inverzne, OP * OQ = 25, pa dok P ide po "
        "krugu kroz O, Q ide po pravoj; razmaknica zaustavlja i pokrece, P se prevlaci \n");
    return pokreniPrimenu(argc, argv, naslov, tekst, primenaMehanizma);
}
