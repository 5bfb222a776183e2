// prava_kroz_centar: the diagonal y = x passes through the centre O(0, 0) and is its own
// image, less O itself: the red copy lies over the blue line.
// Mouse: left drag pans, right drag rotates, middle drag (or left and right) zooms.

#include "inverzija_prave.h"
#include "okvir.h"

int main(int argc, char** argv) {
    const char* naslov = zaPrevod("Prava kroz centar");
    const char* tekst = zaPrevod(
        "Inverzija prave koja prolazi kroz centar kruga u odnosu na koji invertujemo (Ista ta "
        "prava,bez tacke u centru kruga) \n");
    return pokreniZadatak(argc, argv, naslov, tekst,
                          [] { inverzijaPrave(Prava(Tacka(1, 1), Tacka(-1, -1))); });
}
