// krug_sece_krug: the circle K, centre (6, 0), radius 3, cuts the circle of inversion; its
// image, centre (150/27, 0), radius 75/27, passes through the two crossing points, which are
// their own images.
// Mouse: left drag pans, right drag rotates, middle drag (or left and right) zooms.

#include "inverzija_kruga.h"
#include "okvir.h"

int main(int argc, char** argv) {
    const char* naslov = zaPrevod("Krug koji seče krug");
    const char* tekst = zaPrevod("Inverzija kruga koji sece krug u odnosu na koji invertujemo \n");
    return pokreniZadatak(argc, argv, naslov, tekst, [] { inverzijaKruga(Krug(Tacka(6, 0), 3)); });
}
