#include "inverzija_kruga.h"

#include "scena.h"

#include <cmath>

namespace {

float f(double v) { return static_cast<float>(v); }

}  // namespace

void inverzijaKrugaVanKruga() {
    dodajKrug(PLAVA, Krug(Tacka(8, 8), 3));
    const float k = f(static_cast<double>(R) * R / 119);
    const float m = f(8 * static_cast<double>(k));
    const float rho = f(3 * static_cast<double>(std::fabs(k)));
    dodajKrug(CRVENA, Krug(Tacka(m, m), rho));
}
