// krug_kroz_centar: the circle K, centre (0, 3), radius 3, passes through O; its image is the
// red line y = 25/6, the converse of prava_van_kruga.
// Mouse: left drag pans, right drag rotates, middle drag (or left and right) zooms.

#include "inverzija_kruga.h"
#include "okvir.h"

int main(int argc, char** argv) {
    const char* naslov = zaPrevod("Krug kroz centar");
    const char* tekst =
        zaPrevod("Inverzija kruga koji prolazi kroz centar kruga u odnosu na koji invertujemo \n");
    return pokreniZadatak(argc, argv, naslov, tekst, [] { inverzijaKruga(Krug(Tacka(0, 3), 3)); });
}
