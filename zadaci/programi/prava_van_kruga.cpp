// prava_van_kruga: the line through (0, 5.5) and (6, 6) misses the circle of inversion
// (centre O(0, 0), radius 5); its image is the small red circle inside it, through O.
// Mouse: left drag pans, right drag rotates, middle drag (or left and right) zooms.

#include "inverzija_prave.h"
#include "okvir.h"

int main(int argc, char** argv) {
    const char* naslov = zaPrevod("Prava van kruga");
    const char* tekst = zaPrevod("Inverzija prave koja ne prolazi kroz krug\n");
    return pokreniZadatak(argc, argv, naslov, tekst,
                          [] { inverzijaPrave(Prava(Tacka(0, 5.5f), Tacka(-6, -0.5f))); });
}
