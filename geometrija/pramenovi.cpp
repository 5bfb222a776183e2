#include "pramenovi.h"

#include <cmath>

namespace {

// Through the two points: centres on the perpendicular bisector, t from the midpoint, the
// radius sqrt(h^2 + t^2); evenly in the angle at which they cross the line ab.
void krozTacke(TacnaTacka m, TacnaTacka u, double h, Pramen& p) {
    const TacnaTacka n{-u.y, u.x};
    for (int k = -(CLANOVA_PRAMENA / 2); k <= CLANOVA_PRAMENA / 2; ++k) {
        const double t = h * std::tan(k * M_PI / (CLANOVA_PRAMENA + 1));
        p.krugovi.push_back({m.x + t * n.x, m.y + t * n.y, std::hypot(h, t)});
    }
    p.prave.push_back({m.x, m.y, u.x, u.y});
}

// About the two limit points: centres on the line ab, s = h cosh(l) from the midpoint either
// way, the radius h sinh(l).
void granicneTacke(TacnaTacka m, TacnaTacka u, double h, Pramen& p) {
    for (int k = 1; k <= CLANOVA_PRAMENA / 2; ++k)
        for (const int strana : {-1, 1}) {
            const double l = 0.3 * k, s = strana * h * std::cosh(l);
            p.krugovi.push_back({m.x + s * u.x, m.y + s * u.y, h * std::sinh(l)});
        }
    p.prave.push_back({m.x, m.y, -u.y, u.x});
}

// Touching the line through a with direction v at a: centres on the normal, the radius their
// distance from a, from a tenth of |ab| to sixteen times it.
void dodirni(TacnaTacka a, TacnaTacka v, double d, Pramen& p) {
    const TacnaTacka n{-v.y, v.x};
    for (int k = -2; k <= 2; ++k)
        for (const int strana : {-1, 1}) {
            const double t = strana * d * std::pow(2.0, k);
            p.krugovi.push_back({a.x + t * n.x, a.y + t * n.y, std::fabs(t)});
        }
    p.prave.push_back({a.x, a.y, v.x, v.y});
}

}  // namespace

void pramenovi(VrstaPramena vrsta, TacnaTacka a, TacnaTacka b, Pramen& prvi, Pramen& drugi) {
    prvi = {};
    drugi = {};
    const double d = std::hypot(b.x - a.x, b.y - a.y);
    if (!(d > TOLERANCIJA)) return;
    const TacnaTacka u{(b.x - a.x) / d, (b.y - a.y) / d};
    const TacnaTacka m{(a.x + b.x) / 2, (a.y + b.y) / 2};
    switch (vrsta) {
        case VrstaPramena::KROZ_TACKE:
            krozTacke(m, u, d / 2, prvi);
            granicneTacke(m, u, d / 2, drugi);
            break;
        case VrstaPramena::GRANICNE_TACKE:
            granicneTacke(m, u, d / 2, prvi);
            krozTacke(m, u, d / 2, drugi);
            break;
        case VrstaPramena::DODIRNI:
            dodirni(a, u, d, prvi);
            dodirni(a, {-u.y, u.x}, d, drugi);
            break;
    }
}

KrugInverzije inverzijaPramena(TacnaTacka a, TacnaTacka b) {
    return {a.x, a.y, std::hypot(b.x - a.x, b.y - a.y)};
}
