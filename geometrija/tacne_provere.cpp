/*
 * Decides relations between points, lines and circles exactly, with no tolerance. Each test passes
 * its coordinates through one call of celi, which turns the doubles into whole numbers of one
 * shared power of two, then builds cross products and squared lengths from them and asks whether
 * an expression is exactly zero. Lengths are compared by their squares, so no root or division
 * ever rounds. The shared scale drops out because the terms of each test have the same degree in
 * the coordinates; a new test must keep to that.
 */
#include "tacne_provere.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// A whole number of any size: its sign and its magnitude in base 2^32, least digit first, no
// leading zeros (zero has none).
struct Ceo {
    // Stays false for zero, so that zero has a single form.
    bool minus = false;
    std::vector<std::uint32_t> cifre;
};

// Comparing the digit counts first is right only because neither number has leading zeros.
int uporediApsolutno(const Ceo& a, const Ceo& b) {
    if (a.cifre.size() != b.cifre.size()) return a.cifre.size() < b.cifre.size() ? -1 : 1;
    for (std::size_t i = a.cifre.size(); i-- > 0;)
        if (a.cifre[i] != b.cifre[i]) return a.cifre[i] < b.cifre[i] ? -1 : 1;
    return 0;
}

// Restores the form that uporediApsolutno and nula rely on; the sums and products call it last,
// since their raw digits may end in zeros.
void skrati(Ceo& a) {
    while (!a.cifre.empty() && a.cifre.back() == 0) a.cifre.pop_back();
    if (a.cifre.empty()) a.minus = false;
}

// |a| + |b|, and |a| - |b| for |a| >= |b|.
std::vector<std::uint32_t> zbirApsolutno(const Ceo& a, const Ceo& b) {
    // One digit more than the longer number, for the last carry; the caller trims it when it stays
    // 0.
    std::vector<std::uint32_t> z(std::max(a.cifre.size(), b.cifre.size()) + 1, 0);
    std::uint64_t prenos = 0;
    for (std::size_t i = 0; i < z.size(); ++i) {
        const std::uint64_t s =
            prenos + (i < a.cifre.size() ? a.cifre[i] : 0) + (i < b.cifre.size() ? b.cifre[i] : 0);
        z[i] = static_cast<std::uint32_t>(s);
        prenos = s >> 32;
    }
    return z;
}
std::vector<std::uint32_t> razlikaApsolutno(const Ceo& a, const Ceo& b) {
    std::vector<std::uint32_t> z(a.cifre.size(), 0);
    std::int64_t pozajmica = 0;
    for (std::size_t i = 0; i < z.size(); ++i) {
        // Signed, so that a digit short of its subtrahend shows as negative and borrows 2^32 from
        // the next. For 2^32 - 1, digits {0, 1} less {1}: the first gives -1, written as 2^32 - 1
        // with a borrow, the second 1 - 1 = 0.
        std::int64_t s = static_cast<std::int64_t>(a.cifre[i]) - pozajmica -
                         (i < b.cifre.size() ? static_cast<std::int64_t>(b.cifre[i]) : 0);
        pozajmica = s < 0 ? 1 : 0;
        if (s < 0) s += std::int64_t(1) << 32;
        z[i] = static_cast<std::uint32_t>(s);
    }
    return z;
}

Ceo operator+(const Ceo& a, const Ceo& b) {
    Ceo z;
    // Like signs add the magnitudes; unlike ones take the smaller from the larger and keep the
    // larger's sign, so -5 + 3 gives -(5 - 3) = -2.
    if (a.minus == b.minus) {
        z.minus = a.minus;
        z.cifre = zbirApsolutno(a, b);
    } else if (uporediApsolutno(a, b) >= 0) {
        z.minus = a.minus;
        z.cifre = razlikaApsolutno(a, b);
    } else {
        z.minus = b.minus;
        z.cifre = razlikaApsolutno(b, a);
    }
    skrati(z);
    return z;
}
Ceo operator-(const Ceo& a, Ceo b) {
    // Turns the sign of b, taken by value, and leaves a zero without one.
    b.minus = !b.minus && !b.cifre.empty();
    return a + b;
}
Ceo operator*(const Ceo& a, const Ceo& b) {
    Ceo z;
    z.minus = a.minus != b.minus;
    z.cifre.assign(a.cifre.size() + b.cifre.size(), 0);
    for (std::size_t i = 0; i < a.cifre.size(); ++i) {
        std::uint64_t prenos = 0;
        for (std::size_t j = 0; j < b.cifre.size(); ++j) {
            // Cannot overflow: at most (2^32 - 1)^2 + 2(2^32 - 1) = 2^64 - 1.
            const std::uint64_t s =
                static_cast<std::uint64_t>(a.cifre[i]) * b.cifre[j] + z.cifre[i + j] + prenos;
            z.cifre[i + j] = static_cast<std::uint32_t>(s);
            prenos = s >> 32;
        }
        for (std::size_t k = i + b.cifre.size(); prenos != 0; ++k) {
            const std::uint64_t s = static_cast<std::uint64_t>(z.cifre[k]) + prenos;
            z.cifre[k] = static_cast<std::uint32_t>(s);
            prenos = s >> 32;
        }
    }
    skrati(z);
    return z;
}
bool nula(const Ceo& a) { return a.cifre.empty(); }

// The numbers as whole numbers of one power of two, the smallest any of them needs: each double
// (a float is one) is its 53-bit mantissa times 2^e, shifted up to the least e among them.
std::vector<Ceo> celi(const std::vector<double>& v) {
    constexpr int BITA = 53;
    // First pass: the least exponent of a last mantissa bit. Zeros have no exponent to count and
    // are skipped.
    int najmanji = 0;
    bool ima = false;
    for (const double x : v) {
        if (x == 0) continue;
        int e = 0;
        std::frexp(x, &e);
        najmanji = ima ? std::min(najmanji, e - BITA) : e - BITA;
        ima = true;
    }
    std::vector<Ceo> z;
    for (const double x : v) {
        Ceo c;
        if (x != 0) {
            int e = 0;
            const double m = std::frexp(x, &e);
            // |m| in [0.5, 1): 53 bits of the mantissa, exactly.
            const auto cele = static_cast<std::uint64_t>(std::ldexp(std::fabs(m), BITA));
            // Never negative, since najmanji is the least. For {0.5, 3} the exponents are -53 and
            // -51, so 0.5 becomes 2^52 and 3 becomes 3 * 2^51 shifted by 2, six times as much.
            const int pomak = e - BITA - najmanji;
            const auto rec = static_cast<std::size_t>(pomak / 32);
            const int bit = pomak % 32;
            // The mantissa moved by up to 31 bits takes at most 84, hence three digits. A shift by
            // 64 is undefined in C++, so bit 0 is a case apart.
            const std::uint64_t nize = cele << bit, vise = bit == 0 ? 0 : cele >> (64 - bit);
            c.minus = x < 0;
            c.cifre.assign(rec + 3, 0);
            c.cifre[rec] = static_cast<std::uint32_t>(nize);
            c.cifre[rec + 1] = static_cast<std::uint32_t>(nize >> 32);
            c.cifre[rec + 2] = static_cast<std::uint32_t>(vise);
            skrati(c);
        }
        z.push_back(c);
    }
    return z;
}

struct Vektor {
    Ceo x, y;
};
// The vector from point j to point i, for a list laid out as x, y pairs.
Vektor razlika(const std::vector<Ceo>& c, std::size_t i, std::size_t j) {
    return {c[2 * i] - c[2 * j], c[2 * i + 1] - c[2 * j + 1]};
}
Ceo vektorski(const Vektor& u, const Vektor& v) { return u.x * v.y - u.y * v.x; }
Ceo kvadrat(const Vektor& u) { return u.x * u.x + u.y * u.y; }

// The points of a test must go in together: results of separate calls may have different scales
// and cannot be compared.
std::vector<Ceo> celi(std::initializer_list<Tacka> t) {
    std::vector<double> v;
    for (const Tacka& p : t) {
        v.push_back(p.x);
        v.push_back(p.y);
    }
    return celi(v);
}

}  // namespace

bool tacnoNaPravoj(const Tacka& a, const Tacka& b, const Tacka& c, const Tacka& d) {
    const std::vector<Ceo> t = celi({a, b, c, d});
    // Through the first point apart from A, if any.
    std::size_t druga = 1;
    while (druga < 4 && nula(kvadrat(razlika(t, druga, 0)))) ++druga;
    // All four points coincide, which counts as lying on one line.
    if (druga == 4) return true;
    const Vektor u = razlika(t, druga, 0);
    for (std::size_t i = 1; i < 4; ++i)
        if (!nula(vektorski(u, razlika(t, i, 0)))) return false;
    return true;
}

bool tacnoNaKrugu(const Tacka& a, const Tacka& b, const Tacka& c, const Tacka& d) {
    const std::vector<Ceo> t = celi({a, b, c, d});
    // Taking A as the origin leaves a 3 by 3 determinant. If two of the points coincide, a row is
    // zero or two rows are equal, and the answer is true.
    const Vektor u = razlika(t, 1, 0), v = razlika(t, 2, 0), w = razlika(t, 3, 0);
    const Ceo ku = kvadrat(u), kv = kvadrat(v), kw = kvadrat(w);
    // The determinant of (x, y, x^2 + y^2) of B, C and D about A: zero on one circle or line.
    const Ceo det =
        u.x * (v.y * kw - kv * w.y) - u.y * (v.x * kw - kv * w.x) + ku * (v.x * w.y - v.y * w.x);
    return nula(det);
}

bool tacnoJednakeDuzi(const Tacka& a, const Tacka& b, const Tacka& c, const Tacka& d) {
    const std::vector<Ceo> t = celi({a, b, c, d});
    // |AB|^2 against |CD|^2.
    return nula(kvadrat(razlika(t, 1, 0)) - kvadrat(razlika(t, 3, 2)));
}

// Each circle is given by its centre and a point on it, so the radii enter only as squares.
bool tacnoSeDodiruju(const Tacka& o1, const Tacka& r1, const Tacka& o2, const Tacka& r2) {
    const std::vector<Ceo> t = celi({o1, r1, o2, r2});
    const Ceo d2 = kvadrat(razlika(t, 2, 0)), p2 = kvadrat(razlika(t, 1, 0)),
              q2 = kvadrat(razlika(t, 3, 2));
    // Circles about one centre touch here only when their radii are equal.
    if (nula(d2)) return nula(p2 - q2);
    // d = p + q or d = |p - q|: (d^2 - p^2 - q^2)^2 = 4 p^2 q^2.
    const Ceo s = d2 - p2 - q2;
    // A plain factor, built by hand because celi would scale it. With d = 5 and radii 2 and 3: s =
    // 25 - 4 - 9 = 12, and 144 = 4 * 4 * 9; with d = 1, s = -12 gives the same square, touching
    // from inside.
    Ceo cetiri;
    cetiri.cifre = {4};
    return nula(s * s - cetiri * p2 * q2);
}

bool tacnoParalelne(const Tacka& p1, const Tacka& q1, const Tacka& p2, const Tacka& q2) {
    const std::vector<Ceo> t = celi({p1, q1, p2, q2});
    // Opposite directions count as parallel, and so does a pair whose two points coincide, its
    // vector being zero.
    return nula(vektorski(razlika(t, 1, 0), razlika(t, 3, 2)));
}

bool tacnoNaKruznici(double x, double y, double cx, double cy, double r) {
    const std::vector<Ceo> t = celi({x, y, cx, cy, r});
    const Vektor d = razlika(t, 0, 1);
    // The sign of r does not matter, as it is squared.
    return nula(kvadrat(d) - t[4] * t[4]);
}

bool tacnoKrugoviTako(double cx, double cy, double cr, double kx, double ky, double kr,
                      OdnosKrugova odnos) {
    const std::vector<Ceo> t = celi({cx, cy, kx, ky, cr, kr});
    const Ceo d2 = kvadrat(razlika(t, 0, 1)), c2 = t[4] * t[4], k2 = t[5] * t[5];
    switch (odnos) {
        case OdnosKrugova::KROZ_CENTAR:
            // The first circle passes through the second's centre.
            return nula(d2 - c2);
        case OdnosKrugova::ORTOGONALNI:
            // Radii to a common point meet at a right angle, as with radii 3 and 4 and centres 5
            // apart.
            return nula(d2 - c2 - k2);
        case OdnosKrugova::DODIRUJU: {
            // d = cr + kr or d = |cr - kr|: (d^2 - cr^2 - kr^2)^2 = 4 cr^2 kr^2.
            const Ceo s = d2 - c2 - k2;
            Ceo cetiri;
            cetiri.cifre = {4};
            return nula(s * s - cetiri * c2 * k2);
        }
    }
    return false;
}

bool tacnoPravaOdCentra(double px, double py, double ux, double uy, double kx, double ky,
                        double r) {
    // The pair 0, 0 is point 3, so that razlika(t, 2, 3) gives the direction u itself; r follows
    // at t[8], and the last 0 only fills its pair.
    const std::vector<Ceo> t = celi({kx, ky, px, py, ux, uy, 0, 0, r, 0});
    // The distance times |u|: the cross product of (k - p) and u, against r |u|.
    const Ceo v = vektorski(razlika(t, 0, 1), razlika(t, 2, 3));
    // Both sides squared, so u need not be a unit vector. For p = (0, 3), u = (2, 0), k at the
    // origin and r = 3: v = 6, and 36 = 9 * 4.
    return nula(v * v - t[8] * t[8] * kvadrat(razlika(t, 2, 3)));
}
