// inverzija_mreze: the lines x = k and y = k, k = -6 ... 6, and their images: circles through O
// that still cross at right angles, inversion keeping angles. Drag M to move the grid, D to
// change its spacing; the k = 0 lines through O are their own images.
// Mouse elsewhere: left drag pans, right drag rotates, middle drag (or left and right) zooms.

#include "primene.h"

int main(int argc, char** argv) {
    const char* naslov = zaPrevod("Inverzija mreže");
    const char* tekst = zaPrevod(
        "Inverzija mreze pravih: prave x = k i y = k se slikaju u krugove kroz O koji se seku "
        "pod pravim uglom; prevucite M da pomerite mrezu i D da promenite razmak \n");
    return pokreniPrimenu(argc, argv, naslov, tekst, primenaMreze);
}
