// The roles' lines: told apart without colour, and the dashes of a broken one on the object,
// anchored on it (a pan leaves them where they were), cut where the view shows them and no more
// of them than it shows, whatever the zoom.

#include "crte.h"
#include "crtez.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>
#include <vector>

namespace {

double duzina(const std::vector<TacnaTacka>& l) {
    double d = 0;
    for (std::size_t i = 1; i < l.size(); ++i)
        d += std::hypot(l[i].x - l[i - 1].x, l[i].y - l[i - 1].y);
    return d;
}

// The circle of inversion, the object, its image and the construction's lines: no two alike in
// width and dashes, the image the widest, and only the two that are not the figure broken.
TEST(Crte, UlogeSeRazlikujuIBezBoje) {
    const Boja uloge[] = {PLAVA, BOJA_PREDMETA, CRVENA, NARANDZASTA};
    std::set<std::tuple<double, double, double>> razlicite;
    for (const Boja b : uloge) {
        const Crta c = crtaUloge(b);
        razlicite.insert({c.debljina, c.puno, c.prazno});
        EXPECT_LE(c.debljina, crtaUloge(CRVENA).debljina) << b;
        EXPECT_EQ(b == PLAVA || b == NARANDZASTA, c.puno > 0) << b;
    }
    EXPECT_EQ(4u, razlicite.size());
    EXPECT_GT(crtaUloge(CRVENA).debljina, crtaUloge(BOJA_PREDMETA).debljina);
}

// A circle wholly in view: a whole number of dashes round it, each on the circle and as long as
// a dash; the right half of the view shows the very same dashes where it shows them whole.
TEST(Crte, CrticeKrugaNaKruguIIsteUSvakomPogledu) {
    const double cx = 1, cy = 2, r = 5, puno = 0.2, period = 0.3, odstupanje = 1e-4;
    const Lomljene sve = crticeKruga(cx, cy, r, puno, period, {-10, -10, 10, 10}, odstupanje);
    EXPECT_EQ(std::size_t(std::lround(2 * M_PI * r / period)), sve.size());
    for (const auto& l : sve) {
        EXPECT_NEAR(puno, duzina(l), 1e-3);
        for (const TacnaTacka& t : l) EXPECT_NEAR(r, std::hypot(t.x - cx, t.y - cy), 1e-12);
    }
    const Lomljene desno = crticeKruga(cx, cy, r, puno, period, {cx, -10, 10, 10}, odstupanje);
    int istih = 0;
    for (const auto& d : desno) {
        // Not those cut by the view's edge.
        if (std::fabs(d.front().x - cx) < 1e-9 || std::fabs(d.back().x - cx) < 1e-9) continue;
        for (const auto& l : sve)
            if (std::hypot(l.front().x - d.front().x, l.front().y - d.front().y) < 1e-12 &&
                std::hypot(l.back().x - d.back().x, l.back().y - d.back().y) < 1e-12)
                ++istih;
    }
    EXPECT_GE(istih, int(sve.size() / 2) - 2);
}

// A line's dashes anchored at its point: a view moved along it shows the same ones.
TEST(Crte, CrticePraveOstajuPriPomeranju) {
    const double puno = 0.5, period = 1.25;
    const Lomljene a = crticePrave(0.25, 1, 3, 4, puno, period, {-10, -10, 10, 10});
    const Lomljene b = crticePrave(0.25, 1, 3, 4, puno, period, {-7.5, -7, 13, 12.5});
    ASSERT_FALSE(a.empty());
    int istih = 0;
    for (const auto& x : a)
        for (const auto& y : b)
            if (std::fabs(x.front().x - y.front().x) < 1e-12 &&
                std::fabs(x.front().y - y.front().y) < 1e-12 &&
                std::fabs(duzina(x) - puno) < 1e-12 && std::fabs(duzina(y) - puno) < 1e-12)
                ++istih;
    EXPECT_GE(istih, 10);
    // From (0.25, 1) itself a dash starts.
    bool odTacke = false;
    for (const auto& x : a)
        odTacke = odTacke || (std::fabs(x.front().x - 0.25) < 1e-12 && x.front().y == 1);
    EXPECT_TRUE(odTacke);
}

// A polyline: a dash that reaches a corner goes round it as one polyline; a segment's dashes
// start at its first end; the share drawn is the dashes'.
TEST(Crte, CrticeLomljeneIDuzi) {
    const Lomljene ugao = crticeLomljenih({{{0, 0}, {1.1, 0}, {1.1, 3}}}, 0.2, 0.5, {-5, -5, 5, 5});
    bool okoUgla = false;
    double nacrtano = 0;
    for (const auto& l : ugao) {
        okoUgla = okoUgla || l.size() == 3;
        nacrtano += duzina(l);
        EXPECT_LE(duzina(l), 0.2 + 1e-12);
    }
    EXPECT_TRUE(okoUgla) << "the dash from 1.0 to 1.2 turns the corner at 1.1";
    EXPECT_NEAR(4.1 * 0.4, nacrtano, 0.1);
    const Lomljene duz = crticeDuzi(2, 1, 2, 4, 0.2, 0.5, {-5, -5, 5, 5});
    ASSERT_FALSE(duz.empty());
    EXPECT_EQ(2, duz.front().front().x);
    EXPECT_EQ(1, duz.front().front().y);
    EXPECT_EQ(6u, duz.size());
}

// Zoomed far in, a circle a million times the view and dashes a hundredth of it: only those the
// view shows are cut, and none where it shows nothing.
TEST(Crte, SamoOneKojeSeVide) {
    const Oblast pogled{1e6 - 0.5, -0.5, 1e6 + 0.5, 0.5};
    const Lomljene k = crticeKruga(0, 0, 1e6, 0.004, 0.01, pogled, 1e-6);
    EXPECT_GE(k.size(), 95u);
    EXPECT_LE(k.size(), 101u);
    for (const auto& l : k)
        for (const TacnaTacka& t : l) EXPECT_LE(std::fabs(t.y), 0.5 + 1e-9);
    const std::size_t prave = crticePrave(0, 0, 1, 0, 0.004, 0.01, pogled).size();
    EXPECT_GE(prave, 99u);
    EXPECT_LE(prave, 101u);
    EXPECT_TRUE(crticeKruga(0, 0, 1, 0.004, 0.01, pogled, 1e-6).empty());
    EXPECT_TRUE(crticePrave(0, 0, 1, 0, 0.2, 0.5, {-5, 1, 5, 2}).empty());
}

}  // namespace
