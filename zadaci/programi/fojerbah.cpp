// fojerbah: Feuerbach's theorem, the nine-point circle touching the incircle and the three
// excircles, proved by inversion step by step: the circle about the midpoint M of BC through the
// points where the incircle and an excircle touch BC leaves both in place and turns the nine-point
// circle into their second common tangent. Drag A, B, C; the steps as in the constructions.
// Mouse elsewhere: left drag pans, right drag rotates, middle drag (or left and right) zooms.

#include "dokaz_fojerbaha.h"

int main(int argc, char** argv) {
    const char* naslov = zaPrevod("Fojerbahova teorema");
    const char* tekst = zaPrevod(
        "Fojerbahova teorema: krug devet tacaka dodiruje upisani i sva tri spolja upisana kruga; "
        "dokaz inverzijom korak po korak, prevucite A, B i C \n");
    return pokreniIstrazivanje(argc, argv, naslov, tekst, istrazivacFojerbaha, DALJE);
}
