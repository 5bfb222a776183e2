// Two inversions composed: for a table of circle pairs, each way two circles can lie, the kind
// named, and every point of a grid mapped by the two inversions and by the named map's own
// formula to within 1e-9; at each boundary (the same circle, concentric, touching from outside
// and from inside, and within the tolerance of each) the kind on either side. The same for two
// lines (circles through infinity): a translation by twice their distance, a turn by twice their
// angle, the identity.

#include "dve_inverzije.h"
#include "slaganje_inverzija.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct ParKrugova {
    const char* ime;
    KrugInverzije k1, k2;
    VrstaSlaganja vrsta;
    // Within the tolerance the kind is named as at the boundary, and the map is that kind's only
    // to within it.
    bool tacno = true;
};

const ParKrugova PAROVI[] = {
    {"the same circle", {1, 2, 3}, {1, 2, 3}, VrstaSlaganja::ISTO},
    {"concentric, larger second", {1, 2, 3}, {1, 2, 5}, VrstaSlaganja::HOMOTETIJA},
    {"concentric, smaller second", {0, 0, 5}, {0, 0, 2}, VrstaSlaganja::HOMOTETIJA},
    {"concentric within the tolerance", {0, 0, 5}, {4e-5, 0, 2}, VrstaSlaganja::HOMOTETIJA, false},
    {"touching within the tolerance",
     {0, 0, 2},
     {5 + 2e-5, 0, 3},
     VrstaSlaganja::PARABOLICKO,
     false},
    {"crossing", {0, 0, 5}, {6, 1, 3}, VrstaSlaganja::ELIPTICKO},
    {"crossing at right angles", {0, 0, 3}, {5, 0, 4}, VrstaSlaganja::ELIPTICKO},
    {"crossing, nearly touching", {0, 0, 2}, {4.999, 0, 3}, VrstaSlaganja::ELIPTICKO},
    {"touching from outside", {0, 0, 2}, {5, 0, 3}, VrstaSlaganja::PARABOLICKO},
    {"touching from outside, tilted", {1, 1, 2}, {1 + 3, 1 + 4, 3}, VrstaSlaganja::PARABOLICKO},
    {"touching from inside", {0, 0, 5}, {2, 0, 3}, VrstaSlaganja::PARABOLICKO},
    {"touching from inside, the first inside", {0, 0, 2}, {-3, 0, 5}, VrstaSlaganja::PARABOLICKO},
    {"side by side", {0, 0, 2}, {7, 1, 3}, VrstaSlaganja::HIPERBOLICKO},
    {"side by side, barely apart", {0, 0, 2}, {5.001, 0, 3}, VrstaSlaganja::HIPERBOLICKO},
    {"one in the other", {0, 0, 6}, {1, 1, 2}, VrstaSlaganja::HIPERBOLICKO},
    {"one in the other, barely", {0, 0, 5}, {1.999, 0, 3}, VrstaSlaganja::HIPERBOLICKO},
};

// The points each pair's maps are held to each other on: a 17 x 17 grid, off the axes.
const std::vector<TacnaTacka> MREZA = [] {
    std::vector<TacnaTacka> m;
    for (int i = -8; i <= 8; ++i)
        for (int j = -8; j <= 8; ++j) m.push_back({i * 1.37 + 0.11, j * 1.29 - 0.07});
    return m;
}();

TEST(DveInverzije, SlaganjeJeImenovanoPreslikavanje) {
    for (const ParKrugova& p : PAROVI) {
        SCOPED_TRACE(p.ime);
        const Slaganje s = slaganjeInverzija(p.k1, p.k2);
        EXPECT_EQ(p.vrsta, s.vrsta);
        if (!p.tacno) continue;
        int provereno = 0;
        for (const TacnaTacka& z : MREZA) {
            TacnaTacka w, v;
            if (!dveInverzije(p.k1, p.k2, z, w) || !preslikajSlaganjem(s, z, v)) continue;
            // Relative to the size of the image: far out a map's image is far out too.
            const double mera = std::max(1.0, std::hypot(w.x, w.y));
            EXPECT_NEAR(w.x, v.x, 1e-9 * mera) << z.x << "," << z.y;
            EXPECT_NEAR(w.y, v.y, 1e-9 * mera) << z.x << "," << z.y;
            ++provereno;
        }
        EXPECT_GT(provereno, 250);
    }
}

struct ParPravih {
    const char* ime;
    TacnaPrava p1, p2;
    VrstaSlaganja vrsta;
    bool tacno = true;
};
const double S = std::sqrt(0.5);
const ParPravih PRAVE[] = {
    {"parallel", {0, 0, 1, 0}, {3, 2, 1, 0}, VrstaSlaganja::TRANSLACIJA},
    {"parallel, tilted, opposite directions",
     {1, 1, S, S},
     {4, 0, -S, -S},
     VrstaSlaganja::TRANSLACIJA},
    {"the same line", {1, 1, S, S}, {-2, -2, S, S}, VrstaSlaganja::ISTO},
    {"crossing at right angles", {0, 0, 1, 0}, {2, 5, 0, 1}, VrstaSlaganja::ROTACIJA},
    {"crossing at 45 degrees", {1, 2, 1, 0}, {1, 2, S, S}, VrstaSlaganja::ROTACIJA},
    {"nearly parallel, beyond the tolerance",
     {0, 0, 1, 0},
     {0, 1, std::cos(1e-4), std::sin(1e-4)},
     VrstaSlaganja::ROTACIJA},
    {"parallel within the tolerance",
     {0, 0, 1, 0},
     {0, 1, std::cos(5e-6), std::sin(5e-6)},
     VrstaSlaganja::TRANSLACIJA,
     false},
};

TEST(DveInverzije, DvaOdrazaSuImenovanoPreslikavanje) {
    for (const ParPravih& p : PRAVE) {
        SCOPED_TRACE(p.ime);
        const Slaganje s = slaganjeOdraza(p.p1, p.p2);
        EXPECT_EQ(p.vrsta, s.vrsta);
        if (!p.tacno) continue;
        for (const TacnaTacka& z : MREZA) {
            const TacnaTacka w = dvaOdraza(p.p1, p.p2, z);
            TacnaTacka v;
            ASSERT_TRUE(preslikajSlaganjem(s, z, v));
            // A turn about a far crossing moves points far: relative to that.
            const double mera = std::max(1.0, std::hypot(s.a.x, s.a.y));
            EXPECT_NEAR(w.x, v.x, 1e-9 * mera) << z.x << "," << z.y;
            EXPECT_NEAR(w.y, v.y, 1e-9 * mera) << z.x << "," << z.y;
        }
    }
    // Twice the distance, across the lines; twice the angle, about the crossing.
    Slaganje s = slaganjeOdraza(PRAVE[0].p1, PRAVE[0].p2);
    EXPECT_NEAR(0, s.pomak.x, 1e-15);
    EXPECT_NEAR(4, s.pomak.y, 1e-15);
    s = slaganjeOdraza(PRAVE[1].p1, PRAVE[1].p2);
    EXPECT_NEAR(2 * 4 * S, std::hypot(s.pomak.x, s.pomak.y), 1e-12);
    s = slaganjeOdraza(PRAVE[3].p1, PRAVE[3].p2);
    EXPECT_NEAR(M_PI, std::fabs(s.ugao), 1e-12);
    EXPECT_NEAR(2, s.a.x, 1e-12);
    EXPECT_NEAR(0, s.a.y, 1e-12);
    s = slaganjeOdraza(PRAVE[4].p1, PRAVE[4].p2);
    EXPECT_NEAR(M_PI / 2, s.ugao, 1e-12);
}

// The named parameters: a dilation by (r2/r1)^2, a turn by twice the angle between the circles
// (90 degrees for circles at right angles: 180), the limit points inverse in both circles.
TEST(DveInverzije, Parametri) {
    Slaganje s = slaganjeInverzija({1, 2, 3}, {1, 2, 6});
    EXPECT_DOUBLE_EQ(4, s.k);
    s = slaganjeInverzija({0, 0, 3}, {5, 0, 4});
    EXPECT_NEAR(M_PI, std::abs(s.ugao), 1e-12);
    EXPECT_NEAR(9.0 / 5, s.a.x, 1e-12);  // the crossings, (9/5, ±12/5)
    EXPECT_NEAR(12.0 / 5, std::abs(s.a.y), 1e-12);
    // Crossing at 60 degrees (r1 = r2 = 1, d = 1): a turn by 120 (either way, by orientation).
    s = slaganjeInverzija({0, 0, 1}, {1, 0, 1});
    EXPECT_NEAR(2 * M_PI / 3, std::abs(s.ugao), 1e-12);
    s = slaganjeInverzija({0, 0, 2}, {7, 1, 3});
    for (const KrugInverzije& k : {KrugInverzije{0, 0, 2}, KrugInverzije{7, 1, 3}}) {
        double x, y;
        ASSERT_TRUE(slikaTacke(s.a.x, s.a.y, k, x, y));
        EXPECT_NEAR(s.b.x, x, 1e-9);
        EXPECT_NEAR(s.b.y, y, 1e-9);
    }
    s = slaganjeInverzija({0, 0, 2}, {5, 0, 3});
    EXPECT_NEAR(2, s.a.x, 1e-12);
    EXPECT_NEAR(0, s.a.y, 1e-12);
}

}  // namespace

// The figure: for circles in hand in each relation, the red second image drawn is, point for
// point of the letter's edges, the named map's image, and the numbers name that map.
namespace {

TEST(DveInverzije, DrugaSlikaJeImenovanoPreslikavanje) {
    struct {
        std::vector<Tacka> rucke;  // F, O1, R1, O2, R2
        const char* rec;
        bool prave = false;  // PRAVE=1: the lines through O1 and R1, O2 and R2
    } const slucajevi[] = {
        {{Tacka(1, 1), Tacka(0, 0), Tacka(4, 0), Tacka(5, 1), Tacka(8, 1)}, "elipticko"},
        {{Tacka(1, 1), Tacka(0, 0), Tacka(4, 0), Tacka(0, 0), Tacka(0, 6)}, "homotetija"},
        {{Tacka(-1, 1), Tacka(0, 0), Tacka(2, 0), Tacka(5, 0), Tacka(8, 0)}, "parabolicko"},
        {{Tacka(-1, 1), Tacka(0, 0), Tacka(2, 0), Tacka(7, 1), Tacka(7, 4)}, "hiperbolicko"},
        {{Tacka(1, 1), Tacka(0, 0), Tacka(5, 0), Tacka(1, 1), Tacka(1, 3)}, "hiperbolicko"},
        {{Tacka(1, 1), Tacka(2, 2), Tacka(2, 5), Tacka(2, 2), Tacka(5, 2)},
         "k1 i k2 su isti krug: identitet"},
        // One line twice, its handles apart: the same line, not a circle.
        {{Tacka(1, 1), Tacka(0, 0), Tacka(1, 0), Tacka(3, 0), Tacka(-2, 0)},
         "p1 i p2 su ista prava: identitet",
         true},
        {{Tacka(1, 1), Tacka(0, 0), Tacka(4, 0), Tacka(0, 3), Tacka(4, 3)},
         "translacija za 6.00",
         true},
        {{Tacka(1, 1), Tacka(0, 0), Tacka(4, 0), Tacka(0, 3), Tacka(3, 6)}, "rotacija", true},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.rec);
        Istrazivac i = istrazivacDveInverzije();
        i.rucke = c.rucke;
        ASSERT_TRUE(i.brojevi.at(0).postavi(c.prave ? 1 : 0, i));
        Crtez crtez;
        i.gradnja(i, KrugInverzije{}, crtez);
        EXPECT_NE(std::string::npos, crtez.opis.find(c.rec)) << crtez.opis;
        const auto krug = [&](std::size_t o) {
            return KrugInverzije{c.rucke[o].x, c.rucke[o].y,
                                 std::hypot(double(c.rucke[o + 1].x) - c.rucke[o].x,
                                            double(c.rucke[o + 1].y) - c.rucke[o].y)};
        };
        const auto prava = [&](std::size_t o) {
            const double ux = double(c.rucke[o + 1].x) - c.rucke[o].x,
                         uy = double(c.rucke[o + 1].y) - c.rucke[o].y, d = std::hypot(ux, uy);
            return TacnaPrava{c.rucke[o].x, c.rucke[o].y, ux / d, uy / d};
        };
        const Slaganje s =
            c.prave ? slaganjeOdraza(prava(1), prava(3)) : slaganjeInverzija(krug(1), krug(3));
        EXPECT_EQ(c.prave ? 2u : 0u, crtez.prave.size());
        const std::vector<Tacka> slovo = slovoF(c.rucke[0]);
        std::size_t ivica = 0;
        int provereno = 0;
        for (const KrivaCrteza& k : crtez.krive) {
            if (k.boja != CRVENA) continue;
            ASSERT_LT(ivica + 1, slovo.size());
            const Tacka &a = slovo[ivica], &b = slovo[ivica + 1];
            for (double t = 0.05; t < 1; t += 0.1) {
                TacnaTacka nacrtana, imenovana;
                if (!k.tacka(t, nacrtana)) continue;
                const TacnaTacka z{a.x + t * (double(b.x) - a.x), a.y + t * (double(b.y) - a.y)};
                ASSERT_TRUE(preslikajSlaganjem(s, z, imenovana));
                EXPECT_NEAR(imenovana.x, nacrtana.x, 1e-9);
                EXPECT_NEAR(imenovana.y, nacrtana.y, 1e-9);
                ++provereno;
            }
            ++ivica;
        }
        EXPECT_EQ(slovo.size() - 1, ivica);
        EXPECT_GT(provereno, 80);
    }
}

}  // namespace
