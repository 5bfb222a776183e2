// krug_ortogonalan: the circle K, centre (5, 5), radius 5, meets the circle of inversion at
// right angles (|OM|^2 = 25 + rho^2), so it maps onto itself: the red image lies over K.
// Mouse: left drag pans, right drag rotates, middle drag (or left and right) zooms.

#include "inverzija_kruga.h"
#include "okvir.h"

int main(int argc, char** argv) {
    const char* naslov = zaPrevod("Ortogonalan krug");
    const char* tekst = zaPrevod(
        "Inverzija kruga koji je ortogonalan na krug u odnosu na koji invertujemo(to je taj isti "
        "krug) \n");
    return pokreniZadatak(argc, argv, naslov, tekst, [] { inverzijaKruga(Krug(Tacka(5, 5), 5)); });
}
