// prava_kroz_krug: the line through (0, 4) and (10, 10) cuts the circle of inversion but
// misses its centre; its image is a red circle through O and through the two crossing points,
// which are their own images.
// Mouse: left drag pans, right drag rotates, middle drag (or left and right) zooms.

#include "inverzija_prave.h"
#include "okvir.h"

int main(int argc, char** argv) {
    const char* naslov = zaPrevod("Prava koja seče krug");
    const char* tekst =
        zaPrevod("Inverzija prave koja prolazi kroz krug ali ne i kroz centar kruga \n");
    return pokreniZadatak(argc, argv, naslov, tekst,
                          [] { inverzijaPrave(Prava(Tacka(10, 10), Tacka(10, 6))); });
}
