#include "inverzija_prave.h"

#include "konstrukcije.h"
#include "scena.h"

#include <cmath>

void inverzijaPrave(Prava prava) {
    prava.boja = PLAVA;
    prave.push_back(prava);

    // Whether the line passes through the centre is read off where it meets the diagonal y = x:
    // the probe point stays (0, 0) unless exactly one meeting point is written.
    const Prava proba(Tacka(0, 0, 0), Tacka(-1, -1, 0));
    Tacka presekProbe(0, 0);
    const int polozaj = presekPravih(proba, prava, presekProbe);

    const Tacka& d = prava.pravac;
    Prava normala(Tacka(O.x, O.y, 0), Tacka(-d.y, d.x, 0));
    if (polozaj == PARALELNE) {
        normala.boja = CRNA;
        prave.push_back(normala);
    } else if (presekProbe.x == 0 && presekProbe.y == 0) {
        prava.boja = CRVENA;
        prave.push_back(prava);
        return;
    }

    Tacka podnozje(0, 0, 0);
    presekPravih(prava, normala, podnozje);
    const Tacka slika = inverzijaTacke(podnozje, R);

    const float s = jednostruko(static_cast<double>(slika.x) * slika.x +
                                static_cast<double>(slika.y) * slika.y);
    const float koren = jednostruko(std::sqrt(static_cast<double>(s)));
    const float poluprecnik = jednostruko(koren * 0.5);
    const Tacka centar(jednostruko(slika.x * 0.5), jednostruko(slika.y * 0.5), 0);
    dodajKrug(CRVENA, Krug(centar, poluprecnik));
}
