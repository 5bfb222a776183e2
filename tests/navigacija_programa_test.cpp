// Driving the real programs with the mouse through XTest, as a user would, and checking what
// each drag does to the picture. tacka_u_krugu's start view: camera at (0, 0, 10).

#include "otvoren_program.h"
#include "pogled.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

namespace {

constexpr Pogled POGLED{0, 0, 10};
constexpr int LEVO = 1, SREDNJE = 2, DESNO = 3;

// Where the start view draws (x, y) after the picture is scaled about the window centre.
Piksel uvecano(double x, double y, double puta) { return pikselScene(POGLED, x * puta, y * puta); }

class Navigacija : public OtvorenProgram {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(otvori("tacka_u_krugu")); }

    static void ocekujBoju(const Slika& s, Piksel p, Rgb boja, int r, const char* sta) {
        EXPECT_TRUE(s.imaBlizu(p.x, p.y, boja, r)) << sta << " at " << p.x << "," << p.y;
    }
};

TEST_F(Navigacija, DesnoPrevlacenjeOkrece) {
    // Twenty steps of 5 pixels to the right: each turns by -5 / 1025 * 180 degrees.
    ekran->prevuci(prozor, DESNO, 300, 600, 400, 600, 20);
    const Slika s = slikaj();
    const double ugao = 20 * -static_cast<float>(5.0 / 1025 * 180) * M_PI / 180;
    auto okrenuto = [&](double x, double y) {
        return pikselScene(POGLED, x * std::cos(ugao) - y * std::sin(ugao),
                           x * std::sin(ugao) + y * std::cos(ugao));
    };
    ocekujBoju(s, okrenuto(3, 3), CRNA, 1, "A turned clockwise");
    ocekujBoju(s, okrenuto(4.1666665, 4.1666665), CRVENA, 1, "A' turned clockwise");
    EXPECT_TRUE(s.u(pikselScene(POGLED, 3, 3).x, pikselScene(POGLED, 3, 3).y) == POZADINA);
    // About the origin: the circle of inversion stays where it was.
    ocekujBoju(s, pikselScene(POGLED, 5, 0), PLAVA, 2, "circle");
}

TEST_F(Navigacija, SrednjePrevlacenjeNaDoleSmanjuje) {
    ekran->prevuci(prozor, SREDNJE, 500, 200, 500, 410, 21);  // dy = 210 in steps of 10
    const Slika s = slikaj();
    const double faktor = std::pow(static_cast<float>(std::exp(10.0 / 2100)), 21);
    const double puta = faktor / (2 * faktor - 1);
    ocekujBoju(s, uvecano(5, 0, puta), PLAVA, 2, "circle drawn smaller");
    ocekujBoju(s, uvecano(0, -5, puta), PLAVA, 2, "circle drawn smaller");
    ocekujBoju(s, uvecano(3, 3, puta), CRNA, 1, "A drawn nearer the centre");
    EXPECT_FALSE(s.imaBlizu(pikselScene(POGLED, 5, 0).x, pikselScene(POGLED, 5, 0).y, PLAVA, 3));
}

TEST_F(Navigacija, LevoPrevlacenjePomeraDesetoDeoPuta) {
    ekran->prevuci(prozor, LEVO, 200, 200, 400, 200, 20);
    const Slika s = slikaj();
    // The grabbed point is on the near plane, one unit from the eye; the scene is ten away.
    Piksel a = pikselScene(POGLED, 3, 3);
    a.x += 20;
    ocekujBoju(s, a, CRNA, 1, "A moved a tenth of the drag to the right");
    Piksel krug = pikselScene(POGLED, -5, 0);
    krug.x += 20;
    ocekujBoju(s, krug, PLAVA, 2, "circle moved");
}

TEST_F(Navigacija, PromenaVelicineVracaPocetniPogled) {
    const Slika pocetna = slikaj();
    ekran->prevuci(prozor, DESNO, 300, 600, 420, 640, 12);
    ekran->prevuci(prozor, SREDNJE, 500, 300, 500, 150, 15);
    ekran->prevuci(prozor, LEVO, 100, 100, 300, 250, 10);
    ASSERT_GT(slikaj().razlika(pocetna), 100);

    ekran->promeniVelicinu(prozor, 800, 600);
    const Slika manja = slikaj();
    ASSERT_EQ(800, manja.sirina);
    ocekujBoju(manja, pikselScene(POGLED, 5, 0, 800, 600), PLAVA, 2, "circle at 800 x 600");
    ocekujBoju(manja, pikselScene(POGLED, 0, 5, 800, 600), PLAVA, 2, "circle at 800 x 600");
    ocekujBoju(manja, pikselScene(POGLED, 3, 3, 800, 600), CRNA, 0, "A at 800 x 600");

    ekran->promeniVelicinu(prozor, 1024, 700);
    EXPECT_EQ(0, slikaj().razlika(pocetna));
}

// The key f, for a projector: the window takes the whole screen (1600 x 1200 here) and shows the
// case there at its start view; f again gives back the window and its picture. In an explorer too.
TEST_F(Navigacija, TasterFCeoEkranINazad) {
    for (const char* ime : {"tacka_u_krugu", "istrazi_tacku"}) {
        if (std::string(ime) != "tacka_u_krugu") {
            ekran->zatvori(prozor);
            ASSERT_EQ(0, program->cekajKraj(60));
            ASSERT_NO_FATAL_FAILURE(otvori(ime));
        }
        const Slika pocetna = slikaj();
        ekran->mis(prozor, 500, 300);
        ekran->taster("f");
        for (int i = 0; i < 600 && ekran->osvezi(prozor).sirina != 1600; ++i) spavaj(0.05);
        prozor = ekran->osvezi(prozor);
        ASSERT_EQ(1600, prozor.sirina) << ime;
        ASSERT_EQ(1200, prozor.visina) << ime;
        EXPECT_EQ(0, prozor.x) << ime;
        EXPECT_EQ(0, prozor.y) << ime;
        const Slika cela = slikaj();
        ASSERT_EQ(1600, cela.sirina);
        if (std::string(ime) == "tacka_u_krugu")
            ocekujBoju(cela, pikselScene(POGLED, 0, 5, 1600, 1200), PLAVA, 2,
                       "the circle, whole screen");
        ekran->mis(prozor, 500, 300);
        ekran->taster("f");
        for (int i = 0; i < 600 && ekran->osvezi(prozor).sirina != 1024; ++i) spavaj(0.05);
        prozor = ekran->osvezi(prozor);
        ASSERT_EQ(1024, prozor.sirina) << ime;
        EXPECT_EQ(0, slikaj().razlika(pocetna)) << ime;
    }
}

// Presses and releases of every button and the wheel, drags of random length in and out of
// the window, on the program whose scene holds a not-a-number point.
class OlujaMisa : public OtvorenProgram {};

TEST_F(OlujaMisa, TackaUCentruIzdrzavaIVracaPocetniPogled) {
    otvori("tacka_u_centru");
    ASSERT_FALSE(HasFatalFailure());
    const Slika pocetna = slikaj();
    std::mt19937 slucaj(2026);
    std::uniform_int_distribution<int> x(-80, 1100), y(-40, 760), dugme(1, 5), koraka(1, 12);
    for (int i = 0; i < 40; ++i) {
        ekran->prevuci(prozor, dugme(slucaj), x(slucaj), y(slucaj), x(slucaj), y(slucaj),
                       koraka(slucaj));
        if (i % 7 == 0) {  // two buttons at once
            ekran->dugme(LEVO, true);
            ekran->prevuci(prozor, DESNO, x(slucaj), y(slucaj), x(slucaj), y(slucaj), 5);
            ekran->dugme(LEVO, false);
        }
    }
    ASSERT_TRUE(program->radi()) << program->greske();
    ekran->promeniVelicinu(prozor, 640, 480);
    ekran->promeniVelicinu(prozor, 1024, 700);
    EXPECT_EQ(0, slikaj().razlika(pocetna));
}

}  // namespace
