// Curves drawn where they cross a region: the arcs of a circle of any size lie on it within the
// tolerance and cover all of it that is inside; a line spans the region from edge to edge.

#include "krive.h"
#include "bitovi.h"
#include "krive_provera.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const Oblast OKOLINA{-50, -50, 50, 50};
constexpr double DOZVOLA = 1e-4;
// The drawing keeps to the tolerance before its vertices are rounded to single precision.
constexpr double ZAOKRUZIVANJE = 1e-5;

struct Krug_ {
    const char* ime;
    double cx, cy, r;
    std::size_t lukova;  // how many arcs the region cuts it into
};

class LuciKruga : public ::testing::TestWithParam<Krug_> {};

TEST_P(LuciKruga, LezeNaKruguIPokrivajuGa) {
    const Krug_& k = GetParam();
    const Luci luci = luciKruga(k.cx, k.cy, k.r, OKOLINA, DOZVOLA);
    EXPECT_EQ(k.lukova, luci.size());
    EXPECT_TRUE(crtaKrug(luci, k.cx, k.cy, k.r, OKOLINA, DOZVOLA + ZAOKRUZIVANJE));
    for (const auto& l : luci) {
        ASSERT_GE(l.size(), 2u);
        const bool zatvoren = l.front().x == l.back().x && l.front().y == l.back().y;
        if (zatvoren) continue;
        // An open arc runs from edge to edge of the region.
        for (const Tacka& kraj : {l.front(), l.back()}) {
            const double doIvice =
                std::min({std::fabs(std::fabs(kraj.x) - 50), std::fabs(std::fabs(kraj.y) - 50)});
            EXPECT_LT(doIvice, 1e-5) << k.ime << ": an end at " << kraj.x << "," << kraj.y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Krugovi, LuciKruga,
    ::testing::Values(Krug_{"Unutra", 0, 0, 5, 1}, Krug_{"NegativanPoluprecnik", 3, -2, -7, 1},
                      Krug_{"PrelaziIvicu", 45, 0, 10, 1}, Krug_{"PrelaziUgao", 50, 50, 20, 1},
                      Krug_{"SeceDveIvice", 0, 0, 60, 4},
                      // Radius 10^6 through O, and 10^9: straight to the eye, yet on the circle.
                      Krug_{"OgromanKrozCentar", 1e6, 0, 1e6, 1},
                      Krug_{"JosVeci", -7e8, 7e8, std::hypot(7e8, 7e8) + 3, 1},
                      Krug_{"DodirujeIvicuIznutra", 0, 0, 50, 1}, Krug_{"Van", 200, 0, 10, 0},
                      Krug_{"OkolinaUnutraKruga", 0, 0, 1000, 0},
                      Krug_{"NultiPoluprecnik", 1, 1, 0, 0}),
    [](const ::testing::TestParamInfo<Krug_>& p) { return std::string(p.param.ime); });

TEST(LuciKruga, NeBrojNistaNeCrta) {
    EXPECT_TRUE(luciKruga(NAN, 0, 5, OKOLINA, DOZVOLA).empty());
    EXPECT_TRUE(luciKruga(0, 0, INFINITY, OKOLINA, DOZVOLA).empty());
}

TEST(LuciKruga, TetivaJeOnolikaKolikoDozvola) {
    // The chords are as long as the tolerance allows, not shorter: radius 5 within 1e-4 takes
    // about 2 pi / (2 acos(1 - 2e-5)), 497 chords.
    const Luci luci = luciKruga(0, 0, 5, OKOLINA, DOZVOLA);
    ASSERT_EQ(1u, luci.size());
    EXPECT_EQ(498u, luci[0].size());
}

TEST(OdsecakPrave, OdIviceDoIvice) {
    struct Slucaj {
        double x, y, ux, uy;
        float ax, ay, bx, by;
    };
    const Slucaj slucajevi[] = {
        {0, 3, 2, 0, -50, 3, 50, 3},                 // horizontal, along its direction
        {1, 1, -1, -1, 50, 50, -50, -50},            // the diagonal, corner to corner
        {0, 1e-7f, 1e-9, 0, -50, 1e-7f, 50, 1e-7f},  // a direction however short
        {10, 0, 0, -3, 10, 50, 10, -50},
    };
    for (const Slucaj& s : slucajevi) {
        Tacka a, b;
        ASSERT_TRUE(odsecakPrave(s.x, s.y, s.ux, s.uy, OKOLINA, a, b)) << s.x << "," << s.y;
        EXPECT_BITS(s.ax, a.x);
        EXPECT_BITS(s.ay, a.y);
        EXPECT_BITS(s.bx, b.x);
        EXPECT_BITS(s.by, b.y);
    }
    Tacka a(7, 7), b;
    EXPECT_FALSE(odsecakPrave(0, 60, 1, 0, OKOLINA, a, b));  // misses the region
    EXPECT_FALSE(odsecakPrave(0, 0, 0, 0, OKOLINA, a, b));   // no direction
    EXPECT_FALSE(odsecakPrave(0, NAN, 1, 0, OKOLINA, a, b));
    EXPECT_EQ(7, a.x);
}

}  // namespace
