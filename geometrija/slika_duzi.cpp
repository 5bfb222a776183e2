/*
 * Finds the arc a segment inverts to by taking the image circle of its line and measuring on it
 * the angles of both end images and of the centre. Where no such circle serves, the result asks
 * for sampling through tackeSlikeDuzi instead.
 */
#include "slika_duzi.h"

#include <cmath>

namespace {

constexpr double PUN_KRUG = 2 * M_PI;

double ugao(double x, double y, const TacanKrug& k) {
    double u = std::atan2(y - k.y, x - k.x);
    if (u < 0) u += PUN_KRUG;
    return u;
}

}  // namespace

SlikaDuzi slikaDuzi(Tacka a, Tacka b, const KrugInverzije& k) {
    SlikaDuzi s;
    TacnaPrava prava;
    if (!pravaKroz(a, b, k, prava)) return s;
    const SlikaKrive slika = slikaPrave(prava, k);
    double ax, ay, bx, by;
    if (slika.vrsta == VrstaSlike::PRAVA || !slikaTacke(a.x, a.y, k, ax, ay) ||
        !slikaTacke(b.x, b.y, k, bx, by)) {
        s.tackuPoTacku = true;
        return s;
    }
    // From A' to B' or from B' to A', counterclockwise, whichever way does not pass the centre.
    const TacanKrug& c = slika.krug;
    const double alfa = ugao(ax, ay, c), beta = ugao(bx, by, c), gama = ugao(k.x, k.y, c);
    const auto napred = [](double od, double dokle) {
        const double d = dokle - od;
        return d < 0 ? d + PUN_KRUG : d;
    };
    // With A' at 350 degrees and B' at 20, B' comes after 30 degrees; a centre at 90 comes after
    // 100, so the arc is those 30 from A'. A centre at 10 comes first, and the arc is the 330 from
    // B'.
    if (napred(alfa, gama) > napred(alfa, beta)) {
        s.lukovi.push_back({c, alfa, napred(alfa, beta)});
    } else {
        s.lukovi.push_back({c, beta, napred(beta, alfa)});
    }
    return s;
}

TackaKrive tackeSlikeDuzi(Tacka a, Tacka b, const KrugInverzije& k) {
    const double ax = a.x, ay = a.y, dx = double(b.x) - a.x, dy = double(b.y) - a.y;
    return [ax, ay, dx, dy, k](double t, TacnaTacka& p) {
        return slikaTacke(ax + t * dx, ay + t * dy, k, p.x, p.y);
    };
}
