#include "apolonijeva_mreza.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <queue>

namespace {

using Kompleks = std::complex<double>;

// A circle as Descartes' theorem takes it: its curvature, and the curvature times its centre.
struct Kriv {
    double k;
    Kompleks kc;
};

Kriv izKruga(const TacanKrug& t, double znak) {
    const double k = znak / t.r;
    return {k, k * Kompleks(t.x, t.y)};
}

KrugMreze uKrug(const Kriv& c) {
    const Kompleks s = c.kc / c.k;
    return {{s.real(), s.imag(), 1 / std::fabs(c.k)}, c.k, {}};
}

// The circle of curvature k touching the three: its centre p from |p - ci|^2 = (1/k + ri)^2,
// one equation less another twice over.
bool krozDodire(const TacanKrug t[3], double k, Kriv& rezultat) {
    const double ro = 1 / k;
    double a[2][2], b[2];
    for (int i = 0; i < 2; ++i) {
        const TacanKrug &p = t[0], &q = t[i + 1];
        a[i][0] = 2 * (q.x - p.x);
        a[i][1] = 2 * (q.y - p.y);
        b[i] = (q.x * q.x + q.y * q.y) - (p.x * p.x + p.y * p.y) - (q.r * q.r - p.r * p.r) -
               2 * ro * (q.r - p.r);
    }
    const double det = a[0][0] * a[1][1] - a[0][1] * a[1][0];
    if (det == 0) return false;
    const Kompleks s{(b[0] * a[1][1] - b[1] * a[0][1]) / det,
                     (a[0][0] * b[1] - a[1][0] * b[0]) / det};
    rezultat = {k, k * s};
    return std::isfinite(s.real()) && std::isfinite(s.imag());
}

// A gap: three circles that touch, the fourth that touches them on the other side, and the
// circle that fills it.
struct Praznina {
    std::size_t x, y, z, w;
    Kriv nova;
    double poluprecnik;
    std::size_t redni;  // equal radii in the order found: both libraries' heaps then agree
    bool operator<(const Praznina& o) const {
        return poluprecnik != o.poluprecnik ? poluprecnik < o.poluprecnik : redni > o.redni;
    }
};

Kompleks dodir(const Kriv& a, const Kriv& b) { return (a.kc + b.kc) / (a.k + b.k); }

// Whether the circle through the gap's three points of contact, which holds the gap, reaches
// into the region.
bool uOblasti(const Kriv& a, const Kriv& b, const Kriv& c, const Oblast& o) {
    const Kompleks p = dodir(a, b), q = dodir(b, c), r = dodir(c, a);
    const Kompleks u = q - p, v = r - p;
    const double d = 2 * (u.real() * v.imag() - u.imag() * v.real());
    if (d == 0) return true;
    const Kompleks s = p + Kompleks(v.imag() * std::norm(u) - u.imag() * std::norm(v),
                                    u.real() * std::norm(v) - v.real() * std::norm(u)) /
                               d;
    const double rr = std::sqrt(std::norm(p - s));
    return s.real() + rr >= o.minX && s.real() - rr <= o.maxX && s.imag() + rr >= o.minY &&
           s.imag() - rr <= o.maxY;
}

}  // namespace

bool dodirniKrugovi(TacnaTacka a, TacnaTacka b, TacnaTacka c, TacanKrug k[3]) {
    // Square roots, not hypot: every build rounds them alike.
    const auto d = [](TacnaTacka u, TacnaTacka v) {
        return std::sqrt((v.x - u.x) * (v.x - u.x) + (v.y - u.y) * (v.y - u.y));
    };
    const double ab = d(a, b), bc = d(b, c), ca = d(c, a);
    k[0] = {a.x, a.y, (ab + ca - bc) / 2};
    k[1] = {b.x, b.y, (ab + bc - ca) / 2};
    k[2] = {c.x, c.y, (bc + ca - ab) / 2};
    return k[0].r > TOLERANCIJA && k[1].r > TOLERANCIJA && k[2].r > TOLERANCIJA;
}

void apolonijevaMreza(const TacanKrug k[3], double najmanji, const Oblast& vidljivo,
                      std::size_t najvise, ApolonijevaMreza& m) {
    m = {};
    std::vector<Kriv> c;
    c.reserve(SPOLJNI + 1);
    for (int i = 0; i < 3; ++i) c.push_back(izKruga(k[i], 1));
    const double zbir = c[0].k + c[1].k + c[2].k;
    const double koren = 2 * std::sqrt(c[0].k * c[1].k + c[1].k * c[2].k + c[2].k * c[0].k);
    Kriv unutrasnji{}, spoljni{};
    if (!krozDodire(k, zbir + koren, unutrasnji)) return;
    c.push_back(unutrasnji);
    // The other one: a line where its curvature is nothing beside the others'.
    const double ks = zbir - koren;
    m.spoljniJePrava = std::fabs(ks) <= 1e-12 * zbir || !krozDodire(k, ks, spoljni);
    if (!m.spoljniJePrava) c.push_back(spoljni);
    for (const Kriv& x : c) m.krugovi.push_back(uKrug(x));

    std::priority_queue<Praznina> red;
    std::size_t redniBroj = 0;
    const auto dodaj = [&](std::size_t x, std::size_t y, std::size_t z, std::size_t w) {
        const Kriv n{2 * (c[x].k + c[y].k + c[z].k) - c[w].k,
                     2.0 * (c[x].kc + c[y].kc + c[z].kc) - c[w].kc};
        // A gap whose circle is none or holds the rest is the one outside: not filled.
        if (!(n.k > 0) || 1 / n.k < najmanji || !uOblasti(c[x], c[y], c[z], vidljivo)) return;
        red.push({x, y, z, w, n, 1 / n.k, redniBroj++});
    };
    for (const std::size_t cetvrti : {UNUTRASNJI, SPOLJNI}) {
        if (cetvrti >= c.size()) continue;
        dodaj(0, 1, cetvrti, 2);
        dodaj(1, 2, cetvrti, 0);
        dodaj(2, 0, cetvrti, 1);
    }
    while (!red.empty()) {
        if (m.krugovi.size() >= najvise) {
            m.potpuno = false;
            break;
        }
        const Praznina p = red.top();
        red.pop();
        const std::size_t n = c.size();
        c.push_back(p.nova);
        KrugMreze novi = uKrug(p.nova);
        novi.roditelji[0] = p.x;
        novi.roditelji[1] = p.y;
        novi.roditelji[2] = p.z;
        m.krugovi.push_back(novi);
        dodaj(p.x, p.y, n, p.z);
        dodaj(p.y, p.z, n, p.x);
        dodaj(p.z, p.x, n, p.y);
    }
}
