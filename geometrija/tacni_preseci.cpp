/*
 * Intersects lines and circles by measuring along directions. The lines built here get directions
 * of length 1, which presekPraveIKruga counts on when it takes a projection for a distance.
 * Nothing is kept between calls, and the points in x are to be used only as far as the result
 * counts them.
 */
#include "tacni_preseci.h"

#include <cmath>

TacnaPrava pravaKrozTacke(TacnaTacka a, TacnaTacka b) {
    // Two equal points give d = 0 and a NaN direction, which presekPravih then refuses by its
    // isfinite test on det.
    const double d = std::hypot(b.x - a.x, b.y - a.y);
    return {a.x, a.y, (b.x - a.x) / d, (b.y - a.y) / d};
}

TacnaPrava normala(TacnaTacka t, double ux, double uy) {
    const double d = std::hypot(ux, uy);
    return {t.x, t.y, -uy / d, ux / d};
}

bool presekPravih(const TacnaPrava& a, const TacnaPrava& b, TacnaTacka& x) {
    const double det = a.ux * b.uy - a.uy * b.ux;
    if (det == 0 || !std::isfinite(det)) return false;
    const double t = ((b.x - a.x) * b.uy - (b.y - a.y) * b.ux) / det;
    x = {a.x + t * a.ux, a.y + t * a.uy};
    return std::isfinite(x.x) && std::isfinite(x.y);
}

int presekPraveIKruga(const TacnaPrava& p, const TacanKrug& k, TacnaTacka x[2]) {
    // The foot of the perpendicular from the centre, then half the chord either way.
    const double t = (k.x - p.x) * p.ux + (k.y - p.y) * p.uy;
    const double fx = p.x + t * p.ux, fy = p.y + t * p.uy;
    const double d = std::hypot(k.x - fx, k.y - fy), r = std::fabs(k.r);
    // Negated so that a NaN distance also counts as no meeting.
    if (!(d <= r)) return 0;
    const double h = std::sqrt((r - d) * (r + d));
    x[0] = {fx - h * p.ux, fy - h * p.uy};
    x[1] = {fx + h * p.ux, fy + h * p.uy};
    return h > 0 ? 2 : 1;
}

int presekKrugova(const TacanKrug& a, const TacanKrug& b, TacnaTacka x[2]) {
    const double dx = b.x - a.x, dy = b.y - a.y, d = std::hypot(dx, dy);
    const double ra = std::fabs(a.r), rb = std::fabs(b.r);
    if (!(d > 0) || d > ra + rb || d < std::fabs(ra - rb)) return 0;
    // Along the line of centres to the chord, then across it.
    const double s = (d * d + (ra - rb) * (ra + rb)) / (2 * d);
    // Radii 5 and 5 with centres 6 apart give s = 3 and h = 4. Near tangency rounding can take h2
    // just below 0, hence the clamp before the root.
    const double h2 = (ra - s) * (ra + s);
    const double h = h2 > 0 ? std::sqrt(h2) : 0;
    const double ux = dx / d, uy = dy / d;
    x[0] = {a.x + s * ux - h * uy, a.y + s * uy + h * ux};
    x[1] = {a.x + s * ux + h * uy, a.y + s * uy - h * ux};
    return h > 0 ? 2 : 1;
}

double rastojanje(TacnaTacka a, TacnaTacka b) { return std::hypot(b.x - a.x, b.y - a.y); }
