// The explorer programs end to end, driven through XTest as a user would: a handle dragged
// with the left button takes the object along and the image follows; the release prints one
// line; a press off every handle pans as in the case programs.

#include "otvoren_program.h"
#include "pogled.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr int LEVO = 1;

class Istrazivaci : public OtvorenProgram {
protected:
    void otvoriIstrazivaca(const std::string& ime, Pogled p) {
        ASSERT_NO_FATAL_FAILURE(otvori(ime));
        pogled = p;
        tekst = cekajIzlaz(0);
    }

    Piksel px(double x, double y) const { return pikselScene(pogled, x, y); }

    // Drags with the left button from scene point a to scene point b, in 20 steps, and waits
    // for the line the release prints.
    std::string prevuci(double ax, double ay, double bx, double by) {
        const Piksel a = px(ax, ay), b = px(bx, by);
        ekran->prevuci(prozor, LEVO, a.x, a.y, b.x, b.y, 20);
        return cekajIzlaz(tekst.size());
    }

    // What the program printed, once it is more than `vise` characters and ends a line.
    std::string cekajIzlaz(std::size_t vise) {
        for (int i = 0; i < 300; ++i) {
            const std::string& s = program->izlaz();
            if (s.size() > vise && s.back() == '\n') return s;
            spavaj(0.01);
        }
        return program->izlaz();
    }

    // The line printed after the statement.
    std::string poslednjiRed() const {
        const std::string& s = program->izlaz();
        return s.substr(tekst.size());
    }

    void ocekujBoju(const Slika& s, double x, double y, Rgb boja, int r, const char* sta) const {
        const Piksel p = px(x, y);
        EXPECT_TRUE(s.imaBlizu(p.x, p.y, boja, r)) << sta << " at (" << x << ", " << y << ")";
    }

    static bool imaBoju(const Slika& s, Rgb boja) {
        for (const Rgb& p : s.pikseli)
            if (p == boja) return true;
        return false;
    }

    Pogled pogled{0, 0, 10};
    std::string tekst;
};

TEST_F(Istrazivaci, TackaPratiRuckuISlikaPratiTacku) {
    ASSERT_NO_FATAL_FAILURE(otvoriIstrazivaca("istrazi_tacku", {0, 0, 10}));
    prevuci(3, 3, 4, 0);
    const Slika s = slikaj();
    double ax, ay, bx, by;
    ASSERT_EQ(
        4, std::sscanf(poslednjiRed().c_str(), "A(%lf, %lf) -> A'(%lf, %lf)", &ax, &ay, &bx, &by))
        << poslednjiRed();
    // Dropped where the cursor let go, a pixel being a thirtieth of a unit here.
    EXPECT_NEAR(4, ax, 0.05);
    EXPECT_NEAR(0, ay, 0.05);
    // The image is the inverse of where A was dropped.
    const double d = ax * ax + ay * ay;
    EXPECT_NEAR(25 * ax / d, bx, 0.011);
    EXPECT_NEAR(25 * ay / d, by, 0.011);
    ocekujBoju(s, ax, ay, CRNA, 1, "A where it was dropped");
    ocekujBoju(s, bx, by, CRVENA, 1, "A' at the inverse of A");
    const Piksel staro = px(4.1666665, 4.1666665);
    EXPECT_FALSE(s.imaBlizu(staro.x, staro.y, CRVENA, 3)) << "the old image is still drawn";
    const std::string posle = poslednjiRed();
    EXPECT_EQ(1, std::count(posle.begin(), posle.end(), '\n')) << "one line: " << posle;
}

TEST_F(Istrazivaci, TackaNaCentruNemaSliku) {
    ASSERT_NO_FATAL_FAILURE(otvoriIstrazivaca("istrazi_tacku", {0, 0, 10}));
    prevuci(3, 3, 0.05, 0.05);  // near enough to O to sit on it
    const Slika s = slikaj();
    EXPECT_EQ("A(0.00, 0.00) je centar kruga, nema slike\n", poslednjiRed());
    EXPECT_FALSE(imaBoju(s, CRVENA)) << "an image is drawn";
    ocekujBoju(s, 0, 0, CRNA, 0, "A on O");
    EXPECT_TRUE(program->radi());
}

TEST_F(Istrazivaci, PravaKrozCentarJeSvojaSlika) {
    ASSERT_NO_FATAL_FAILURE(otvoriIstrazivaca("istrazi_pravu", {-0.5f, 0.25f, 11}));
    prevuci(0, 5.5, 0.05, -0.05);
    const Slika s = slikaj();
    EXPECT_EQ("prava kroz P(0.00, 0.00) i Q(-6.00, 5.00) prolazi kroz centar -> ista ta prava\n",
              poslednjiRed());
    // The red copy lies over the line through O and Q; the image circle is gone.
    ocekujBoju(s, -3, 2.5, CRVENA, 1, "the line, red");
    ocekujBoju(s, 3.6, -3, CRVENA, 1, "the line, red");
    EXPECT_FALSE(s.imaBlizu(px(-3, 2.5).x, px(-3, 2.5).y, PLAVA, 1)) << "blue shows through";
    const Piksel krug = px(-0.189 + 2.281, 2.273);
    EXPECT_FALSE(s.imaBlizu(krug.x, krug.y, CRVENA, 3)) << "the image circle is still drawn";
}

TEST_F(Istrazivaci, KrugKrozCentarPostajePrava) {
    ASSERT_NO_FATAL_FAILURE(otvoriIstrazivaca("istrazi_krug", {3, 3, 16}));
    prevuci(11, 8, 0.05, 0.05);
    const Slika s = slikaj();
    EXPECT_NE(std::string::npos,
              poslednjiRed().find("kroz T(0.00, 0.00), poluprecnik 11.31 prolazi kroz centar -> "
                                  "prava kroz (0.78, 0.78) sa pravcem (-8.00, 8.00)"))
        << poslednjiRed();
    // The red line across OC, 25 / (2 |OC|) from O.
    ocekujBoju(s, 0.78 - 3, 0.78 + 3, CRVENA, 1, "the image line");
    ocekujBoju(s, 0.78 + 4, 0.78 - 4, CRVENA, 1, "the image line");
    ocekujBoju(s, 8 - 11.3137, 8, PLAVA, 2, "K through O, radius 11.31");
}

TEST_F(Istrazivaci, PritisakVanRuckiPomera) {
    ASSERT_NO_FATAL_FAILURE(otvoriIstrazivaca("istrazi_tacku", {0, 0, 10}));
    ekran->prevuci(prozor, LEVO, 200, 200, 400, 200, 20);
    const Slika s = slikaj();
    // As in the case programs: the picture moves a tenth of the drag; nothing is printed.
    Piksel a = px(3, 3);
    a.x += 20;
    EXPECT_TRUE(s.imaBlizu(a.x, a.y, CRNA, 1)) << "A moved with the picture";
    Piksel slika = px(4.1666665, 4.1666665);
    slika.x += 20;
    EXPECT_TRUE(s.imaBlizu(slika.x, slika.y, CRVENA, 1)) << "A' moved with the picture";
    EXPECT_EQ(tekst, program->izlaz());
}

}  // namespace
