#include "dve_inverzije.h"

#include <cmath>
#include <complex>

namespace {

using Kompleksan = std::complex<double>;

Kompleksan kao(const TacnaTacka& t) { return {t.x, t.y}; }
TacnaTacka tacka(const Kompleksan& z) { return {z.real(), z.imag()}; }

bool konacan(const Kompleksan& z) { return std::isfinite(z.real()) && std::isfinite(z.imag()); }

// (q - a) / (q - b): the coordinate in which circles through a and b are lines through 0, and
// circles about the limit points a and b circles about 0.
Kompleksan odnos(const Kompleksan& q, const Kompleksan& a, const Kompleksan& b) {
    return (q - a) / (q - b);
}

}  // namespace

Slaganje slaganjeInverzija(const KrugInverzije& k1, const KrugInverzije& k2) {
    const Kompleksan c1{k1.x, k1.y}, c2{k2.x, k2.y};
    const double r1 = k1.r, r2 = k2.r, d = std::abs(c2 - c1);
    const double tol = TOLERANCIJA * std::max(r1, r2);
    Slaganje s;
    if (d <= tol) {
        s.vrsta = std::abs(r1 - r2) <= tol ? VrstaSlaganja::ISTO : VrstaSlaganja::HOMOTETIJA;
        s.a = tacka(c1);
        s.k = (r2 / r1) * (r2 / r1);
        return s;
    }
    const Kompleksan u = (c2 - c1) / d;  // along the line of centres
    // The points of each circle on that line, never a crossing or a limit point.
    const Kompleksan q1 = c1 - r1 * u, q2 = c2 + r2 * u;
    const bool spolja = std::abs(d - (r1 + r2)) <= tol,
               iznutra = std::abs(d - std::abs(r1 - r2)) <= tol;
    if (spolja || iznutra) {
        // The point of contact; after 1 / (z - P) both circles are lines of normal conj(u), at
        // 1 / (2 r s) from 0 (s: on which side of P the centre lies), and the two reflections a
        // translation by twice their distance.
        const Kompleksan p = spolja || r1 > r2 ? c1 + r1 * u : c1 - r1 * u;
        const double s1 = std::real((c1 - p) * std::conj(u)) > 0 ? 1 : -1;
        const double s2 = std::real((c2 - p) * std::conj(u)) > 0 ? 1 : -1;
        s.vrsta = VrstaSlaganja::PARABOLICKO;
        s.a = tacka(p);
        s.pomak = tacka((1 / (r2 * s2) - 1 / (r1 * s1)) * std::conj(u));
        return s;
    }
    // The radical axis crosses the line of centres x0 from c1.
    const double x0 = (d * d + r1 * r1 - r2 * r2) / (2 * d);
    if (d < r1 + r2 && d > std::abs(r1 - r2)) {
        // Through the crossings both circles are lines through 0, each inversion a reflection in
        // its line, the two together a turn by twice the angle from the first line to the second.
        const double h = std::sqrt(std::max(0.0, r1 * r1 - x0 * x0));
        const Kompleksan n = u * Kompleksan(0, 1);
        const Kompleksan a = c1 + x0 * u + h * n, b = c1 + x0 * u - h * n;
        double ugao = 2 * (std::arg(odnos(q2, a, b)) - std::arg(odnos(q1, a, b)));
        ugao = std::remainder(ugao, 2 * M_PI);
        s.vrsta = VrstaSlaganja::ELIPTICKO;
        s.a = tacka(a);
        s.b = tacka(b);
        s.ugao = ugao;
        return s;
    }
    // About the limit points both circles are circles about 0, |z| = rho, each inversion
    // z -> rho^2 / conj(z), the two together a dilation by (rho2 / rho1)^2.
    const double p = std::sqrt(std::max(0.0, x0 * x0 - r1 * r1));
    const Kompleksan a = c1 + (x0 - p) * u, b = c1 + (x0 + p) * u;
    const double rho1 = std::abs(odnos(q1, a, b)), rho2 = std::abs(odnos(q2, a, b));
    s.vrsta = VrstaSlaganja::HIPERBOLICKO;
    s.a = tacka(a);
    s.b = tacka(b);
    s.k = (rho2 / rho1) * (rho2 / rho1);
    return s;
}

bool dveInverzije(const KrugInverzije& k1, const KrugInverzije& k2, TacnaTacka z, TacnaTacka& w) {
    double x, y;
    if (!slikaTacke(z.x, z.y, k1, x, y) || !slikaTacke(x, y, k2, x, y)) return false;
    w = {x, y};
    return true;
}

bool preslikajSlaganjem(const Slaganje& s, TacnaTacka tz, TacnaTacka& tw) {
    const Kompleksan z = kao(tz), a = kao(s.a), b = kao(s.b);
    Kompleksan w;
    switch (s.vrsta) {
        case VrstaSlaganja::ISTO:
            w = z;
            break;
        case VrstaSlaganja::HOMOTETIJA:
            w = a + s.k * (z - a);
            break;
        case VrstaSlaganja::ELIPTICKO:
        case VrstaSlaganja::HIPERBOLICKO: {
            // (w - a) / (w - b) = m, solved for w.
            const Kompleksan m =
                (s.vrsta == VrstaSlaganja::ELIPTICKO ? std::polar(1.0, s.ugao) : Kompleksan(s.k)) *
                odnos(z, a, b);
            w = (a - m * b) / (1.0 - m);
            break;
        }
        case VrstaSlaganja::PARABOLICKO:
            w = a + 1.0 / (1.0 / (z - a) + kao(s.pomak));
            break;
        case VrstaSlaganja::TRANSLACIJA:
            w = z + kao(s.pomak);
            break;
        case VrstaSlaganja::ROTACIJA:
            w = a + std::polar(1.0, s.ugao) * (z - a);
            break;
    }
    if (!konacan(w)) return false;
    tw = tacka(w);
    return true;
}

TacnaTacka dvaOdraza(const TacnaPrava& p1, const TacnaPrava& p2, TacnaTacka z) {
    return odrazUPravoj(p2, odrazUPravoj(p1, z));
}

Slaganje slaganjeOdraza(const TacnaPrava& p1, const TacnaPrava& p2) {
    Slaganje s;
    const double sinus = p1.ux * p2.uy - p1.uy * p2.ux;
    if (std::fabs(sinus) <= TOLERANCIJA) {
        // The normal of p1, and how far along it p2 lies.
        const double nx = -p1.uy, ny = p1.ux;
        const double d = (p2.x - p1.x) * nx + (p2.y - p1.y) * ny;
        s.vrsta = std::fabs(d) <= TOLERANCIJA ? VrstaSlaganja::ISTO : VrstaSlaganja::TRANSLACIJA;
        s.pomak = {2 * d * nx, 2 * d * ny};
        return s;
    }
    // p1 + t u1 on p2: t from the cross products.
    const double t = ((p2.x - p1.x) * p2.uy - (p2.y - p1.y) * p2.ux) / sinus;
    s.vrsta = VrstaSlaganja::ROTACIJA;
    s.a = {p1.x + t * p1.ux, p1.y + t * p1.uy};
    s.ugao = std::remainder(2 * std::atan2(sinus, p1.ux * p2.ux + p1.uy * p2.uy), 2 * M_PI);
    return s;
}
