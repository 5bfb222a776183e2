// The four demonstrations end to end, driven through XTest: each prints its statement, shows
// its figure with the image where the theorem puts it, takes its handle and its keys, and the
// ones that move do so until Space stops them.

#include "otvoren_program.h"
#include "pogled.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

class Primene : public OtvorenProgram {
protected:
    void otvoriPrimenu(const std::string& ime, Pogled p, const std::vector<std::string>& a = {}) {
        ASSERT_NO_FATAL_FAILURE(otvori(ime, a));
        pogled = p;
        tekst = cekajIzlaz(0);
    }
    Piksel px(double x, double y) const { return pikselScene(pogled, x, y); }

    std::string cekajIzlaz(std::size_t vise) {
        for (int i = 0; i < 300; ++i) {
            const std::string& s = izlaz();
            if (s.size() > vise && s.back() == '\n') return s;
            spavaj(0.01);
        }
        return izlaz();
    }
    // A key to the window, and the line it printed.
    std::string pritisni(const char* taster) {
        ekran->mis(prozor, 1000, 690);
        const std::size_t bilo = izlaz().size();
        ekran->taster(taster);
        return cekajIzlaz(bilo).substr(bilo);
    }
    // A key that prints nothing (Space, Tab).
    void taster(const char* ime) {
        ekran->mis(prozor, 1000, 690);
        ekran->taster(ime);
    }
    std::string prevuci(double ax, double ay, double bx, double by) {
        const Piksel a = px(ax, ay), b = px(bx, by);
        const std::size_t bilo = izlaz().size();
        ekran->prevuci(prozor, 1, a.x, a.y, b.x, b.y, 20);
        return cekajIzlaz(bilo).substr(bilo);
    }
    void ocekujBoju(const Slika& s, double x, double y, Rgb boja, const char* sta) const {
        const Piksel p = px(x, y);
        EXPECT_TRUE(s.imaBlizu(p.x, p.y, boja, 1)) << sta << " at (" << x << ", " << y << ")";
    }

    Pogled pogled{0, 0, 10};
    std::string tekst;
};

TEST_F(Primene, MrezaKrugoviKrozCentar) {
    ASSERT_NO_FATAL_FAILURE(otvoriPrimenu("inverzija_mreze", {0, 0, 12}));
    EXPECT_EQ(0u, tekst.find("Inverzija mreze pravih: "));
    const Slika s = slikaj();
    // x = 2 maps to the circle of centre (6.25, 0) through O, y = -3 to that of (0, -25/6).
    for (const double u : {100.0, 140.0, 220.0, 250.0})
        ocekujBoju(s, 6.25 + 6.25 * std::cos(u * M_PI / 180), 6.25 * std::sin(u * M_PI / 180),
                   CRVENA, "the image of x = 2");
    ocekujBoju(s, 25.0 / 6 * std::cos(M_PI / 4), -25.0 / 6 + 25.0 / 6 * std::sin(M_PI / 4), CRVENA,
               "the image of y = -3");
    ocekujBoju(s, 4, 3.3, LJUBICASTA, "the line x = 4");
    // D sets the spacing.
    EXPECT_NE(std::string::npos, prevuci(1, 0, 2, 0.5).find("razmak 2.0")) << izlaz();
}

TEST_F(Primene, MehanizamQIdePravom) {
    ASSERT_NO_FATAL_FAILURE(otvoriPrimenu("poselje_lipkin", {0, -3.625f, 23.894299f}));
    // It turns by itself: wait until Q has left a trace of some length on its line.
    const int red = px(0, -6.25).y;
    const auto tragNaPravoj = [&](const Slika& s) {
        int n = 0;
        for (int x = 0; x < s.sirina; ++x) n += s.u(x, red) == CRVENA ? 1 : 0;
        return n;
    };
    for (int i = 0; i < 1200 && tragNaPravoj(ekran->slikaj(prozor)) < 100; ++i) spavaj(0.05);
    taster("space");
    const Slika s = slikaj();
    const Slika opet = slikaj();
    EXPECT_EQ(0, s.razlika(opet)) << "still moving after Space";
    // Q's trace: every red pixel on the line y = -6.25 to within a pixel, but Q's own point and
    // name.
    int naPravoj = 0, van = 0, qx = -1, qy = -1;
    for (int y = 1; y + 3 < s.visina && qx < 0; ++y)
        for (int x = 1; x + 3 < s.sirina && qx < 0; ++x)
            if (s.u(x, y) == CRVENA && s.u(x + 3, y + 3) == CRVENA && s.u(x + 3, y) == CRVENA) {
                qx = x + 2;
                qy = y + 2;
            }
    ASSERT_GE(qx, 0) << "no point Q";
    for (int y = 0; y < s.visina; ++y)
        for (int x = 0; x < s.sirina; ++x) {
            if (!(s.u(x, y) == CRVENA)) continue;
            if (std::abs(y - red) <= 1) {
                ++naPravoj;
            } else if (std::hypot(x - qx, y - qy) > 30) {
                ++van;
            }
        }
    EXPECT_GT(naPravoj, 60);
    EXPECT_EQ(0, van) << "red off the line y = -6.25";
    // Moved by hand (a key), P stays on its circle and Q on its line.
    taster("Tab");
    const std::string red2 = pritisni("Right");
    double px_, py_, qx_, qy_, proizvod;
    ASSERT_EQ(5, std::sscanf(red2.c_str(), "P(%lf, %lf) -> Q(%lf, %lf): |OP| * |OQ| = %lf", &px_,
                             &py_, &qx_, &qy_, &proizvod))
        << red2;
    EXPECT_NEAR(2, std::hypot(px_, py_ + 2), 0.01);
    EXPECT_NEAR(25, proizvod, 0.01);
    EXPECT_NEAR(-6.25, qy_, 0.01);
    // Space again: it moves on.
    const Slika a = slikaj();
    taster("space");
    EXPECT_TRUE(cekajPromenu(a)) << "Space did not start it again";
}

TEST_F(Primene, PapusovLanacZaSvakoC) {
    ASSERT_NO_FATAL_FAILURE(otvoriPrimenu("papusov_lanac", {2.5f, 0, 15}));
    const Slika s = slikaj();
    // The images of U and V: the lines x = 2.5 and x = 25 / 6.
    ocekujBoju(s, 2.5, -4, CRVENA, "the image of U");
    ocekujBoju(s, 25.0 / 6, -4, CRVENA, "the image of V");
    ocekujBoju(s, 10, 0, CRNA, "B");
    const std::string red = prevuci(6, 0, 3.5, 1);
    EXPECT_EQ(0u, red.find("C(3.")) << red;
    EXPECT_NE(std::string::npos, red.find("= 1.00, 2.00, 3.00, 4.00, 5.00, 6.00, 7.00, 8.00"))
        << red;
}

TEST_F(Primene, SteinerovLanacTasteri) {
    ASSERT_NO_FATAL_FAILURE(otvoriPrimenu("stajnerov_lanac", {2.5f, 0, 15}, {"S=7,2"}));
    const Slika pre = slikaj();
    EXPECT_EQ(0, pre.razlika(slikaj())) << "given its position, it starts still";
    EXPECT_EQ(0u, pritisni("plus").find("7 krugova, prvi u S(7.00, 2.09): poslednji dodiruje prvi, "
                                        "razmak 0.00"))
        << izlaz();
    EXPECT_EQ(0u, pritisni("minus").find("6 krugova"));
    EXPECT_EQ(0u, pritisni("minus").find("5 krugova"));
    const Slika a = slikaj();
    EXPECT_GT(a.razlika(pre), 0);
    taster("space");
    EXPECT_TRUE(cekajPromenu(a)) << "Space did not set it turning";
}

}  // namespace
