// Exactly so, or only within the tolerance: the handles' floats decided in whole numbers, and
// the words that a tolerance chose saying "nearly" where the handles are not exactly so, in
// ptolomej, dve_inverzije and fojerbah, at the edges and 1e-3, 1e-5, 1e-9 from them.

#include "tacne_provere.h"
#include "dokaz_fojerbaha.h"
#include "dokazi_inverzijom.h"
#include "slaganje_inverzija.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

Tacka t(double x, double y) { return Tacka(static_cast<float>(x), static_cast<float>(y)); }
// The float next to y, away from zero: as near as a handle gets without being there.
float pored(float y) { return std::nextafter(y, y < 0 ? -INFINITY : INFINITY); }

TEST(TacneProvere, CeliBrojeviOdlucuju) {
    // 3-4-5 on the circle of radius 5, at scales from the smallest to the largest a handle has.
    for (const double k : {1.0, 0x1p-100, 0x1p-20, 0x1p19}) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(
            tacnoNaKrugu(t(-5 * k, 0), t(-3 * k, 4 * k), t(3 * k, 4 * k), t(4 * k, -3 * k)));
    }
    EXPECT_FALSE(tacnoNaKrugu(t(-5, 0), t(-3, 4), t(3, 4), Tacka(4, pored(-3))));
    EXPECT_FALSE(tacnoNaKrugu(t(-5, 0), t(-3, 4), t(3, 4), t(4.00012, -3.00009)));
    EXPECT_TRUE(tacnoNaKrugu(t(0, 0), t(4, 0), t(8, 0), t(12, 0)));  // a line is a circle too
    EXPECT_TRUE(tacnoNaPravoj(t(0, 0), t(4, 0), t(8, 0), t(12, 0)));
    EXPECT_TRUE(tacnoNaPravoj(t(1, 1), t(1, 1), t(3, 3), t(-0.5, -0.5)));
    EXPECT_FALSE(tacnoNaPravoj(t(0, 0), t(4, 0), t(8, 0), t(12, 0.0001)));
    EXPECT_FALSE(tacnoNaPravoj(t(0, 0), t(4, 0), t(8, 0), Tacka(12, pored(0))));
    // Touching from outside and inside, one circle, and 2e-5 apart.
    EXPECT_TRUE(tacnoSeDodiruju(t(0, 0), t(2, 0), t(5, 0), t(8, 0)));
    EXPECT_TRUE(tacnoSeDodiruju(t(0, 0), t(2, 0), t(1, 0), t(4, 0)));
    EXPECT_TRUE(tacnoSeDodiruju(t(0, 0), t(0, 3), t(0, 0), t(3, 0)));
    EXPECT_FALSE(tacnoSeDodiruju(t(0, 0), t(2, 0), t(5.00002, 0), t(8.00002, 0)));
    EXPECT_FALSE(tacnoSeDodiruju(t(0, 0), t(2, 0), t(0, 0), t(3, 0)));  // concentric
    EXPECT_TRUE(tacnoJednakeDuzi(t(0, 5), t(-3, 0), t(0, 5), t(3, 0)));
    EXPECT_FALSE(tacnoJednakeDuzi(t(0, 5.196152423), t(-3, 0), t(-3, 0), t(3, 0)));
    EXPECT_TRUE(tacnoParalelne(t(0, 0), t(1, 2), t(5, 5), t(7, 9)));
    EXPECT_FALSE(tacnoParalelne(t(0, 0), t(1, 2), t(5, 5), Tacka(7, pored(9))));
}

// The numbers' words of each program at a position: whether they say "nearly".
const char* SKORO = "(skoro: tako je do na 1e-5 velicine crteza, ne tacno)";

std::string opis(Istrazivac i, const std::vector<Tacka>& rucke, int korak = -1) {
    if (korak > 0) {
        EXPECT_TRUE(i.brojevi.at(0).postavi(korak, i));
    }
    i.rucke = rucke;
    Crtez c;
    i.gradnja(i, KrugInverzije{}, c);
    return c.opis;
}

TEST(TacneProvere, RecSkoroGdeOdlucujeTolerancija) {
    const struct {
        const char* ime;
        Istrazivac (*program)();
        std::vector<Tacka> rucke;
        int korak;
        const char* rec;
        bool skoro;
    } slucajevi[] = {
        {"on the circle",
         dokazPtolomeja,
         {t(-5, 0), t(-3, 4), t(3, 4), t(4, -3)},
         1,
         "na krugu",
         false},
        {"1e-7 off it",
         dokazPtolomeja,
         {t(-5, 0), t(-3, 4), t(3, 4), Tacka(4, pored(-3))},
         1,
         "na krugu",
         true},
        {"1e-5 off it",
         dokazPtolomeja,
         {t(-5, 0), t(-3, 4), t(3, 4), t(4.00003, -3.00004)},
         1,
         "na krugu",
         true},
        {"1e-3 off it",
         dokazPtolomeja,
         {t(-5, 0), t(-3, 4), t(3, 4), t(4, -3.005)},
         1,
         "manje",
         false},
        {"on the line",
         dokazPtolomeja,
         {t(0, 0), t(4, 0), t(8, 0), t(12, 0)},
         1,
         "na pravoj",
         false},
        {"1e-9 off it",
         dokazPtolomeja,
         {t(0, 0), t(4, 0), t(8, 0), t(12, 0.0001)},
         1,
         "na pravoj",
         true},
        {"two points one",
         dokazPtolomeja,
         {t(-4, 1), t(-4, 1), t(5, 2), t(2, -4)},
         1,
         "susedne tacke se poklapaju",
         false},
        {"touching",
         istrazivacDveInverzije,
         {t(-1, 1), t(0, 0), t(2, 0), t(5, 0), t(8, 0)},
         -1,
         "se dodiruju",
         false},
        {"2e-5 apart",
         istrazivacDveInverzije,
         {t(-1, 1), t(0, 0), t(2, 0), t(5.00002, 0), t(8.00002, 0)},
         -1,
         "se dodiruju",
         true},
        {"crossing",
         istrazivacDveInverzije,
         {t(1, 1), t(0, 0), t(4, 0), t(5, 1), t(8, 1)},
         -1,
         "se seku",
         false},
        {"isosceles", istrazivacFojerbaha, {t(0, 5), t(-3, 0), t(3, 0)}, 3, "b = c", false},
        {"nearly equilateral",
         istrazivacFojerbaha,
         {t(0, 5.196152423), t(-3, 0), t(3, 0)},
         1,
         "jednakostranican",
         true},
        {"scalene", istrazivacFojerbaha, {t(-2, 4), t(-4, -2), t(6, -2)}, 5, "Ta prava", false},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.ime);
        const std::string o = opis(s.program(), s.rucke, s.korak);
        EXPECT_NE(std::string::npos, o.find(s.rec)) << o;
        EXPECT_EQ(s.skoro, o.find(SKORO) != std::string::npos) << o;
    }
}

}  // namespace
