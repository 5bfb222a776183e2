// prava_dodiruje_krug: the line y = 5 touches the circle of inversion at (0, 5); its image is
// the red circle through O that touches the circle of inversion at the same point.
// Mouse: left drag pans, right drag rotates, middle drag (or left and right) zooms.

#include "inverzija_prave.h"
#include "okvir.h"

int main(int argc, char** argv) {
    const char* naslov = zaPrevod("Prava koja dodiruje krug");
    const char* tekst =
        zaPrevod("Inverzija prave koja dodiruje krug u odnosu na koji invertujemo \n");
    return pokreniZadatak(argc, argv, naslov, tekst,
                          [] { inverzijaPrave(Prava(Tacka(0, 5), Tacka(1, 0))); });
}
