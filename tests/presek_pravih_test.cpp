/*
 * Checks presekPravih, which classifies two lines given as point plus direction and, when they
 * cross, writes the crossing point into its third argument. The parameterised cases cover the
 * results without a crossing, where the caller's point must keep its marker values. The separate
 * tests then check the computed coordinates, swapped arguments, scaled directions and NaN input.
 */
#include "bitovi.h"
#include "konstrukcije.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

Prava prava(float ax, float ay, float az, float ux, float uy, float uz) {
    return Prava(Tacka(ax, ay, az), Tacka(ux, uy, uz));
}

// The output point starts with a value no result can produce, to see what was written.
Tacka pocetniPresek() {
    Tacka t(77, 88, 99);
    t.boja = 4;
    return t;
}

struct Slucaj {
    // Becomes the suffix of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* ime;
    Prava p, q;
    int kod;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Slucaj's namespace.
void PrintTo(const Slucaj& s, std::ostream* o) { *o << s.ime; }

class PresekBezTacke : public ::testing::TestWithParam<Slucaj> {};

TEST_P(PresekBezTacke, KodIIzlazNetaknut) {
    const Slucaj& s = GetParam();
    Tacka presek = pocetniPresek();
    EXPECT_EQ(s.kod, presekPravih(s.p, s.q, presek));
    EXPECT_EQ(77, presek.x);
    EXPECT_EQ(88, presek.y);
    EXPECT_EQ(99, presek.z);
    EXPECT_EQ(4, presek.boja);
}

// Zero directions are not symmetric. A zero second direction gives ISTA_PRAVA even with its point
// off the first line, as (0, 0, 9) is off the x axis. With a zero first direction the point
// decides: (0, 1, 0) gives PARALELNE, (4, 0, 0) gives ISTA_PRAVA.
INSTANTIATE_TEST_SUITE_P(
    Slucajevi, PresekBezTacke,
    ::testing::Values(
        Slucaj{"IstaPrava", prava(0, 0, 0, -1, -1, 0), prava(1, 1, 0, -1, -1, 0), ISTA_PRAVA},
        Slucaj{"ParalelneWNulaNMinusDva", prava(0, 0, 0, 1, 0, 0), prava(0, 1, 0, 2, 0, 0),
               PARALELNE},
        Slucaj{"Mimoilazne", prava(0, 0, 0, 1, 0, 0), prava(0, 0, 1, 0, 1, 0), MIMOILAZNE},
        Slucaj{"DrugiPravacNula", prava(3, -2, 0, 1, 7, 0), prava(5, 5, 0, 0, 0, 0), ISTA_PRAVA},
        Slucaj{"DrugiPravacNulaMimoilazno", prava(0, 0, 0, 1, 0, 0), prava(0, 0, 9, 0, 0, 0),
               ISTA_PRAVA},
        Slucaj{"PrviPravacNulaVanDruge", prava(0, 1, 0, 0, 0, 0), prava(0, 0, 0, 1, 0, 0),
               PARALELNE},
        Slucaj{"PrviPravacNulaNaDrugoj", prava(4, 0, 0, 0, 0, 0), prava(0, 0, 0, 1, 0, 0),
               ISTA_PRAVA},
        // The parallel threshold scales with the first direction only: the same pair of lines
        // 0.001 apart is "the same line" or "parallel" depending on the second's length.
        Slucaj{"SkoroIstaKratakDrugi", prava(0, 0, 0, 1, 0, 0), prava(1000, 0.001f, 0, 1, 0, 0),
               ISTA_PRAVA},
        Slucaj{"SkoroIstaDugDrugi", prava(0, 0, 0, 1, 0, 0), prava(1000, 0.001f, 0, 1e4f, 0, 0),
               PARALELNE},
        // Under about 0.18 degrees two lines do not count as crossing.
        Slucaj{"UgaoIspodPraga", prava(0, 0, 0, 1, 0, 0), prava(0, 0, 0, 1, 0.003f, 0),
               ISTA_PRAVA}),
    [](const ::testing::TestParamInfo<Slucaj>& slucaj) { return std::string(slucaj.param.ime); });

TEST(PresekPravih, SekuSeU66) {
    Tacka presek = pocetniPresek();
    EXPECT_EQ(SEKU_SE,
              presekPravih(prava(0, 0, 0, -1, -1, 0), prava(0, 5.5f, 0, -6, -0.5f, 0), presek));
    // The second line gets here at parameter -1: (0 + 6, 5.5 + 0.5).
    EXPECT_BITS(6.0f, presek.x);
    EXPECT_BITS(6.0f, presek.y);
    EXPECT_EQ(99, presek.z);  // z and colour are never written
    EXPECT_EQ(4, presek.boja);
}

TEST(PresekPravih, PodnozjeNormale) {
    Tacka presek;
    EXPECT_EQ(SEKU_SE,
              presekPravih(prava(0, 5.5f, 0, -6, -0.5f, 0), prava(0, 0, 0, 0.5f, -6, 0), presek));
    // t = n / w = 2.75 / 36.25, stored in single precision before it is used.
    const double t = static_cast<float>(2.75 / 36.25);
    // The parameter runs along the first line; product and sum are formed in double and rounded to
    // float once, at the end.
    EXPECT_BITS(static_cast<float>(t * -6), presek.x);
    EXPECT_BITS(static_cast<float>(5.5 + t * -0.5), presek.y);
    EXPECT_NEAR(-0.4552, presek.x, 1e-4);
    EXPECT_NEAR(5.4621, presek.y, 1e-4);
}

TEST(PresekPravih, ZamenaPravihDajeIstuTacku) {
    const Prava p = prava(10, 10, 0, 10, 6, 0);
    const Prava q = prava(0, 0, 0, -6, 10, 0);
    Tacka pq, qp;
    EXPECT_EQ(SEKU_SE, presekPravih(p, q, pq));
    EXPECT_EQ(SEKU_SE, presekPravih(q, p, qp));
    EXPECT_NEAR(pq.x, qp.x, 1e-5);
    EXPECT_NEAR(pq.y, qp.y, 1e-5);
    // On p the parameter is -20/17, so x = 10 - 200/17 and y = 10 - 120/17.
    EXPECT_NEAR(-30.0 / 17, pq.x, 1e-5);
    EXPECT_NEAR(50.0 / 17, pq.y, 1e-5);
}

TEST(PresekPravih, SkaliranjePravcaNeMenjaPresek) {
    // The cross product of the directions grows with k squared, from -5.5 at k = 1 to -5.5e-6 at
    // 0.001, so a fixed threshold could misjudge short directions.
    for (const float k : {0.001f, 1.0f, -3.0f, 1000.0f}) {
        Tacka presek;
        EXPECT_EQ(SEKU_SE, presekPravih(prava(0, 0, 0, -k, -k, 0),
                                        prava(0, 5.5f, 0, -6 * k, -0.5f * k, 0), presek))
            << k;
        EXPECT_NEAR(6, presek.x, 1e-4);
        EXPECT_NEAR(6, presek.y, 1e-4);
    }
}

TEST(PresekPravih, NaNSePropustaBezGreske) {
    Tacka presek = pocetniPresek();
    const float nan = std::nanf("");
    // Only the start point is NaN, so the directions still count as crossing and the NaN reaches
    // x.
    EXPECT_EQ(SEKU_SE, presekPravih(prava(nan, 0, 0, 1, 0, 0), prava(0, 0, 0, 0, 1, 0), presek));
    EXPECT_TRUE(std::isnan(presek.x));
    presek = pocetniPresek();
    // A NaN direction ends in ISTA_PRAVA instead, and x keeps its marker.
    EXPECT_EQ(ISTA_PRAVA, presekPravih(prava(0, 0, 0, nan, 0, 0), prava(0, 1, 0, 1, 0, 0), presek));
    EXPECT_EQ(77, presek.x);
}

}  // namespace
