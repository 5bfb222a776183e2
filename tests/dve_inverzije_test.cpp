// Two inversions composed: for a table of circle pairs, each way two circles can lie, the kind
// named, and every point of a grid mapped by the two inversions and by the named map's own
// formula to within 1e-9; at each boundary (the same circle, concentric, touching from outside
// and from inside, and within the tolerance of each) the kind on either side.

#include "dve_inverzije.h"
#include "slaganje_inverzija.h"

#include <gtest/gtest.h>

#include <cmath>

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

TEST(DveInverzije, SlaganjeJeImenovanoPreslikavanje) {
    for (const ParKrugova& p : PAROVI) {
        SCOPED_TRACE(p.ime);
        const Slaganje s = slaganjeInverzija(p.k1, p.k2);
        EXPECT_EQ(p.vrsta, s.vrsta);
        if (!p.tacno) continue;
        int provereno = 0;
        for (int i = -8; i <= 8; ++i)
            for (int j = -8; j <= 8; ++j) {
                const TacnaTacka z{i * 1.37 + 0.11, j * 1.29 - 0.07};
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
    } const slucajevi[] = {
        {{Tacka(1, 1), Tacka(0, 0), Tacka(4, 0), Tacka(5, 1), Tacka(8, 1)}, "elipticko"},
        {{Tacka(1, 1), Tacka(0, 0), Tacka(4, 0), Tacka(0, 0), Tacka(0, 6)}, "homotetija"},
        {{Tacka(-1, 1), Tacka(0, 0), Tacka(2, 0), Tacka(5, 0), Tacka(8, 0)}, "parabolicko"},
        {{Tacka(-1, 1), Tacka(0, 0), Tacka(2, 0), Tacka(7, 1), Tacka(7, 4)}, "hiperbolicko"},
        {{Tacka(1, 1), Tacka(0, 0), Tacka(5, 0), Tacka(1, 1), Tacka(1, 3)}, "hiperbolicko"},
        {{Tacka(1, 1), Tacka(2, 2), Tacka(2, 5), Tacka(2, 2), Tacka(5, 2)}, "identitet"},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.rec);
        Istrazivac i = istrazivacDveInverzije();
        i.rucke = c.rucke;
        Crtez crtez;
        i.gradnja(i, KrugInverzije{}, crtez);
        EXPECT_NE(std::string::npos, crtez.opis.find(c.rec)) << crtez.opis;
        const auto krug = [&](std::size_t o) {
            return KrugInverzije{c.rucke[o].x, c.rucke[o].y,
                                 std::hypot(double(c.rucke[o + 1].x) - c.rucke[o].x,
                                            double(c.rucke[o + 1].y) - c.rucke[o].y)};
        };
        const Slaganje s = slaganjeInverzija(krug(1), krug(3));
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
