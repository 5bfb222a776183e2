// The maths of grabbing a handle, without a window: where the ray through the cursor meets the
// plane z = 0 under the views navigation makes, and which handle a press takes.

#include "hvatanje.h"
#include "bitovi.h"
#include "matrica.h"
#include "stanje_pogleda.h"

#include <GL/glu.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

StanjePogleda pogled(double cx, double cy, double d, const Matrica& n = jedinicna()) {
    return pocetniPogled(cx, cy, d, n);
}

Matrica okoKamere(const Matrica& m) { return pomeraj(3, 3, 16) * m * pomeraj(-3, -3, -16); }

struct Pogled {
    const char* ime;
    StanjePogleda stanje;
};

void PrintTo(const Pogled& p, std::ostream* o) { *o << p.ime; }

class PresekZraka : public ::testing::TestWithParam<Pogled> {};

TEST_P(PresekZraka, TackaRavniSeCrtaPodKursorom) {
    const StanjePogleda& p = GetParam().stanje;
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{512, 350}, std::pair{1023, 699},
                               std::pair{700, 120}, std::pair{-300, 900}}) {
        const PolozajUProzoru kursor = polozajKursora(p, x, y);
        Tacka t(-7, -7, -7);
        ASSERT_TRUE(tackaRavniPodKursorom(p, kursor, t)) << x << "," << y;
        EXPECT_BITS(0.0f, t.z);
        PolozajUProzoru nazad;
        ASSERT_TRUE(gdeSeCrta(p, t, nazad));
        // Only the rounding of the point to single precision stands between them.
        EXPECT_NEAR(kursor.x, nazad.x, 1e-3) << x << "," << y;
        EXPECT_NEAR(kursor.y, nazad.y, 1e-3) << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pogledi, PresekZraka,
    ::testing::Values(Pogled{"Pocetni", pogled(3, 3, 16)},
                      Pogled{"Okrenut", pogled(3, 3, 16, okoKamere(rotacijaZ(-37)))},
                      Pogled{"Uvecan", pogled(3, 3, 16, okoKamere(razmera(0.8)))},
                      Pogled{"Umanjen", pogled(3, 3, 16, okoKamere(razmera(1.7)))},
                      Pogled{"Pomeren", pogled(3, 3, 16, pomeraj(0.3, -0.2, 0.05))},
                      Pogled{"SveZajedno", pogled(0, 0, 10,
                                                  pomeraj(0.1, 0.2, 0) *
                                                      okoKamere(rotacijaZ(120) * razmera(1.2)))}),
    [](const ::testing::TestParamInfo<Pogled>& p) { return std::string(p.param.ime); });

TEST(PresekZraka, PocetniPogledKaoPoFormuli) {
    // The start view shows the plane z = 0 from d away: half-height d tan 30 degrees.
    const StanjePogleda p = pogled(3, 3, 16);
    Tacka t;
    ASSERT_TRUE(tackaRavniPodKursorom(p, polozajKursora(p, 512, 349), t));
    EXPECT_NEAR(3, t.x, 1e-5);
    EXPECT_NEAR(3, t.y, 1e-5);
    ASSERT_TRUE(tackaRavniPodKursorom(p, {1024, 700}, t));
    const double poluvisina = 16 * std::tan(M_PI / 6);
    EXPECT_NEAR(3 + poluvisina * static_cast<float>(1024.0 / 700), t.x, 1e-4);
    EXPECT_NEAR(3 + poluvisina, t.y, 1e-4);
}

TEST(PresekZraka, ParalelanSaRavniNeDiraTacku) {
    const double blizu[3] = {1, 2, 5}, daleko[3] = {4, -3, 5};
    Tacka t(7, 8);
    EXPECT_FALSE(presekSaRavni(blizu, daleko, t));
    EXPECT_EQ(7, t.x);
    EXPECT_EQ(8, t.y);

    // Meeting the plane at a point of its own, and beyond the two points.
    const double naRavni[3] = {1.5, 2.5, 0}, iza[3] = {2, 3, 1};
    ASSERT_TRUE(presekSaRavni(naRavni, iza, t));
    EXPECT_BITS(1.5f, t.x);
    EXPECT_BITS(2.5f, t.y);
    const double a[3] = {0, 0, 2}, b[3] = {1, 2, 1};
    ASSERT_TRUE(presekSaRavni(a, b, t));
    EXPECT_BITS(2.0f, t.x);
    EXPECT_BITS(4.0f, t.y);
}

TEST(PresekZraka, RavanIzaDalekeRavniNijePodKursorom) {
    // Zoomed out by S beyond (1 + 1000 / d) / 2 the plane lies behind the far plane: nothing is
    // drawn there, so no point of it is under the cursor.
    Tacka t(7, 8);
    const StanjePogleda daleko = pogled(0, 0, 10, zumOkoKamere(0, 0, 10, 60));
    EXPECT_FALSE(tackaRavniPodKursorom(daleko, polozajKursora(daleko, 512, 349), t));
    EXPECT_EQ(7, t.x);
    const StanjePogleda blizu = pogled(0, 0, 10, zumOkoKamere(0, 0, 10, 40));
    EXPECT_TRUE(tackaRavniPodKursorom(blizu, polozajKursora(blizu, 512, 349), t));
}

// Window coordinates equal to scene coordinates: viewport 2048 wide about the origin.
StanjePogleda tacanPogled() {
    StanjePogleda p{};
    const Matrica mv = jedinicna();
    const Matrica pr = razmera(1.0 / 1024);
    std::copy(mv.begin(), mv.end(), p.modelview);
    std::copy(pr.begin(), pr.end(), p.projekcija);
    p.viewport[0] = p.viewport[1] = -1024;
    p.viewport[2] = p.viewport[3] = 2048;
    return p;
}

TEST(Hvatanje, NajblizaUnutarOsamPiksela) {
    const StanjePogleda p = tacanPogled();
    const std::vector<Tacka> rucke = {Tacka(100, 100), Tacka(110, 100), Tacka(300, 300)};
    struct Slucaj {
        double x, y;
        int rucka;
    };
    const Slucaj slucajevi[] = {
        {108, 100, 1},    // 2 from the second, 8 from the first: the nearest
        {92, 100, 0},     // exactly 8
        {91.5, 100, -1},  // 8.5
        {105, 100, 0},    // as far from both: the first keeps it
        {300, 308, 2},   {300, 308.5, -1}, {200, 200, -1},
    };
    for (const Slucaj& s : slucajevi) {
        EXPECT_EQ(s.rucka, najblizaRucka(p, rucke, {s.x, s.y}, 8)) << s.x << "," << s.y;
    }
    // A handle that is not a number is never taken.
    EXPECT_EQ(-1, najblizaRucka(p, {Tacka(NAN, NAN)}, {0, 0}, 8));
    EXPECT_EQ(-1, najblizaRucka(p, {}, {0, 0}, 8));
}

TEST(Hvatanje, KursorURedovimaOdDna) {
    const StanjePogleda p = pogled(0, 0, 10);
    const PolozajUProzoru k = polozajKursora(p, 10, 20);
    EXPECT_EQ(10, k.x);
    EXPECT_EQ(679, k.y);
}

}  // namespace
