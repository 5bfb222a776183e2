#include "inverzija_kruga.h"

#include "konstrukcije.h"
#include "scena.h"

#include <cmath>

namespace {

// The power of O within this fraction of rho^2 counts as zero: the circle passes through O.
constexpr double TOLERANCIJA_MOCI = 0.00001;

}  // namespace

void inverzijaKrugaVanKruga() {
    dodajKrug(PLAVA, Krug(Tacka(8, 8), 3));
    const float k = jednostruko(static_cast<double>(R) * R / 119);
    const float m = jednostruko(8 * static_cast<double>(k));
    const float rho = jednostruko(3 * static_cast<double>(std::fabs(k)));
    dodajKrug(CRVENA, Krug(Tacka(m, m), rho));
}

void inverzijaKruga(Krug krug) {
    dodajKrug(PLAVA, krug);
    const double mx = krug.centar.x;
    const double my = krug.centar.y;
    const double rho = krug.poluprecnik;
    // The power of the centre of inversion with respect to the circle, never rounded.
    const double d = mx * mx + my * my - rho * rho;

    if (std::fabs(d) <= TOLERANCIJA_MOCI * rho * rho) {
        // Through the centre: the point of the circle farthest from O goes to the line's point.
        const Tacka daleka(jednostruko(2 * mx), jednostruko(2 * my));
        Prava slika(inverzijaTacke(daleka, R), Tacka(-krug.centar.y, krug.centar.x));
        slika.boja = CRVENA;
        prave.push_back(slika);
        return;
    }
    const float k = jednostruko(static_cast<double>(R) * R / d);
    const double kd = k;
    const Tacka centar(jednostruko(kd * mx), jednostruko(kd * my));
    dodajKrug(CRVENA, Krug(centar, jednostruko(std::fabs(kd) * rho)));
}
