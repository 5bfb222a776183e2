// krug_van_kruga: the circle K, centre (8, 8), radius 3, lies wholly outside the circle of
// inversion; its image K' is the small red circle wholly inside it.
// Mouse: left drag pans, right drag rotates, middle drag (or left and right) zooms.

#include "inverzija_kruga.h"
#include "okvir.h"

int main(int argc, char** argv) {
    const char* naslov = zaPrevod("Krug van kruga");
    const char* tekst = zaPrevod(
        "Inverzija kruga koji nema dodira sa krugom u odnosu na koji ga invertujemo(takodje krug "
        "koji je celokupan u krugu u odnosu na koji invertujemo) \n");
    return pokreniZadatak(argc, argv, naslov, tekst, inverzijaKrugaVanKruga);
}
