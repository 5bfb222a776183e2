#include "inverzija_kruga.h"

#include "scena.h"

#include <cmath>

void inverzijaKrugaVanKruga() {
    dodajKrug(PLAVA, Krug(Tacka(8, 8), 3));
    const float k = jednostruko(static_cast<double>(R) * R / 119);
    const float m = jednostruko(8 * static_cast<double>(k));
    const float rho = jednostruko(3 * static_cast<double>(std::fabs(k)));
    dodajKrug(CRVENA, Krug(Tacka(m, m), rho));
}
