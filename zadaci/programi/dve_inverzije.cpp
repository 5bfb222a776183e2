// dve_inverzije: a letter, its image in the circle k1 and the image of that in k2: the two
// inversions together are a dilation (concentric circles), a turn about the crossings (circles
// that cross), a parabolic map (touching) or a hyperbolic one (apart), named in the numbers. Drag
// O1, R1, O2, R2 for the circles and F for the letter; key l takes the lines through O1 and R1,
// O2 and R2 instead (circles through infinity): a translation (parallel) or a turn (crossing).
// Mouse elsewhere: left drag pans, right drag rotates, middle drag (or left and right) zooms.

#include "slaganje_inverzija.h"

int main(int argc, char** argv) {
    const char* naslov = zaPrevod("Dve inverzije");
    const char* tekst = zaPrevod(
        "Dve inverzije: slovo F se slika u krugu k1, pa ta slika u krugu k2; prevucite O1, R1, O2 "
        "i R2 i posmatrajte sta dve inverzije zajedno cine; taster l uzima prave kroz O1 i R1, "
        "O2 i R2 \n");
    return pokreniIstrazivanje(argc, argv, naslov, tekst, istrazivacDveInverzije, DALJE);
}
