// The steps of touch and the wheel, without a window: multiplied onto the projection as the
// viewer multiplies them, a pan brings the plane point under one finger position under the next,
// and a zoom and a turn about a window point keep the plane point there and scale and turn
// everything else about it on the screen, under every kind of view the mouse makes.

#include "gestovi.h"
#include "matrica.h"
#include "stanje_pogleda.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The view with m multiplied onto its projection.
StanjePogleda posle(const StanjePogleda& p, const Matrica& m) {
    Matrica pr;
    std::copy(p.projekcija, p.projekcija + 16, pr.begin());
    pr = pr * m;
    StanjePogleda q = p;
    std::copy(pr.begin(), pr.end(), q.projekcija);
    return q;
}

PolozajUProzoru gde(const StanjePogleda& p, const Tacka& t) {
    PolozajUProzoru w{NAN, NAN};
    EXPECT_TRUE(gdeSeCrta(p, t, w));
    return w;
}

Tacka podKursorom(const StanjePogleda& p, PolozajUProzoru k) {
    Tacka t;
    EXPECT_TRUE(tackaRavniPodKursorom(p, k, t));
    return t;
}

struct Pogled_ {
    const char* ime;
    StanjePogleda stanje;
};
void PrintTo(const Pogled_& p, std::ostream* o) { *o << p.ime; }

Matrica okoKamere(const Matrica& m) { return pomeraj(3, 3, 16) * m * pomeraj(-3, -3, -16); }

class Gestovi : public ::testing::TestWithParam<Pogled_> {};

TEST_P(Gestovi, PomakPratiPrst) {
    const StanjePogleda& p = GetParam().stanje;
    const PolozajUProzoru od{300.25, 410.5}, do_{520.75, 233};
    const Tacka uhvacena = podKursorom(p, od);
    double d[3];
    ASSERT_TRUE(pomakPrstom(p, od, do_, d));
    const PolozajUProzoru sada = gde(posle(p, pomeraj(d[0], d[1], d[2])), uhvacena);
    // Only the rounding of the grabbed point to single precision stands between them.
    EXPECT_NEAR(do_.x, sada.x, 2e-3);
    EXPECT_NEAR(do_.y, sada.y, 2e-3);
}

TEST_P(Gestovi, ZumIOkretOkoTackeProzora) {
    const StanjePogleda& p = GetParam().stanje;
    const PolozajUProzoru w{610.5, 280.25};
    const Tacka ispod = podKursorom(p, w);
    const Tacka druga = podKursorom(p, {400, 500});
    for (const auto& [faktor, stepeni] : {std::pair{2.0, 0.0}, std::pair{0.5, 30.0},
                                          std::pair{1.0, -75.0}, std::pair{1.3, 200.0}}) {
        double e[3];
        ASSERT_TRUE(srediste(p, w, e));
        const Matrica m = pomeraj(e[0], e[1], e[2]) * rotacijaZ(stepeni) * razmera(faktor) *
                          pomeraj(-e[0], -e[1], -e[2]);
        const StanjePogleda q = posle(p, m);
        const PolozajUProzoru ostala = gde(q, ispod);
        EXPECT_NEAR(w.x, ostala.x, 2e-3) << faktor << ", " << stepeni;
        EXPECT_NEAR(w.y, ostala.y, 2e-3) << faktor << ", " << stepeni;
        // Any other point: f times as far from w, turned counterclockwise by the angle.
        const PolozajUProzoru a = gde(p, druga), b = gde(q, druga);
        const double u = stepeni * M_PI / 180;
        const double dx = a.x - w.x, dy = a.y - w.y;
        EXPECT_NEAR(w.x + faktor * (std::cos(u) * dx - std::sin(u) * dy), b.x, 3e-3);
        EXPECT_NEAR(w.y + faktor * (std::sin(u) * dx + std::cos(u) * dy), b.y, 3e-3);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pogledi, Gestovi,
    ::testing::Values(Pogled_{"Pocetni", pocetniPogled(3, 3, 16)},
                      Pogled_{"Okrenut", pocetniPogled(3, 3, 16, okoKamere(rotacijaZ(-37)))},
                      Pogled_{"Uvecan", pocetniPogled(3, 3, 16, okoKamere(razmera(0.8)))},
                      Pogled_{"Pomeren", pocetniPogled(3, 3, 16, pomeraj(0.3, -0.2, 0.05))},
                      Pogled_{"SveZajedno",
                              pocetniPogled(0, 0, 10,
                                            pomeraj(0.1, 0.2, 0) *
                                                okoKamere(rotacijaZ(120) * razmera(1.2)))}),
    [](const ::testing::TestParamInfo<Pogled_>& p) { return std::string(p.param.ime); });

TEST(Gestovi, BezTackeRavniNistaNeRadi) {
    // Zoomed out until the plane lies beyond the far plane: no point of it under the fingers.
    const StanjePogleda p = pocetniPogled(0, 0, 10, zumOkoKamere(0, 0, 10, 60));
    double d[3] = {7, 7, 7};
    EXPECT_FALSE(pomakPrstom(p, {10, 10}, {20, 20}, d));
    EXPECT_FALSE(srediste(p, {10, 10}, d));
    EXPECT_EQ(7, d[0]);
}

}  // namespace

namespace {

TEST(Gestovi, ZumOstajeUGranicama) {
    // Five thousand times the start size: a fourfold zoom stops at ten thousand.
    EXPECT_DOUBLE_EQ(2, dozvoljenFaktor(1.0 / 5000, 1, 4));
    EXPECT_DOUBLE_EQ(0.5, dozvoljenFaktor(50, 1, 0.1));  // a fiftieth: to a hundredth
    EXPECT_DOUBLE_EQ(1.2, dozvoljenFaktor(0.5, 1, 1.2));
    EXPECT_DOUBLE_EQ(1, dozvoljenFaktor(0, 1, 3));  // no pixel to go by: nothing
}

}  // namespace
