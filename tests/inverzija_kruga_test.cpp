/*
 * Inverts circles in the circle of radius 5 about O and checks what the construction stores: the
 * given circle in colour 2, then its image in colour 0, which is a circle or, when the given one
 * passes through O within a tolerance, a line. The tests run the construction on the fixture's
 * state and then read circles, lines and bounding box back from it. The expected image of a circle
 * with centre M and radius rho uses d = |M|^2 - rho^2 and k = 25 / d: centre k M, radius |k| rho.
 */
#include "inverzija_kruga.h"
#include "bitovi.h"
#include "konstrukcija.h"
#include "scena.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

Krug krug(float x, float y, float r) { return Krug(Tacka(x, y), r); }

// The parameters are floats, so an expected value is rounded to float before it is compared. The
// centre must also keep z = 0.
void ocekujKrug(const Krug& k, float x, float y, float r, Boja boja) {
    EXPECT_BITS(x, k.centar.x);
    EXPECT_BITS(y, k.centar.y);
    EXPECT_BITS(0.0f, k.centar.z);
    EXPECT_BITS(r, k.poluprecnik);
    EXPECT_EQ(boja, k.boja);
}

TEST_F(Konstrukcije, KrugKrozCentarDajePravu) {
    inverzijaKruga(krug(0, 3, 3));
    const auto k = sviKrugovi();
    ASSERT_EQ(2u, k.size());
    ocekujKrug(k[1], 0, 3, 3, 2);
    // The far point (0, 6) goes to (0, 25/6); the line runs across OM.
    ASSERT_EQ(1u, prave.size());
    // The direction is the centre (0, 3) turned by a quarter, (-y, x) = (-3, 0), and is not scaled
    // to length 1.
    ocekujPravu(prave.front(), Tacka(0, 4.1666665f), Tacka(-3, 0), 0);
    EXPECT_EQ(9, prave.front().tacka.boja);
    ocekujOkvir(-5, -5, 5, 6);  // K grows the box, the line does not
    EXPECT_EQ(1u, tacke.size());
}

TEST_F(Konstrukcije, KrugSeceKrug) {
    inverzijaKruga(krug(6, 0, 3));
    EXPECT_TRUE(prave.empty());
    const auto k = sviKrugovi();
    ASSERT_EQ(3u, k.size());
    ocekujKrug(k[1], 6, 0, 3, 2);
    // k = 25/27, rounded once; each product with it rounded once.
    const float kk = static_cast<float>(25.0 / 27);
    ocekujKrug(k[2], static_cast<float>(6.0 * kk), 0, static_cast<float>(3.0 * kk), 0);
    // For these numbers rounding k first costs nothing: the products are the floats nearest to
    // 150/27 and 75/27.
    EXPECT_BITS(static_cast<float>(150.0 / 27), k[2].centar.x);
    EXPECT_BITS(static_cast<float>(75.0 / 27), k[2].poluprecnik);
    // Through the two points where K cuts the circle of inversion: x = 13/3, y = +-sqrt(56)/3.
    const double x = 13.0 / 3, y = std::sqrt(56.0) / 3;
    EXPECT_NEAR(k[2].poluprecnik, std::hypot(x - k[2].centar.x, y), 1e-6);
    EXPECT_NEAR(25, x * x + y * y, 1e-12);
    ocekujOkvir(-5, -5, 9, 5);
}

TEST_F(Konstrukcije, OrtogonalanKrugJeSvojaSlika) {
    // d = 50 - 25 = 25 gives k = 1. The image coincides with the circle but is still stored, hence
    // three circles.
    inverzijaKruga(krug(5, 5, 5));
    const auto k = sviKrugovi();
    ASSERT_EQ(3u, k.size());
    ocekujKrug(k[1], 5, 5, 5, 2);
    ocekujKrug(k[2], 5, 5, 5, 0);  // k = 1 exactly
    ocekujOkvir(-5, -5, 10, 10);
}

TEST_F(Konstrukcije, KaoUgradjenaKonstrukcijaKrugaVanKruga) {
    inverzijaKrugaVanKruga();
    const auto ugradjena = sviKrugovi();
    const Tacka ugradjenMin = minTacka, ugradjenMax = maxTacka;

    // Starts afresh between the runs, or the second would add to the first's circles and box; the
    // first results are therefore copied out above.
    SetUp();
    inverzijaKruga(krug(8, 8, 3));
    const auto opsta = sviKrugovi();
    ASSERT_EQ(ugradjena.size(), opsta.size());
    for (std::size_t i = 0; i < opsta.size(); ++i) {
        ocekujKrug(opsta[i], ugradjena[i].centar.x, ugradjena[i].centar.y, ugradjena[i].poluprecnik,
                   ugradjena[i].boja);
    }
    ocekujOkvir(ugradjenMin.x, ugradjenMin.y, ugradjenMax.x, ugradjenMax.y);
    EXPECT_TRUE(prave.empty());
}

TEST_F(Konstrukcije, NegativanPoluprecnikIstaSlikaSaZnakom) {
    // rho enters d squared; the image's radius |k| rho keeps the sign, as every radius does.
    inverzijaKruga(krug(8, 8, -3));
    const auto k = sviKrugovi();
    ASSERT_EQ(3u, k.size());
    ocekujKrug(k[2], 1.6806723f, 1.6806723f, -0.6302521f, 0);

    SetUp();
    // The far point is twice the centre, (0, 6), whatever the sign of rho, so the line equals that
    // of radius 3.
    inverzijaKruga(krug(0, 3, -3));
    ASSERT_EQ(1u, prave.size());
    ocekujPravu(prave.front(), Tacka(0, 4.1666665f), Tacka(-3, 0), 0);
}

// Circles of radius 1024 with centre (1024 + n / 8192, 0): d = n / 4 + n^2 / 2^26 exactly,
// against the tolerance 0.00001 * 1024^2 = 10.48576.
struct Granica {
    const char* ime;
    // One step of n is one float step above 1024. 41 gives d = 10.25 and 42 gives 10.5, the
    // closest values on either side of the tolerance there.
    int n;
    bool prava;
};

// GoogleTest finds this by argument-dependent lookup and names the case in a failure instead of
// dumping the struct's bytes.
void PrintTo(const Granica& g, std::ostream* o) { *o << g.ime; }

class GranicaTolerancije : public Konstrukcije, public ::testing::WithParamInterface<Granica> {};

TEST_P(GranicaTolerancije, PravaIliKrug) {
    const Granica& g = GetParam();
    const float mx = 1024 + static_cast<float>(g.n) / 8192;
    inverzijaKruga(krug(mx, 0, 1024));
    const double d = static_cast<double>(mx) * mx - 1024.0 * 1024;
    // Confirms that the case has the intended d before the construction is judged by it.
    ASSERT_EQ(g.n / 4.0 + g.n * g.n / 67108864.0, d);
    if (g.prava) {
        ASSERT_EQ(1u, prave.size());
        EXPECT_EQ(2u, krugovi.size());
        // The image of the far point (2 mx, 0), at 25 / (2 mx).
        EXPECT_BITS(static_cast<float>(2.0 * mx * 25 / (4.0 * mx * mx)), prave.front().tacka.x);
        EXPECT_BITS(-0.0f, prave.front().pravac.x);
        EXPECT_BITS(mx, prave.front().pravac.y);
    } else {
        EXPECT_TRUE(prave.empty());
        ASSERT_EQ(3u, krugovi.size());
        const float k = static_cast<float>(25 / d);
        // For n = -42 O lies inside the circle and k is about -2.38: the centre moves to the other
        // side of O, k * 0.0f becomes -0.0f, and fabs keeps the radius positive.
        ocekujKrug(krugovi.back(), static_cast<float>(static_cast<double>(k) * mx), k * 0.0f,
                   static_cast<float>(std::fabs(static_cast<double>(k)) * 1024), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    ObeStrane, GranicaTolerancije,
    ::testing::Values(Granica{"NulaJePrava", 0, true}, Granica{"TikUnutar", 41, true},
                      Granica{"TikIzvan", 42, false}, Granica{"NegativnaTikUnutar", -41, true},
                      Granica{"NegativnaTikIzvan", -42, false}),
    [](const ::testing::TestParamInfo<Granica>& g) { return std::string(g.param.ime); });

}  // namespace
