// inverzija_slike: a picture in the plane and its image in the circle of inversion, pixel by
// pixel: the inside turned out, every small square kept square. Drag O and R for the circle, U
// and V for the picture's place and width; keys 1 to 3 show the picture, its image or both, k
// and p the checkerboard or the polar grid; SLIKA=file.png shows a picture of one's own.
// Mouse elsewhere: left drag pans, right drag rotates, middle drag (or left and right) zooms.

#include "istrazivac_slike.h"

int main(int argc, char** argv) {
    const char* naslov = zaPrevod("Inverzija slike");
    const char* tekst = zaPrevod(
        "Inverzija slike: svaki piksel pokazuje boju slike u inverznoj tacki; prevucite O i R "
        "da pomerite krug, U i V da pomerite sliku \n");
    return pokreniIstrazivanje(argc, argv, naslov, tekst, istrazivacSlike);
}
