// apolonijeva_mreza: the Apollonian gasket of the three circles about A, B and C, each touching
// the other two: in every gap the circle that touches its three, by inversion (Descartes'
// k' = 2 (k1 + k2 + k3) - k4), down to the pixel and further as the view narrows into a gap;
// the curvatures named, integers from the start (-1, 2, 2, 3) that key c brings back.
// Mouse elsewhere: left drag pans, right drag rotates, middle drag (or left and right) zooms.

#include "mreza_dodirnih_krugova.h"

int main(int argc, char** argv) {
    const char* naslov = zaPrevod("Apolonijeva mreža");
    const char* tekst = zaPrevod(
        "Apolonijeva mreza: krugovi oko A, B i C se dodiruju, a u svakoj praznini je krug koji "
        "dodiruje njena tri; krivine od -1, 2, 2, 3 su cele, taster c vraca taj pocetak \n");
    return pokreniIstrazivanje(argc, argv, naslov, tekst, istrazivacApolonijeveMreze, DALJE);
}
