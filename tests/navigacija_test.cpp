/*
 * Checks the arithmetic behind a mouse drag without opening a window: the rotation angle, the zoom
 * factor, the action chosen from the held buttons and the offset of a pan. Expected values follow
 * the same roundings to float as the functions, since most comparisons go through EXPECT_BITS and
 * leave no tolerance.
 */
#include "navigacija.h"
#include "bitovi.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(UgaoRotacije, ZnakPoDx) {
    // The drag (3, 4) has length 5, and the divisor is the last argument plus one: 5 / 1024 * 180
    // = 0.87890625. The sign is opposite to dx.
    EXPECT_BITS(-0.87890625f, ugaoRotacije(3, 4, 1023));
    EXPECT_BITS(0.87890625f, ugaoRotacije(-3, 4, 1023));
    EXPECT_BITS(0.87890625f, ugaoRotacije(0, 5, 1023));
    EXPECT_BITS(0.87890625f, ugaoRotacije(0, -5, 1023));  // up or down, the same way
    EXPECT_BITS(static_cast<float>(5.0 / 1025 * 180), -ugaoRotacije(3, 4, 1024));
    EXPECT_NEAR(-0.878, ugaoRotacije(3, 4, 1024), 1e-3);
}

TEST(UgaoRotacije, DalekoVanProzoraBezPrekoracenja) {
    // 60000^2 + 60000^2 does not fit in 32 bits.
    const float ugao = ugaoRotacije(-60000, 60000, 1023);
    // The root is rounded to float before the division in double; another order could change the
    // last bit.
    EXPECT_BITS(static_cast<float>(static_cast<float>(std::sqrt(7.2e9)) / 1024.0 * 180), ugao);
}

TEST(FaktorZuma, Vrednosti) {
    // The factor is exp(dy / 2100), so 2100 gives e.
    EXPECT_BITS(2.7182817f, faktorZuma(2100));
    EXPECT_BITS(0.36787945f, faktorZuma(-2100));
    EXPECT_BITS(1.0f, faktorZuma(0));
    EXPECT_GT(faktorZuma(1), 1.0f);  // dragging down grows the factor
}

TEST(IzborRadnje, TabelaDugmadi) {
    struct Red {
        bool levo, desno, srednje;
        Radnja radnja;
    };
    const Red tabela[] = {
        {false, false, false, Radnja::NISTA},   {true, false, false, Radnja::POMERANJE},
        {false, true, false, Radnja::ROTACIJA}, {true, true, false, Radnja::ZUM},
        {false, false, true, Radnja::ZUM},      {true, false, true, Radnja::ZUM},
        {false, true, true, Radnja::ZUM},       {true, true, true, Radnja::ZUM},
    };
    for (const Red& r : tabela) {
        EXPECT_EQ(r.radnja, izaberiRadnju(r.levo, r.desno, r.srednje))
            << r.levo << r.desno << r.srednje;
    }
}

TEST(PomakPomeranja, RazlikaUJednostrukojPreciznosti) {
    const double p[3] = {1.1, -2.25, 9.0000000001};
    Tacka sidro(1, 1, 9);
    sidro.boja = 3;
    const Tacka pomak = pomakPomeranja(p, sidro);
    EXPECT_BITS(static_cast<float>(1.1 - 1), pomak.x);
    EXPECT_BITS(-3.25f, pomak.y);
    // Subtracting in double first keeps the 1e-10; narrowing 9.0000000001 to float beforehand
    // would give 0.
    EXPECT_BITS(static_cast<float>(9.0000000001 - 9), pomak.z);
}

}  // namespace
