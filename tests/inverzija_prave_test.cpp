/*
 * Inverts lines in the circle of radius 5 about O and checks what is stored: the given line in
 * colour 2, then its image in colour 0, a circle through O or, for a line through O, the same line
 * again. For a line at distance d from O, the image's diameter runs from O to the image of the
 * perpendicular's foot, 25 / d away. The last test pins the built-in inversion of a circle by its
 * numbers.
 */
#include "inverzija_prave.h"
#include "bitovi.h"
#include "inverzija_kruga.h"
#include "konstrukcija.h"
#include "scena.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

Prava prava(float x, float y, float dx, float dy) { return Prava(Tacka(x, y), Tacka(dx, dy)); }

TEST_F(Konstrukcije, PravaVanKruga) {
    Prava l = prava(0, 5.5f, -6, -0.5f);
    l.boja = 7;  // the construction sets its own colours
    inverzijaPrave(l);
    const auto p = svePrave();
    ASSERT_EQ(1u, p.size());
    ocekujPravu(p[0], Tacka(0, 5.5f), Tacka(-6, -0.5f), 2);

    const auto k = sviKrugovi();
    ASSERT_EQ(2u, k.size());
    EXPECT_EQ(2, k[0].boja);
    EXPECT_EQ(0, k[1].boja);
    EXPECT_NEAR(-0.189, k[1].centar.x, 1e-3);
    EXPECT_NEAR(2.273, k[1].centar.y, 1e-3);
    EXPECT_NEAR(2.281, k[1].poluprecnik, 1e-3);
    EXPECT_BITS(0.0f, k[1].centar.z);
    ocekujKrozCentar(k[1]);
    // Its far point from the centre is the image of the foot: 25 / 5.48 away, on the normal.
    const double d = 33 / std::sqrt(36.25);
    EXPECT_NEAR(25 / d, 2 * k[1].poluprecnik, 1e-5);

    // The line lies 5.48 from O, so its image stays inside the circle of inversion and the box
    // does not grow; the line itself does not widen it either.
    EXPECT_BITS(-5.0f, minTacka.x);
    EXPECT_BITS(5.0f, maxTacka.x);
    EXPECT_BITS(-5.0f, minTacka.y);
    EXPECT_BITS(5.0f, maxTacka.y);
    ASSERT_EQ(1u, tacke.size());
    EXPECT_TRUE(duzi.empty());
}

TEST_F(Konstrukcije, ParalelnaSaProbomDodajeNormalu) {
    inverzijaPrave(prava(0, 1, 2, 2));
    const auto p = svePrave();
    ASSERT_EQ(2u, p.size());
    ocekujPravu(p[0], Tacka(0, 1), Tacka(2, 2), 2);
    // The direction (2, 2) turned by a quarter, through O. A line parallel to the diagonal y = x
    // gets this normal as a second stored line; the line in PravaVanKruga does not.
    ocekujPravu(p[1], Tacka(0, 0), Tacka(-2, 2), 9);

    const auto k = sviKrugovi();
    ASSERT_EQ(2u, k.size());
    // Foot (-0.5, 0.5), image (-25, 25).
    EXPECT_BITS(-12.5f, k[1].centar.x);
    EXPECT_BITS(12.5f, k[1].centar.y);
    // Half the distance from O to (-25, 25). The root is rounded to float first, and halving it
    // adds no further error.
    EXPECT_BITS(static_cast<float>(static_cast<float>(std::sqrt(1250.0)) * 0.5), k[1].poluprecnik);
    EXPECT_NEAR(17.68, k[1].poluprecnik, 1e-2);
    EXPECT_EQ(0, k[1].boja);
    ocekujKrozCentar(k[1]);
}

struct KrozCentar {
    const char* ime;
    // Passes through O or has a zero direction. The expected result is this line itself, so a case
    // needs no other numbers.
    Prava l;
};

void PrintTo(const KrozCentar& s, std::ostream* o) { *o << s.ime; }

class KrozCentarTabela : public Konstrukcije, public ::testing::WithParamInterface<KrozCentar> {};

TEST_P(KrozCentarTabela, IstaPravaDvaputBezKruga) {
    // A copy, since GetParam returns a const reference and the colour is changed below to show
    // that it is not carried over.
    Prava l = GetParam().l;
    l.boja = 5;
    inverzijaPrave(l);
    const auto p = svePrave();
    ASSERT_EQ(2u, p.size());
    ocekujPravu(p[0], l.tacka, l.pravac, 2);
    ocekujPravu(p[1], l.tacka, l.pravac, 0);
    // No image circle is stored: its diameter 25 / d has no value at d = 0.
    EXPECT_EQ(1u, krugovi.size());
}

// The names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Slucajevi, KrozCentarTabela,
    ::testing::Values(KrozCentar{"DijagonalaKaoUProgramu", prava(1, 1, -1, -1)},  // code 2
                      KrozCentar{"DijagonalaDrugacijeZapisana", prava(2, 2, 3, 3)},
                      KrozCentar{"PresekTacnoUCentru", prava(1, 2, 1, 2)},  // code 1 at (0, 0)
                      KrozCentar{"NultiPravac", prava(4, -1, 0, 0)}),
    [](const ::testing::TestParamInfo<KrozCentar>& s) { return std::string(s.param.ime); });

TEST_F(Konstrukcije, PresekBlizuCentraNijeCentar) {
    // Perpendicular to the diagonal, it meets it at (5e-7, 5e-7): not exactly the origin.
    inverzijaPrave(prava(1e-6f, 0, 1, -1));
    ASSERT_EQ(1u, prave.size());
    const auto k = sviKrugovi();
    ASSERT_EQ(2u, k.size());
    // The line is about 7.1e-7 from O, so the foot's image is about 3.5e7 away and the radius
    // about 1.8e7. A tolerance around O would turn this circle into a line.
    EXPECT_GT(k[1].poluprecnik, 1e7);
    ocekujKrozCentar(k[1]);
}

TEST_F(Konstrukcije, PravaKrozKrug) {
    inverzijaPrave(prava(10, 10, 10, 6));
    ASSERT_EQ(1u, prave.size());  // no perpendicular
    const auto k = sviKrugovi();
    ASSERT_EQ(2u, k.size());
    const Krug& slika = k[1];
    // The foot is (-1.765, 2.941), at squared distance 16 / 1.36 = 11.76. Its image is 25 / 11.76
    // = 2.125 times as far, (-3.75, 6.25), and the centre is half of that.
    EXPECT_NEAR(-1.875, slika.centar.x, 1e-5);
    EXPECT_NEAR(3.125, slika.centar.y, 1e-5);
    EXPECT_NEAR(3.644, slika.poluprecnik, 1e-3);
    ocekujKrozCentar(slika);

    // The crossing points of the line y = 0.6x + 4 with the circle of inversion are their own
    // images, so the image circle passes through them.
    const double a = 1 + 0.36, b = 2 * 0.6 * 4, c = 16 - 25;
    for (const double znak : {1.0, -1.0}) {
        const double x = (-b + znak * std::sqrt(b * b - 4 * a * c)) / (2 * a);
        const double y = 0.6 * x + 4;
        EXPECT_NEAR(slika.poluprecnik, std::hypot(x - slika.centar.x, y - slika.centar.y),
                    2e-6 * slika.poluprecnik)
            << x << ", " << y;
    }
    // The image passes the circle of inversion only on the left and at the top; its right end,
    // 1.77, and its bottom, -0.52, stay within the old box.
    EXPECT_NEAR(-5.52, minTacka.x, 1e-2);
    EXPECT_BITS(-5.0f, minTacka.y);
    EXPECT_BITS(5.0f, maxTacka.x);
    EXPECT_NEAR(6.77, maxTacka.y, 1e-2);
    EXPECT_BITS(slika.centar.x - slika.poluprecnik, minTacka.x);
    EXPECT_BITS(slika.centar.y + slika.poluprecnik, maxTacka.y);
}

TEST_F(Konstrukcije, PravaDodirujeKrug) {
    // The foot is the point of contact (0, 5), its own image: the red circle of diameter 5
    // through O touches the circle of inversion there.
    inverzijaPrave(prava(0, 5, 1, 0));
    ASSERT_EQ(1u, prave.size());
    ocekujPravu(prave.front(), Tacka(0, 5), Tacka(1, 0), 2);
    const auto k = sviKrugovi();
    ASSERT_EQ(2u, k.size());
    EXPECT_BITS(0.0f, k[1].centar.x);
    EXPECT_BITS(2.5f, k[1].centar.y);
    EXPECT_BITS(2.5f, k[1].poluprecnik);
    EXPECT_EQ(0, k[1].boja);
    ocekujOkvir(-5, -5, 5, 5);
}

TEST_F(Konstrukcije, KrugVanKruga) {
    // KaoUgradjenaKonstrukcijaKrugaVanKruga compares the general construction with this one, so
    // the absolute values are fixed here.
    inverzijaKrugaVanKruga();
    const auto k = sviKrugovi();
    ASSERT_EQ(3u, k.size());
    EXPECT_EQ(2, k[1].boja);
    EXPECT_EQ(8, k[1].centar.x);
    EXPECT_EQ(8, k[1].centar.y);
    EXPECT_EQ(3, k[1].poluprecnik);
    EXPECT_EQ(0, k[2].boja);
    EXPECT_BITS(1.6806723f, k[2].centar.x);
    EXPECT_BITS(1.6806723f, k[2].centar.y);
    EXPECT_BITS(0.0f, k[2].centar.z);
    EXPECT_BITS(0.6302521f, k[2].poluprecnik);
    // d = 128 - 9 = 119, so the centre is 8 * 25 / 119 and the radius 3 * 25 / 119.
    EXPECT_BITS(static_cast<float>(200.0 / 119), k[2].centar.x);
    EXPECT_BITS(static_cast<float>(75.0 / 119), k[2].poluprecnik);

    EXPECT_BITS(-5.0f, minTacka.x);
    EXPECT_BITS(-5.0f, minTacka.y);
    // 8 + 3: the given circle sets the upper corner, while its image lies inside the circle of
    // inversion.
    EXPECT_BITS(11.0f, maxTacka.x);
    EXPECT_BITS(11.0f, maxTacka.y);
    ASSERT_EQ(1u, tacke.size());
    EXPECT_TRUE(prave.empty());
}

}  // namespace
