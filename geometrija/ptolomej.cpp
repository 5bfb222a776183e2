#include "ptolomej.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace {

double duzina(const TacnaTacka& a, const TacnaTacka& b) { return std::hypot(b.x - a.x, b.y - a.y); }
TacnaTacka tacna(const Tacka& t) { return {t.x, t.y}; }

}  // namespace

void straneNejednakosti(const TacnaTacka& a, const TacnaTacka& b, const TacnaTacka& c,
                        const TacnaTacka& d, double& leva, double& desna) {
    leva = duzina(a, c) * duzina(b, d);
    desna = duzina(a, b) * duzina(c, d) + duzina(a, d) * duzina(b, c);
}

void straneNejednakosti(const Tacka& a, const Tacka& b, const Tacka& c, const Tacka& d,
                        double& leva, double& desna) {
    straneNejednakosti(tacna(a), tacna(b), tacna(c), tacna(d), leva, desna);
}

PolozajPtolomeja polozajPtolomeja(const Tacka& a, const Tacka& b, const Tacka& c, const Tacka& d) {
    const std::complex<double> t[4] = {{a.x, a.y}, {b.x, b.y}, {c.x, c.y}, {d.x, d.y}};
    const auto rast = [&](int i, int j) { return std::abs(t[i] - t[j]); };
    double velicina = 0;
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j) velicina = std::max(velicina, rast(i, j));
    const double granica = TOLERANCIJA * velicina;
    const auto jedna = [&](int i, int j) { return rast(i, j) <= granica; };
    // A = B: |AC| |AD| on both sides; likewise for every two neighbours.
    if (jedna(0, 1) || jedna(1, 2) || jedna(2, 3) || jedna(3, 0))
        return PolozajPtolomeja::SUSEDNE_U_TACKI;
    // A = C or B = D: the left side is 0, the right is not.
    if (jedna(0, 2) || jedna(1, 3)) return PolozajPtolomeja::OPSTI;
    // The line through the ends of the longest side of ABC, and the third point's distance.
    int p = 0, q = 1, treca = 2;
    if (rast(1, 2) > rast(p, q)) p = 1, q = 2, treca = 0;
    if (rast(2, 0) > rast(p, q)) p = 2, q = 0, treca = 1;
    const auto odPrave = [&](int i) {
        return std::fabs(std::imag(std::conj(t[q] - t[p]) * (t[i] - t[p]))) / rast(p, q);
    };
    const bool naPravoj = odPrave(treca) <= granica;
    bool uz;
    if (naPravoj) {
        uz = odPrave(3) <= granica;
    } else {
        // The circle through A, B and C, about A.
        const std::complex<double> u = t[1] - t[0], v = t[2] - t[0];
        const double dvostruka = 2 * std::imag(std::conj(u) * v);
        const std::complex<double> m(
            (v.imag() * std::norm(u) - u.imag() * std::norm(v)) / dvostruka,
            (u.real() * std::norm(v) - v.real() * std::norm(u)) / dvostruka);
        const double rho = std::abs(m);
        uz = std::fabs(std::abs(t[3] - t[0] - m) - rho) <= TOLERANCIJA * std::min(rho, velicina);
    }
    // B and D on the two arcs between A and C.
    const std::complex<double> dvorazmera =
        (t[0] - t[1]) * (t[2] - t[3]) / ((t[0] - t[3]) * (t[2] - t[1]));
    if (!uz || !(dvorazmera.real() < 0)) return PolozajPtolomeja::OPSTI;
    return naPravoj ? PolozajPtolomeja::NA_PRAVOJ : PolozajPtolomeja::NA_KRUGU;
}
