#include "tacna_inverzija.h"

#include <cmath>

// Each construction works about the centre of inversion: the handles' coordinates less the
// centre's, which single-precision values leave exact in double, and the result moved back.

bool slikaTacke(double x, double y, const KrugInverzije& k, double& sx, double& sy) {
    const double dx = x - k.x, dy = y - k.y;
    if (!(std::hypot(dx, dy) > TOLERANCIJA * std::fabs(k.r))) return false;
    const double q = k.r * k.r;
    const double d = dx * dx + dy * dy;
    // Product first, division last, as inverzijaTacke does: at O the same bits.
    sx = k.x + dx * q / d;
    sy = k.y + dy * q / d;
    return std::isfinite(sx) && std::isfinite(sy);
}

bool pravaKroz(const TacnaTacka& p, const TacnaTacka& q, const KrugInverzije& k,
               TacnaPrava& prava) {
    const double dx = q.x - p.x, dy = q.y - p.y;
    const double d = std::hypot(dx, dy);
    if (!(d > TOLERANCIJA * std::fabs(k.r))) return false;
    prava = {p.x, p.y, dx / d, dy / d};
    return true;
}

bool pravaKroz(Tacka p, Tacka q, const KrugInverzije& k, TacnaPrava& prava) {
    return pravaKroz(TacnaTacka{p.x, p.y}, TacnaTacka{q.x, q.y}, k, prava);
}

double rastojanjeOdCentra(const TacnaPrava& p, const KrugInverzije& k) {
    return std::fabs((p.x - k.x) * p.uy - (p.y - k.y) * p.ux);
}

double rastojanjeOdCentra(const TacanKrug& kr, const KrugInverzije& k) {
    return std::fabs(std::hypot(kr.x - k.x, kr.y - k.y) - std::fabs(kr.r));
}

SlikaKrive slikaPrave(const TacnaPrava& p, const KrugInverzije& k) {
    SlikaKrive s;
    const double r = k.r;
    if (rastojanjeOdCentra(p, k) <= TOLERANCIJA * std::fabs(r)) {
        s.vrsta = VrstaSlike::PRAVA;
        s.prava = p;
        return s;
    }
    // The foot F of the perpendicular; its image is r^2 F / |F|^2, the far end of the diameter.
    const double px = p.x - k.x, py = p.y - k.y;
    const double t = px * p.ux + py * p.uy;
    const double fx = px - t * p.ux;
    const double fy = py - t * p.uy;
    const double f2 = fx * fx + fy * fy;
    const double q = r * r / (2 * f2);
    s.vrsta = VrstaSlike::KRUG;
    s.krug = {k.x + q * fx, k.y + q * fy, r * r / (2 * std::sqrt(f2))};
    return s;
}

SlikaKrive slikaKruga(const TacanKrug& kr, const KrugInverzije& k) {
    SlikaKrive s;
    const double r = k.r;
    const double rho = std::fabs(kr.r);
    const double granica = TOLERANCIJA * std::fabs(r);
    if (!(rho > granica)) return s;
    const double mx = kr.x - k.x, my = kr.y - k.y;
    const double m = std::hypot(mx, my);
    if (std::fabs(m - rho) <= granica) {
        // The far point M (1 + rho / |M|) maps to the line's point r^2 / (|M| + rho) along OM.
        const double a = r * r / ((m + rho) * m);
        s.vrsta = VrstaSlike::PRAVA;
        s.prava = {k.x + a * mx, k.y + a * my, -my / m, mx / m};
        return s;
    }
    // (|M| - rho)(|M| + rho): the power of the centre, without the cancellation of |M|^2 - rho^2.
    const double kk = r * r / ((m - rho) * (m + rho));
    s.vrsta = VrstaSlike::KRUG;
    s.krug = {k.x + kk * mx, k.y + kk * my, std::fabs(kk) * rho};
    return s;
}

TacnaTacka odrazUPravoj(const TacnaPrava& p, TacnaTacka z) {
    // Twice the foot of the perpendicular, less the point.
    const double t = (z.x - p.x) * p.ux + (z.y - p.y) * p.uy;
    return {2 * (p.x + t * p.ux) - z.x, 2 * (p.y + t * p.uy) - z.y};
}
