/*
 * Each polar formula becomes a closure holding its own copies of the parameters, and one shared
 * helper turns angle and radius into a point, refusing any that is not finite.
 */
#include "polarne_krive.h"

#include <cmath>
#include <utility>

namespace {

// The point at polar angle t and distance r (negative: on the opposite side).
bool polarno(double t, double r, TacnaTacka& p) {
    p = {r * std::cos(t), r * std::sin(t)};
    return std::isfinite(p.x) && std::isfinite(p.y);
}

}  // namespace

// For e > 1 the denominator goes negative past the asymptotes, and the negative r gives the other
// branch.
TackaKrive konikaOkoZize(double l, double e, double fi) {
    return [l, e, fi](double t, TacnaTacka& p) {
        return polarno(t, l / (1 + e * std::cos(t - fi)), p);
    };
}

// A negative cosine makes the root not a number and a zero one makes r infinite; polarno returns
// false for both.
TackaKrive jednakostranaHiperbola(double a, double fi) {
    return [a, fi](double t, TacnaTacka& p) {
        return polarno(t, a / std::sqrt(std::cos(2 * (t - fi))), p);
    };
}

TackaKrive arhimedovaSpirala(double a) {
    return [a](double t, TacnaTacka& p) { return polarno(t, a * t, p); };
}

TackaKrive logaritamskaSpirala(double r0, double b) {
    return [r0, b](double t, TacnaTacka& p) { return polarno(t, r0 * std::exp(b * t), p); };
}

// The && order matters: q is read only once kriva has set it.
TackaKrive slikaKrive(TackaKrive kriva, const KrugInverzije& k) {
    return [kriva = std::move(kriva), k](double t, TacnaTacka& p) {
        TacnaTacka q;
        return kriva(t, q) && slikaTacke(q.x, q.y, k, p.x, p.y);
    };
}

// For e = 0.5 and V = (2, 0), s = 3 and D = (6, 0), so |OV| / |VD| = 2 / 4.
Tacka direktrisa(const Tacka& v, double e) {
    const double s = 1 + 1 / e;
    return Tacka(jednostruko(v.x * s), jednostruko(v.y * s));
}
