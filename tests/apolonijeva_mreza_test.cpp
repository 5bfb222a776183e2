// The Apollonian gasket: every circle drawn touches the three it was made from, and with them
// satisfies Descartes' relation (k1 + k2 + k3 + k4)^2 = 2 (k1^2 + k2^2 + k3^2 + k4^2), to 1e-9;
// from the integer start (-1, 2, 2, 3) every curvature is an integer; and a view of a small
// region gets every circle there that the whole gasket has.

#include "apolonijeva_mreza.h"
#include "mreza_dodirnih_krugova.h"
#include "slikanje.h"
#include "stanje_pogleda.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

constexpr Oblast SVE{-1e9, -1e9, 1e9, 1e9};

// Touching: the centres as far apart as the radii's sum (outside) or difference (inside).
::testing::AssertionResult dodiruju(const KrugMreze& a, const KrugMreze& b) {
    const double d = std::hypot(a.krug.x - b.krug.x, a.krug.y - b.krug.y);
    const double zbir = std::fabs(1 / a.krivina + 1 / b.krivina);
    if (std::fabs(d - zbir) <= 1e-9 * (a.krug.r + b.krug.r)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << d << " against " << zbir;
}

::testing::AssertionResult dekart(double a, double b, double c, double d) {
    const double z = a + b + c + d, k = a * a + b * b + c * c + d * d;
    if (std::fabs(z * z - 2 * k) <= 1e-9 * k) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << z * z << " against " << 2 * k;
}

const TacnaTacka TROUGLOVI[][3] = {
    {{-1.5, 0}, {1.5, 0}, {0, 2}},         // the integer start
    {{-2, -1}, {2.5, -0.5}, {0.3, 3}},     // scalene
    {{-2, 0}, {2, 0}, {0, 0.4}},           // one small circle between two large
    {{-2, 0}, {2, 0}, {0, 0.1}},           // the fourth touches all three from outside
    {{100, 50}, {104, 50.5}, {101, 53}}};  // far from O

TEST(ApolonijevaMreza, SvakiKrugDodirujeSvojeIZadovoljavaDekarta) {
    for (const auto& t : TROUGLOVI) {
        SCOPED_TRACE(testing::Message() << t[2].x << ", " << t[2].y);
        TacanKrug k[3];
        ASSERT_TRUE(dodirniKrugovi(t[0], t[1], t[2], k));
        ApolonijevaMreza m;
        apolonijevaMreza(k, 0.002, SVE, 100000, m);
        ASSERT_TRUE(m.potpuno);
        ASSERT_GT(m.krugovi.size(), 200u);
        const auto& c = m.krugovi;
        for (std::size_t i = 0; i < 3; ++i)
            for (std::size_t j : {UNUTRASNJI, SPOLJNI, (i + 1) % 3})
                EXPECT_TRUE(dodiruju(c[i], c[j]));
        EXPECT_TRUE(dekart(c[0].krivina, c[1].krivina, c[2].krivina, c[UNUTRASNJI].krivina));
        EXPECT_TRUE(dekart(c[0].krivina, c[1].krivina, c[2].krivina, c[SPOLJNI].krivina));
        double najmanji = 1e9;
        for (std::size_t i = SPOLJNI + 1; i < c.size(); ++i) {
            const auto& r = c[i].roditelji;
            ASSERT_LT(r[0], i);
            ASSERT_LT(r[1], i);
            ASSERT_LT(r[2], i);
            EXPECT_TRUE(dekart(c[i].krivina, c[r[0]].krivina, c[r[1]].krivina, c[r[2]].krivina));
            for (const std::size_t j : r) EXPECT_TRUE(dodiruju(c[i], c[j]));
            EXPECT_GT(c[i].krivina, 0);
            EXPECT_GE(c[i].krug.r, 0.002);
            najmanji = std::min(najmanji, c[i].krug.r);
        }
        EXPECT_LT(najmanji, 0.004);
        // No two circles of the gasket overlap: a sample against all.
        for (std::size_t i = 0; i < c.size(); i += 37)
            for (std::size_t j = 0; j < c.size(); ++j) {
                if (i == j || c[i].krivina < 0 || c[j].krivina < 0) continue;
                const double d = std::hypot(c[i].krug.x - c[j].krug.x, c[i].krug.y - c[j].krug.y);
                ASSERT_GE(d, (c[i].krug.r + c[j].krug.r) * (1 - 1e-9));
            }
    }
}

TEST(ApolonijevaMreza, CeleKrivineIzCelogPocetka) {
    TacanKrug k[3];
    ASSERT_TRUE(dodirniKrugovi(TROUGLOVI[0][0], TROUGLOVI[0][1], TROUGLOVI[0][2], k));
    ApolonijevaMreza m;
    apolonijevaMreza(k, 0.001, SVE, 100000, m);
    // In units of the circle about the rest, radius 3.
    ASSERT_NEAR(-1.0 / 3, m.krugovi[SPOLJNI].krivina, 1e-15);
    std::set<long> krivine;
    for (const KrugMreze& c : m.krugovi) {
        const double k3 = c.krivina * 3;
        ASSERT_NEAR(std::round(k3), k3, 1e-9) << c.krug.r;
        krivine.insert(std::lround(k3));
    }
    for (const long n : {-1L, 2L, 3L, 6L, 11L, 14L, 15L, 23L, 27L, 35L, 38L})
        EXPECT_EQ(1u, krivine.count(n)) << n;
    EXPECT_EQ(0u, krivine.count(4));
    EXPECT_GT(*krivine.rbegin(), 2000);
}

TEST(ApolonijevaMreza, PogledNaMaluOblastImaSveNjeneKrugove) {
    TacanKrug k[3];
    ASSERT_TRUE(dodirniKrugovi(TROUGLOVI[1][0], TROUGLOVI[1][1], TROUGLOVI[1][2], k));
    ApolonijevaMreza sve, deo;
    // About the point where the first two touch: their cusp holds many small circles.
    const double ux = k[1].x - k[0].x, uy = k[1].y - k[0].y, ab = std::hypot(ux, uy);
    const double x = k[0].x + k[0].r * ux / ab, y = k[0].y + k[0].r * uy / ab;
    const Oblast mala{x - 0.1, y - 0.1, x + 0.1, y + 0.1};
    apolonijevaMreza(k, 0.0005, SVE, 1000000, sve);
    apolonijevaMreza(k, 0.0005, mala, 1000000, deo);
    const auto u = [&](const TacanKrug& c) {
        return c.x + c.r >= mala.minX && c.x - c.r <= mala.maxX && c.y + c.r >= mala.minY &&
               c.y - c.r <= mala.maxY;
    };
    std::size_t uMaloj = 0;
    for (const KrugMreze& c : sve.krugovi) {
        if (!u(c.krug)) continue;
        ++uMaloj;
        const bool ima =
            std::any_of(deo.krugovi.begin(), deo.krugovi.end(), [&](const KrugMreze& d) {
                return std::hypot(d.krug.x - c.krug.x, d.krug.y - c.krug.y) < 1e-12 &&
                       std::fabs(d.krug.r - c.krug.r) < 1e-12;
            });
        EXPECT_TRUE(ima) << c.krug.x << ", " << c.krug.y << ", " << c.krug.r;
    }
    EXPECT_GT(uMaloj, 20u);
    EXPECT_LT(deo.krugovi.size() * 4, sve.krugovi.size());
}

// The program's figure as a view draws it: every circle of the gasket touches three others
// drawn, the names are integers from the start, and a view narrowed into a gap draws smaller
// circles there, down to half its pixel.
TEST(ApolonijevaMreza, ProgramCrtaDoPikselaIImenujeKrivine) {
    Istrazivac i = istrazivacApolonijeveMreze();
    const auto nacrtaj = [&](const StanjePogleda& p) {
        Crtez c, d;
        i.gradnja(i, KrugInverzije{}, c);
        return crtezZaPogled(c, p, d);
    };
    const auto dodira = [](const std::vector<KrugCrteza>& sve, const TacanKrug& k) {
        std::size_t n = 0;
        for (const KrugCrteza& o : sve) {
            const double d = std::hypot(o.k.x - k.x, o.k.y - k.y);
            const bool spolja = std::fabs(d - (o.k.r + k.r)) <= 1e-9 * (o.k.r + k.r);
            const bool iznutra = std::fabs(d - std::fabs(o.k.r - k.r)) <= 1e-9 * (o.k.r + k.r);
            n += (spolja || iznutra) && d + std::fabs(o.k.r - k.r) > 0 ? 1u : 0u;
        }
        return n;
    };
    const StanjePogleda p = pocetniPogled(0, 0, 10);
    const Crtez c = nacrtaj(p);
    ASSERT_GT(c.krugovi.size(), 300u);
    std::size_t imenovanih = 0;
    for (const KrugCrteza& k : c.krugovi) {
        ASSERT_GE(dodira(c.krugovi, k.k), 3u) << k.k.x << ", " << k.k.y << ", " << k.k.r;
        ASSERT_GE(k.k.r, 0.5 * velicinaPiksela(p) * (1 - 1e-9));
        if (k.ime.empty()) continue;
        ++imenovanih;
        std::size_t kraj = 0;
        const long n = std::stol(k.ime, &kraj);
        EXPECT_EQ(k.ime.size(), kraj) << k.ime;
        EXPECT_NEAR(3.0 / std::fabs(double(n)), k.k.r, 1e-12) << k.ime;
    }
    EXPECT_GT(imenovanih, 10u);
    EXPECT_LT(imenovanih, 80u);

    // About the point where A and C touch, a hundred times larger (the explorers zoom about the
    // plane point in the window's middle): into both cusps.
    const StanjePogleda uze =
        pocetniPogled(-0.6, 1.2, 10, pomeraj(0, 0, -10) * razmera(100) * pomeraj(0, 0, 10));
    const Crtez u = nacrtaj(uze);
    double najmanji = 1;
    for (const KrugCrteza& k : u.krugovi) {
        ASSERT_GE(dodira(u.krugovi, k.k), 3u) << k.k.x << ", " << k.k.y << ", " << k.k.r;
        najmanji = std::min(najmanji, k.k.r);
    }
    EXPECT_LT(najmanji, 0.01 * velicinaPiksela(p));
    EXPECT_GE(najmanji, 0.5 * velicinaPiksela(uze) * (1 - 1e-9));

    // Three centres on a line make no circles; key c brings the integer start back.
    i.rucke = {Tacka(-1, 0), Tacka(0, 0), Tacka(1, 0)};
    Crtez prava;
    i.gradnja(i, KrugInverzije{}, prava);
    EXPECT_TRUE(prava.krugovi.empty());
    EXPECT_FALSE(prava.zaPogled);
    ASSERT_TRUE(i.tasteri.at(0).radnja(i));
    const Crtez opet = nacrtaj(p);
    EXPECT_EQ(c.krugovi.size(), opet.krugovi.size());
    EXPECT_NE(std::string::npos,
              opet.opis.find("A 2, B 2, C 3, u njihovoj praznini 15, spoljni -1"))
        << opet.opis;
}

}  // namespace
