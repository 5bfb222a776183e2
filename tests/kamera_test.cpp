#include "bitovi.h"
#include "pregled.h"
#include "scena.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Okvir {
    float minX, minY, maxX, maxY;
    float centarX, centarY, udaljenost;
};

void PrintTo(const Okvir& o, std::ostream* s) {
    *s << "(" << o.minX << ", " << o.minY << ")..(" << o.maxX << ", " << o.maxY << ")";
}

class PraviloKamereTabela : public ::testing::TestWithParam<Okvir> {};

TEST_P(PraviloKamereTabela, IzOkvira) {
    const Okvir& o = GetParam();
    minTacka = Tacka(o.minX, o.minY);
    maxTacka = Tacka(o.maxX, o.maxY);
    postaviKameru();
    EXPECT_BITS(o.centarX, centarX);
    EXPECT_BITS(o.centarY, centarY);
    EXPECT_BITS(o.udaljenost, udaljenost);
}

INSTANTIATE_TEST_SUITE_P(
    Okviri, PraviloKamereTabela,
    ::testing::Values(Okvir{-5, -5, 5, 5, 0, 0, 10},          // the circle of inversion alone
                      Okvir{-5, -5, 11, 11, 3, 3, 16},        // krug_van_kruga
                      Okvir{-5, -15, 5, 15, 0, 0, 10},        // w 10, h 30: 50 > 30, the width
                      Okvir{-5, -25, 5, 25, 0, 0, 50},        // w 10, h 50: not strictly greater
                      Okvir{-5, -30, 5, 30, 0, 0, 60},        // w 10, h 60
                      Okvir{-20, -5, 20, 5, 0, 0, 40},        // w 40, h 10
                      Okvir{2, -1, 6, 1, 4, 0, 8},            // |minX|: w is 8, not 4
                      Okvir{1024, 700, 0, 0, 512, 350, 1024}  // the start box
                      ));

TEST(PraviloKamere, NaNDajeVisinu) {
    minTacka = Tacka(std::nanf(""), -3);
    maxTacka = Tacka(5, 4);
    postaviKameru();
    EXPECT_TRUE(std::isnan(centarX));
    EXPECT_BITS(0.5f, centarY);
    EXPECT_BITS(7.0f, udaljenost);
}

TEST(PraviloKamere, SirinaIVisinaSeNeZaokruzujuPrePoredjenja) {
    // w = 1 + 2^-30 in double; 5w > h = 5 only because w is not rounded to 1 first.
    minTacka = Tacka(-std::ldexp(1.0f, -30), -2.5f);
    maxTacka = Tacka(1, 2.5f);
    postaviKameru();
    EXPECT_BITS(1.0f, udaljenost);
}

}  // namespace
