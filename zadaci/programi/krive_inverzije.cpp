// krive_inverzije: the classic curves and their images, one at a time (keys 1 to 5): a parabola
// becomes a cardioid, a rectangular hyperbola Bernoulli's lemniscate, a conic a limacon,
// Archimedes' spiral the hyperbolic one, a logarithmic spiral its mirror image. Drag the handle.
// Mouse elsewhere: left drag pans, right drag rotates, middle drag (or left and right) zooms.

#include "klasicne_krive.h"

int main(int argc, char** argv) {
    const char* naslov = zaPrevod("Klasične krive");
    const char* tekst = zaPrevod(
        "Klasicne krive i njihove slike: tasteri 1 do 5 biraju krivu, prevucite levim dugmetom "
        "njenu tacku i posmatrajte sliku \n");
    return pokreniIstrazivanje(argc, argv, naslov, tekst, istrazivacKrivih);
}
