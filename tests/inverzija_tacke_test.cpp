/*
 * Checks inversion of a point in a circle centred at the origin, where A' = A * r^2 / |A|^2. Tests
 * compare results bit for bit, so a change in the order of operations or in rounding can fail
 * them. Every image is expected at z = 0 with colour 9, whatever the input carries.
 */
#include "bitovi.h"
#include "konstrukcije.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(InverzijaTacke, TackaNaKruguJeSvojaSlika) {
    const Tacka s = inverzijaTacke(Tacka(0, 5), 5);
    EXPECT_BITS(0.0f, s.x);  // a true zero, not -0 or a tiny value
    EXPECT_BITS(5.0f, s.y);
    EXPECT_BITS(0.0f, s.z);
    EXPECT_EQ(9, s.boja);
}

TEST(InverzijaTacke, TackaUnutraIdeNapoljeIVracaSe) {
    const Tacka s = inverzijaTacke(Tacka(3, 3), 5);
    EXPECT_BITS(4.1666665f, s.x);
    EXPECT_BITS(4.1666665f, s.y);
    // 3 * 25 / (9 + 9) = 75/18, rounded to float once, from the double quotient.
    EXPECT_BITS(static_cast<float>(75.0 / 18.0), s.x);
    const Tacka nazad = inverzijaTacke(s, 5);
    EXPECT_BITS(3.0f, nazad.x);
    EXPECT_BITS(3.0f, nazad.y);
    // |A| * |A'| = r^2 within single precision.
    EXPECT_NEAR(25.0, std::hypot(3.0, 3.0) * std::hypot(double(s.x), double(s.y)), 1e-5);
}

TEST(InverzijaTacke, SlikaOstajeNaIstojStrani) {
    const Tacka s = inverzijaTacke(Tacka(-3, 0), 5);
    // -3 * 25 / 9: the sign of the coordinate survives because the factor r^2 / |A|^2 is positive.
    EXPECT_BITS(-8.333333f, s.x);
    EXPECT_BITS(0.0f, s.y);
}

TEST(InverzijaTacke, CentarDajeNaNBezGreske) {
    const Tacka s = inverzijaTacke(Tacka(0, 0), 5);
    // At the centre |A|^2 is 0, so the coordinates become NaN rather than an exception; callers
    // must test for it.
    EXPECT_TRUE(std::isnan(s.x));
    EXPECT_TRUE(std::isnan(s.y));
    EXPECT_BITS(0.0f, s.z);
    EXPECT_EQ(9, s.boja);
}

TEST(InverzijaTacke, ZIBojaUlazaNemajuUticaja) {
    Tacka t(3, 3, 7);
    t.boja = 4;
    const Tacka s = inverzijaTacke(t, 5);
    const Tacka obicna = inverzijaTacke(Tacka(3, 3), 5);
    EXPECT_BITS(obicna.x, s.x);
    EXPECT_BITS(obicna.y, s.y);
    EXPECT_BITS(0.0f, s.z);
    EXPECT_EQ(9, s.boja);
}

TEST(InverzijaTacke, ZnakPoluprecnikaNeMenjaRezultat) {
    for (const Tacka t : {Tacka(3, 3), Tacka(-1.25f, 7.5f), Tacka(0.001f, -2)}) {
        const Tacka a = inverzijaTacke(t, 5);
        const Tacka b = inverzijaTacke(t, -5);
        EXPECT_BITS(a.x, b.x);
        EXPECT_BITS(a.y, b.y);
    }
}

TEST(InverzijaTacke, KvadratiUDvostrukojPreciznosti) {
    // In single precision 1e30^2 would overflow and 1e-30^2 underflow.
    const Tacka daleko = inverzijaTacke(Tacka(1e30f, 0), 5);
    EXPECT_BITS(static_cast<float>(25.0 / double(1e30f)), daleko.x);
    // An overflowed square would be infinite and give 0 here.
    EXPECT_GT(daleko.x, 0);
    EXPECT_BITS(0.0f, daleko.y);

    const Tacka blizu = inverzijaTacke(Tacka(1e-30f, 0), 5);
    EXPECT_BITS(static_cast<float>(25.0 / double(1e-30f)), blizu.x);
    EXPECT_TRUE(std::isfinite(blizu.x));
    // Floats near 2.5e31 lie about 2.4e24 apart, so the tolerance is roughly four steps.
    EXPECT_NEAR(2.5e31, blizu.x, 1e25);
}

}  // namespace
