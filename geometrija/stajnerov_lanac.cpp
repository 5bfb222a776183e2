/*
 * Builds a closed ring of touching circles between two concentric ones, then inverts all of them
 * in the circle about O. The inner radius follows from the count alone, so the ring closes at any
 * angle.
 */
#include "stajnerov_lanac.h"

#include <cmath>

namespace {

constexpr double STEPEN = M_PI / 180;

}  // namespace

TacnaTacka centarPrstena() { return {7, 0}; }

namespace {

constexpr double SPOLJNI_POLUPRECNIK = 3;

double unutrasnjiPoluprecnik(int n) {
    // Neighbours touch when the centres' distance times sin(pi / n) is the small radius. For n =
    // 6, s = 0.5: inner radius 1, centres 2 from M, small radius 1.
    const double s = std::sin(M_PI / n);
    return SPOLJNI_POLUPRECNIK * (1 - s) / (1 + s);
}

}  // namespace

double poluprecnikCentaraLanca(int n) {
    return (SPOLJNI_POLUPRECNIK + unutrasnjiPoluprecnik(n)) / 2;
}

SteinerovLanac stajnerovLanac(int n, double ugao, double r) {
    SteinerovLanac l{};
    const TacnaTacka m = centarPrstena();
    const double r1 = unutrasnjiPoluprecnik(n);
    l.spoljni = {m.x, m.y, SPOLJNI_POLUPRECNIK};
    l.unutrasnji = {m.x, m.y, r1};
    const double d = poluprecnikCentaraLanca(n), rho = (SPOLJNI_POLUPRECNIK - r1) / 2;
    for (int i = 0; i < n; ++i) {
        const double u = ugao * STEPEN + 2 * M_PI * i / n;
        l.krugovi.push_back({m.x + d * std::cos(u), m.y + d * std::sin(u), rho});
    }
    const KrugInverzije o = krugOkoO(r);
    l.slikaSpoljnog = slikaKruga(l.spoljni, o).krug;
    l.slikaUnutrasnjeg = slikaKruga(l.unutrasnji, o).krug;
    // In the order of krugovi, so that slike[i] is the image of krugovi[i].
    for (const TacanKrug& k : l.krugovi) l.slike.push_back(slikaKruga(k, o).krug);
    return l;
}
