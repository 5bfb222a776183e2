#include "tacna_inverzija.h"

#include <cmath>

bool pravaKroz(Tacka p, Tacka q, double r, TacnaPrava& prava) {
    const double dx = static_cast<double>(q.x) - p.x;
    const double dy = static_cast<double>(q.y) - p.y;
    const double d = std::hypot(dx, dy);
    if (!(d > TOLERANCIJA * std::fabs(r))) return false;
    prava = {p.x, p.y, dx / d, dy / d};
    return true;
}

double rastojanjeOdCentra(const TacnaPrava& p) { return std::fabs(p.x * p.uy - p.y * p.ux); }

double rastojanjeOdCentra(const TacanKrug& k) {
    return std::fabs(std::hypot(k.x, k.y) - std::fabs(k.r));
}

SlikaKrive slikaPrave(const TacnaPrava& p, double r) {
    SlikaKrive s;
    if (rastojanjeOdCentra(p) <= TOLERANCIJA * std::fabs(r)) {
        s.vrsta = VrstaSlike::PRAVA;
        s.prava = p;
        return s;
    }
    // The foot F of the perpendicular; its image is r^2 F / |F|^2, the far end of the diameter.
    const double t = p.x * p.ux + p.y * p.uy;
    const double fx = p.x - t * p.ux;
    const double fy = p.y - t * p.uy;
    const double f2 = fx * fx + fy * fy;
    const double q = r * r / (2 * f2);
    s.vrsta = VrstaSlike::KRUG;
    s.krug = {q * fx, q * fy, r * r / (2 * std::sqrt(f2))};
    return s;
}

SlikaKrive slikaKruga(const TacanKrug& k, double r) {
    SlikaKrive s;
    const double rho = std::fabs(k.r);
    const double granica = TOLERANCIJA * std::fabs(r);
    if (!(rho > granica)) return s;
    const double m = std::hypot(k.x, k.y);
    if (std::fabs(m - rho) <= granica) {
        // The far point M (1 + rho / |M|) maps to the line's point r^2 / (|M| + rho) along OM.
        const double a = r * r / ((m + rho) * m);
        s.vrsta = VrstaSlike::PRAVA;
        s.prava = {a * k.x, a * k.y, -k.y / m, k.x / m};
        return s;
    }
    // (|M| - rho)(|M| + rho): the power of the centre, without the cancellation of |M|^2 - rho^2.
    const double kk = r * r / ((m - rho) * (m + rho));
    s.vrsta = VrstaSlike::KRUG;
    s.krug = {kk * k.x, kk * k.y, std::fabs(kk) * rho};
    return s;
}
