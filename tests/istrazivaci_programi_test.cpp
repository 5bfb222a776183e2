// The explorer programs end to end, driven through XTest as a user would: a handle dragged
// with the left button takes the object along and the image follows; the release prints one
// line; a press off every handle pans as in the case programs.

#include "otvoren_program.h"
#include "pogled.h"
#include "vezbe_racun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include <unistd.h>

namespace {

constexpr int LEVO = 1;

class Istrazivaci : public OtvorenProgram {
protected:
    void otvoriIstrazivaca(const std::string& ime, Pogled p,
                           const std::vector<std::string>& argumenti = {}) {
        ASSERT_NO_FATAL_FAILURE(otvori(ime, argumenti));
        pogled = p;
        tekst = cekajIzlaz(0);
    }

    // Keys go to the window under the pointer; each move prints a line.
    std::string pritisni(const char* taster, bool saShiftom = false) {
        ekran->mis(prozor, 1000, 690);
        const std::size_t bilo = izlaz().size();
        ekran->taster(taster, saShiftom);
        return cekajIzlaz(bilo).substr(bilo);
    }

    // The last line printed.
    std::string zadnjiRed() const {
        const std::string& s = izlaz();
        const std::size_t kraj = s.size() - 1;
        return s.substr(s.rfind('\n', kraj - 1) + 1);
    }

    Piksel px(double x, double y) const { return pikselScene(pogled, x, y); }

    // After the key, the command line the program printed (it holds deo), and the program started
    // again with it: the same picture, pixel for pixel.
    void ponovoIzNaredbe(const std::string& ime, const char* taster, const std::string& deo) {
        const std::size_t bilo = program->izlaz().size();
        pritisni(taster);
        const std::string s = program->izlaz();
        const std::string oznaka = "naredba: " + ime + " ";
        const std::size_t i = s.find(oznaka, bilo);
        ASSERT_NE(std::string::npos, i) << s.substr(bilo);
        const std::size_t od = i + oznaka.size();
        const std::string naredba = s.substr(od, s.find('\n', od) - od);
        EXPECT_NE(std::string::npos, naredba.find(deo)) << naredba;
        ekran->taster("Escape");  // no handle ringed as selected, as in a new window
        const Slika prva = slikaj();
        ekran->zatvori(prozor);
        EXPECT_EQ(0, program->cekajKraj(60));
        ASSERT_NO_FATAL_FAILURE(otvoriIstrazivaca(ime, pogled, kaoLjuska(naredba)));
        EXPECT_EQ(0, slikaj().razlika(prva)) << naredba;
    }

    // The words a shell makes of the arguments of a command line pasted into it: its quotes
    // read as a shell reads them.
    static std::vector<std::string> kaoLjuska(const std::string& argumenti) {
        std::vector<std::string> reci;
        char ime[] = "/tmp/ljuskaXXXXXX";
        const int fd = mkstemp(ime);
        if (fd < 0) return reci;
        const std::string skripta = "printf '%s\\n' " + argumenti + "\n";
        const bool upisano =
            write(fd, skripta.data(), skripta.size()) == static_cast<ssize_t>(skripta.size());
        close(fd);
        FILE* c = upisano ? popen(("sh " + std::string(ime)).c_str(), "r") : nullptr;
        char red[4096];
        while (c != nullptr && std::fgets(red, sizeof red, c) != nullptr) {
            std::string r = red;
            if (!r.empty() && r.back() == '\n') r.pop_back();
            reci.push_back(r);
        }
        if (c != nullptr) pclose(c);
        std::remove(ime);
        return reci;
    }

    // Drags with the left button from scene point a to scene point b, in 20 steps, and waits
    // for the line the release prints.
    std::string prevuci(double ax, double ay, double bx, double by) {
        const Piksel a = px(ax, ay), b = px(bx, by);
        const std::size_t bilo = izlaz().size();
        ekran->prevuci(prozor, LEVO, a.x, a.y, b.x, b.y, 20);
        return cekajIzlaz(bilo);
    }

    // What the program printed, once it is more than `vise` characters and ends a line.
    std::string cekajIzlaz(std::size_t vise, int pokusaja = 300) {
        for (int i = 0; i < pokusaja; ++i) {
            const std::string& s = izlaz();
            if (s.size() > vise && s.back() == '\n') return s;
            spavaj(0.01);
        }
        return izlaz();
    }

    // The line printed after the statement.
    std::string poslednjiRed() const {
        const std::string& s = izlaz();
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
    ocekujBoju(s, ax, ay, RUCKA, 1, "A where it was dropped");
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
    ocekujBoju(s, 0, 0, RUCKA, 0, "A on O, drawn over it");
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
    EXPECT_FALSE(s.imaBlizu(px(-3, 2.5).x, px(-3, 2.5).y, LJUBICASTA, 1))
        << "the object shows through";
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
    ocekujBoju(s, 8 - 11.3137, 8, LJUBICASTA, 2, "K through O, radius 11.31");
}

TEST_F(Istrazivaci, PritisakVanRuckiPomera) {
    ASSERT_NO_FATAL_FAILURE(otvoriIstrazivaca("istrazi_tacku", {0, 0, 10}));
    ekran->prevuci(prozor, LEVO, 200, 200, 400, 200, 20);
    const Slika s = slikaj();
    // As in the case programs: the picture moves a tenth of the drag; nothing is printed.
    Piksel a = px(3, 3);
    a.x += 20;
    EXPECT_TRUE(s.imaBlizu(a.x, a.y, RUCKA, 1)) << "A moved with the picture";
    Piksel slika = px(4.1666665, 4.1666665);
    slika.x += 20;
    EXPECT_TRUE(s.imaBlizu(slika.x, slika.y, CRVENA, 1)) << "A' moved with the picture";
    EXPECT_EQ(tekst, izlaz());
}

// The points drawn as squares of their colour, k pixels on a side: their middles, as image
// column and row. Lines and glyphs are thinner, so nothing else fills such a square.
std::vector<Piksel> kvadrati(const Slika& s, Rgb boja, int k) {
    std::vector<Piksel> r;
    for (int y = 0; y + k <= s.visina; ++y)
        for (int x = 0; x + k <= s.sirina; ++x) {
            bool pun = true;
            for (int j = 0; j < k && pun; ++j)
                for (int i = 0; i < k && pun; ++i) pun = s.u(x + i, y + j) == boja;
            // Only the square's own top-left corner.
            if (pun && (x == 0 || !(s.u(x - 1, y) == boja)) && (y == 0 || !(s.u(x, y - 1) == boja)))
                r.push_back({x + k / 2, y + k / 2});
        }
    return r;
}

// Each point's name starts 7 pixels to its right with its baseline 5 above it: the name's own
// pixels, in the name's colour, begin within 2 pixels of there.
void ocekujImeKodTacke(const Slika& s, Piksel t, Rgb boja, const char* sta) {
    int levo = 1 << 30, dole = -1;
    for (int y = t.y - 30; y <= t.y; ++y)
        for (int x = t.x + 5; x <= t.x + 40; ++x)
            if (x < s.sirina && y >= 0 && s.u(x, y) == boja) {
                levo = std::min(levo, x);
                dole = std::max(dole, y);
            }
    EXPECT_LE(std::abs(levo - (t.x + 7)), 2) << sta << ": the name starts at column " << levo;
    EXPECT_LE(std::abs(dole - (t.y - 5)), 2) << sta << ": the name's baseline at row " << dole;
}

TEST_F(Istrazivaci, ImenaPoredTacakaUSvakomPogledu) {
    // A circle whose image lies clear of C' (C'(6.25, 0) is 1 from the image's centre, its
    // radius 2.7), so that no red curve crosses the name.
    ASSERT_NO_FATAL_FAILURE(
        otvoriIstrazivaca("istrazi_krug", {0.25f, 0, 10.5f}, {"C=4,0", "T=4,1.5"}));
    auto ocekujImena = [&](const char* kada) {
        const Slika s = slikaj();
        const auto rucke = kvadrati(s, RUCKA, 8);  // C, T and the circle's O and R
        ASSERT_EQ(4u, rucke.size()) << kada;
        for (const Piksel& r : rucke) ocekujImeKodTacke(s, r, IME_RUCKE, kada);
        const auto crvene = kvadrati(s, CRVENA, 4);  // C'
        ASSERT_EQ(1u, crvene.size()) << kada;
        ocekujImeKodTacke(s, crvene[0], IME_CRVENO, kada);
    };
    ocekujImena("the start view");
    ekran->prevuci(prozor, 1, 100, 600, 300, 560, 20);  // pan
    ekran->prevuci(prozor, 3, 300, 600, 420, 640, 20);  // turn
    ekran->prevuci(prozor, 2, 500, 500, 500, 400, 20);  // zoom in
    ocekujImena("after a pan, a turn and a zoom");
}

// Near the limits, from the command line and a key: the line P(0.6, -0.5001) Q(-6, 5) passes
// 7e-5 from O and the circle about (5, 0) through T(1e-4, 0) 1e-4 from it. Their images, circles
// of radius above 100000, are drawn through O along the line, and through the two points where
// the circle crosses the circle of inversion.
TEST_F(Istrazivaci, SlikeBlizuGraniceGdeStvarnoJesu) {
    // One key step takes P onto the grid point (0.6, -0.5), where the line passes 1e-4 from O.
    const float visina = static_cast<float>((double(5.0014f) - 5) * 0.5);
    ASSERT_NO_FATAL_FAILURE(
        otvoriIstrazivaca("istrazi_pravu", {-0.5f, visina, 11}, {"P=0.6,-0.6", "Q=-6,5.0014"}));
    pritisni("Tab");
    ekran->mis(prozor, 1000, 690);
    const std::size_t bilo = izlaz().size();
    ekran->taster("Up");
    cekajIzlaz(bilo);
    double cx, cy, r;
    ASSERT_EQ(3, std::sscanf(zadnjiRed().substr(zadnjiRed().find("centrom")).c_str(),
                             "centrom (%lf, %lf) i poluprecnikom %lf", &cx, &cy, &r))
        << zadnjiRed();
    EXPECT_GT(r, 100000);
    Slika s = slikaj();
    const double ux = -6.6 / std::hypot(6.6, 5.5014), uy = 5.5014 / std::hypot(6.6, 5.5014);
    // On both sides of O, whose black point covers the image where it passes.
    for (const double t : {-6.0, -3.0, -0.3, 0.3, 3.0, 6.0})
        ocekujBoju(s, t * ux, t * uy, CRVENA, 1, "the image, through O along the line");
    ekran->zatvori(prozor);
    EXPECT_EQ(0, program->cekajKraj(60));

    // One key step takes C onto (5, 0): the circle through T passes 1e-4 from O.
    ASSERT_NO_FATAL_FAILURE(
        otvoriIstrazivaca("istrazi_krug", {2.59985f, 0, 15.1997f}, {"C=5.0999,0", "T=0.0001,0"}));
    pritisni("Tab");
    ekran->mis(prozor, 1000, 690);
    const std::size_t bilo2 = izlaz().size();
    ekran->taster("Left");
    cekajIzlaz(bilo2);
    ASSERT_EQ(3, std::sscanf(zadnjiRed().substr(zadnjiRed().find("-> krug sa centrom")).c_str(),
                             "-> krug sa centrom (%lf, %lf) i poluprecnikom %lf", &cx, &cy, &r))
        << zadnjiRed();
    EXPECT_GT(r, 100000);
    s = slikaj();
    // rho = 5 - 1e-4: the crossings at x = (50 - rho^2) / 10, and the image between them.
    for (const double y : {-4.33, -2.0, 0.0, 2.0, 4.33})
        ocekujBoju(s, 2.50001, y, CRVENA, 1, "the image, through the crossings");
}

TEST_F(Istrazivaci, RuckaOstajeUProzoruIMozeOpet) {
    ASSERT_NO_FATAL_FAILURE(otvoriIstrazivaca("istrazi_tacku", {0, 0, 10}));
    // To the screen's point (1599, 0): far right of the window and above it.
    const Piksel a = px(3, 3);
    ekran->prevuci(prozor, LEVO, a.x, a.y, 1599 - 100, -50, 20);
    cekajIzlaz(tekst.size());
    double ax, ay;
    ASSERT_EQ(2, std::sscanf(poslednjiRed().c_str(), "A(%lf, %lf)", &ax, &ay)) << poslednjiRed();
    // The window's top right pixel in the start view: x = (2 * 1023 / 1024 - 1) * 10 tan 30 deg *
    // 1024 / 700, y = (2 * 699 / 700 - 1) * 10 tan 30 deg.
    const double poluvisina = 10 * std::tan(M_PI / 6);
    EXPECT_NEAR((2 * 1023.0 / 1024 - 1) * poluvisina * 1024 / 700, ax, 0.01);
    EXPECT_NEAR((2 * 699.0 / 700 - 1) * poluvisina, ay, 0.01);
    // Still in reach: taken again where it is drawn.
    const std::size_t bilo = izlaz().size();
    const Piksel opet = px(ax, ay), cilj = px(2, 2);
    ekran->prevuci(prozor, LEVO, opet.x, opet.y, cilj.x, cilj.y, 20);
    cekajIzlaz(bilo);
    ASSERT_EQ(2, std::sscanf(zadnjiRed().c_str(), "A(%lf, %lf)", &ax, &ay)) << zadnjiRed();
    EXPECT_NEAR(2, ax, 0.05);
    EXPECT_NEAR(2, ay, 0.05);
}

TEST_F(Istrazivaci, TockicNePustaRucku) {
    ASSERT_NO_FATAL_FAILURE(otvoriIstrazivaca("istrazi_tacku", {0, 0, 10}));
    const Piksel a = px(3, 3), sredina = px(3.5, 1.5), cilj = px(4, 0);
    ekran->mis(prozor, a.x, a.y);
    ekran->dugme(1, true);
    for (int i = 1; i <= 10; ++i) {
        ekran->mis(prozor, a.x + (sredina.x - a.x) * i / 10, a.y + (sredina.y - a.y) * i / 10);
        spavaj(0.005);
    }
    ekran->dugme(5, true);  // a wheel click: a press and a release of its own button
    ekran->dugme(5, false);
    for (int i = 1; i <= 10; ++i) {
        ekran->mis(prozor, sredina.x + (cilj.x - sredina.x) * i / 10,
                   sredina.y + (cilj.y - sredina.y) * i / 10);
        spavaj(0.005);
    }
    ekran->dugme(1, false);
    cekajIzlaz(tekst.size());
    double ax, ay;
    ASSERT_EQ(2, std::sscanf(poslednjiRed().c_str(), "A(%lf, %lf)", &ax, &ay)) << poslednjiRed();
    EXPECT_NEAR(4, ax, 0.05);
    EXPECT_NEAR(0, ay, 0.05);
    const std::string posle = poslednjiRed();
    EXPECT_EQ(1, std::count(posle.begin(), posle.end(), '\n')) << "one line: " << posle;
}

TEST_F(Istrazivaci, TasteriPomerajuRuckuIVracajuPogled) {
    ASSERT_NO_FATAL_FAILURE(otvoriIstrazivaca("istrazi_tacku", {0, 0, 10}));
    const Slika pocetna = slikaj();
    pritisni("Tab");
    EXPECT_EQ(0u, poslednjiRed().size()) << "Tab selects and prints nothing";
    EXPECT_EQ(0, pritisni("Right").rfind("A(3.10, 3.00) -> A'(", 0));
    EXPECT_EQ(0, pritisni("Right", true).rfind("A(4.00, 3.00) -> A'(", 0));  // the unit grid
    EXPECT_EQ(0, pritisni("Down", true).rfind("A(4.00, 2.00) -> A'(", 0));
    ekran->taster("Escape");
    const std::size_t bilo = izlaz().size();
    ekran->taster("Left");
    EXPECT_EQ(bilo, cekajIzlaz(bilo, 50).size()) << "Esc let go of the handle";
    // A pan, then r: the start view, with A where the keys left it.
    ekran->prevuci(prozor, LEVO, 100, 600, 300, 560, 20);
    ekran->taster("r");
    const Slika s = slikaj();
    ocekujBoju(s, 4, 2, RUCKA, 1, "A after the keys, in the start view");
    EXPECT_TRUE(s.u(2, 2) == pocetna.u(2, 2));
    ocekujBoju(s, 0, 0, RUCKA, 1, "O where the start view draws it");
}

// Ten steps of 0.1 from (1, 0) bring A exactly onto O, which has no image.
TEST_F(Istrazivaci, TasteriDovodeNaCentar) {
    ASSERT_NO_FATAL_FAILURE(otvoriIstrazivaca("istrazi_tacku", {0, 0, 10}, {"A=1,0"}));
    pritisni("Tab");
    std::string red;
    for (int i = 0; i < 10; ++i) red = pritisni("Left");
    EXPECT_EQ("A(0.00, 0.00) je centar kruga, nema slike\n", red);
    EXPECT_EQ(0, pritisni("Right").rfind("A(0.10, 0.00) -> A'(250.00, 0.00)", 0));
}

// With its standard output closed (istrazi_tacku | head -1), the program goes on through the
// key moves that print, and draws them.
TEST_F(Istrazivaci, ZatvorenIzlazNeZaustavlja) {
    ASSERT_NO_FATAL_FAILURE(otvoriIstrazivaca("istrazi_tacku", {0, 0, 10}));
    program->zatvoriIzlaz();
    ekran->mis(prozor, 1000, 690);
    ekran->taster("Tab");
    for (int i = 0; i < 5; ++i) ekran->taster("Right", true);
    const Slika s = slikaj();
    EXPECT_TRUE(program->radi());
    ocekujBoju(s, 8, 3, RUCKA, 1, "A after the keys");
}

// The circle of inversion itself in hand: O moved to (1, 0) by ten steps of 0.1 and R to (4, 0)
// by two of 1, so the radius is 3; A' = O + 9 (A - O) / |A - O|^2 = (1 + 18/13, 27/13). The same
// circle from the arguments O=1,0 R=3.
TEST_F(Istrazivaci, KrugInverzijeURuci) {
    ASSERT_NO_FATAL_FAILURE(otvoriIstrazivaca("istrazi_tacku", {0, 0, 10}));
    pritisni("Tab");
    pritisni("Tab");  // O
    for (int i = 0; i < 10; ++i) pritisni("Right");
    pritisni("Tab");  // R, gone along to (6, 0)
    pritisni("Left", true);
    const std::string red = pritisni("Left", true);
    EXPECT_EQ("A(3.00, 3.00) -> A'(2.38, 2.08); krug inverzije O(1.00, 0.00), r = 3.00\n", red);
    const Slika s = slikaj();
    ocekujBoju(s, 1 + 18.0 / 13, 27.0 / 13, CRVENA, 1, "A' in the moved circle");
    ocekujBoju(s, 1, 0, RUCKA, 1, "O");
    for (const auto& [x, y] : {std::pair{1.0, 3.0}, std::pair{1.0, -3.0}, std::pair{-2.0, 0.0}})
        ocekujBoju(s, x, y, PLAVA, 3, "the circle of inversion, a dash within a gap of it");
    ekran->zatvori(prozor);
    EXPECT_EQ(0, program->cekajKraj(60));

    // By the arguments: the box (-2, -3)..(4, 3) puts the camera at (1, 0), 6 away.
    ASSERT_NO_FATAL_FAILURE(otvoriIstrazivaca("istrazi_tacku", {1, 0, 6}, {"O=1,0", "R=3"}));
    const Slika a = slikaj();
    ocekujBoju(a, 1 + 18.0 / 13, 27.0 / 13, CRVENA, 1, "A' from the arguments");
    ocekujBoju(a, 4, 0, RUCKA, 1, "R from R=3");
    ocekujBoju(a, 1, -3, PLAVA, 3, "the circle of inversion from the arguments");
}

// The command line printed beside the numbers gives back what the window shows: after a pan,
// a turn, a zoom and a drag, the same program started with it draws the same picture, pixel for
// pixel.
TEST_F(Istrazivaci, NaredbaVracaIstuSliku) {
    ASSERT_NO_FATAL_FAILURE(otvoriIstrazivaca("istrazi_krug", {3, 3, 16}));
    prevuci(11, 8, 9.5, 7);  // T
    ekran->prevuci(prozor, 1, 100, 600, 300, 560, 20);
    ekran->prevuci(prozor, 3, 300, 600, 420, 640, 20);
    ekran->prevuci(prozor, 2, 500, 500, 500, 400, 20);
    pritisni("Tab");  // C, then a key's step: it comes to rest where the view now is
    ASSERT_NO_FATAL_FAILURE(ponovoIzNaredbe("istrazi_krug", "Right", " POGLED=1024,700,"));
}

// At the edge of the arguments' range, where R=r would put R past it: the command line printed
// after a key's step runs back to the same picture.
TEST_F(Istrazivaci, NaredbaNaIviciOpsegaSeVraca) {
    const std::vector<std::string> pocetak = {"A=999990,999995", "O=1000000,1000000", "R=1000000"};
    ASSERT_NO_FATAL_FAILURE(otvoriIstrazivaca("istrazi_tacku", {0, 0, 1}, pocetak));
    pritisni("Tab");
    ASSERT_NO_FATAL_FAILURE(ponovoIzNaredbe("istrazi_tacku", "Left", " R=0,1e+06 "));  // left of O
}

// A teacher's example from the command line: the handles where it says, the camera fitted to
// it by the suite's rule, and the image built from it.
TEST_F(Istrazivaci, PolozajiSaKomandneLinije) {
    // C(4, 4) through T(1, 7): radius sqrt(18); the box reaches 4 + sqrt(18) = 8.24 on both
    // axes, so the camera stands at (1.62, 1.62), 13.24 away.
    const auto f = [](double v) { return static_cast<float>(v); };
    const float doKraja = f(4 + std::sqrt(18.0));
    const float centar = f((double(doKraja) - 5) / 2);
    ASSERT_NO_FATAL_FAILURE(
        otvoriIstrazivaca("istrazi_krug", {centar, centar, f(doKraja + 5.0)}, {"C=4,4", "T=1,7"}));
    const Slika s = slikaj();
    ocekujBoju(s, 4, 4, RUCKA, 1, "C");
    ocekujBoju(s, 1, 7, RUCKA, 1, "T");
    ocekujBoju(s, 4 - std::sqrt(18.0), 4, LJUBICASTA, 1, "the circle");
    // The image: k = 25 / (32 - 18), centre (4k, 4k), radius k sqrt(18); C' = 25 / 32 C.
    const double k = 25.0 / 14;
    ocekujBoju(s, 4 * k - k * std::sqrt(18.0), 4 * k, CRVENA, 1, "the image");
    ocekujBoju(s, 25.0 / 8, 25.0 / 8, CRVENA, 1, "C'");
}

// Every red pixel is the image of a point of what was drawn (the segments from a to b given),
// as far as a pixel magnified there goes, but for the names beside the named red points; and
// there are red pixels.
void ocekujSlikuCrteza(const Slika& s, Pogled p, const std::vector<std::array<double, 4>>& duzi,
                       const std::vector<Piksel>& imena = {}) {
    const double piksel = 2 * p.udaljenost * std::tan(M_PI / 6) / 700;
    int crvenih = 0;
    for (int y = 0; y < s.visina; ++y)
        for (int x = 0; x < s.sirina; ++x) {
            if (!(s.u(x, y) == CRVENA)) continue;
            // A name goes round its point where it covers nothing else.
            const auto uImenu = [&](const Piksel& t) {
                return std::abs(x - t.x) <= 45 && std::abs(y - t.y) <= 35;
            };
            if (std::any_of(imena.begin(), imena.end(), uImenu)) continue;
            ++crvenih;
            // The scene point under the pixel's middle, and its inverse.
            const double sx = p.centarX + (x + 0.5 - 512) * piksel;
            const double sy = p.centarY + (349.5 - y) * piksel;
            const double d2 = sx * sx + sy * sy;
            if (d2 == 0) continue;
            const double wx = 25 * sx / d2, wy = 25 * sy / d2;
            double najblize = HUGE_VAL;
            for (const auto& d : duzi) {
                const double dx = d[2] - d[0], dy = d[3] - d[1];
                const double t = std::clamp(
                    ((wx - d[0]) * dx + (wy - d[1]) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
                najblize = std::min(najblize, std::hypot(wx - d[0] - t * dx, wy - d[1] - t * dy));
            }
            ASSERT_LE(najblize * d2 / 25, 3 * piksel) << "a red pixel at " << x << "," << y;
        }
    EXPECT_GT(crvenih, 100);
}

TEST_F(Istrazivaci, CrtezPotezISlikaPonistiIObrisi) {
    ASSERT_NO_FATAL_FAILURE(otvoriIstrazivaca("istrazi_crtez", {0, 0, 10}, {"A=2,4", "B=5,1"}));
    const std::array<double, 4> ab{2, 4, 5, 1};
    EXPECT_EQ(0, pritisni("d").rfind("crtanje (d): ukljuceno; potezi: 0; duz A(2.00, 4.00)", 0));
    // Along y = 0.3 from x = -6 to 6, past O: the image a circle through O, out of the window.
    const Piksel a = px(-6, 0.3), b = px(6, 0.3);
    std::size_t bilo = izlaz().size();
    ekran->prevuci(prozor, LEVO, a.x, a.y, b.x, b.y, 60);
    cekajIzlaz(bilo);
    EXPECT_EQ(0, zadnjiRed().rfind("crtanje (d): ukljuceno; potezi: 1;", 0)) << zadnjiRed();
    // The drag's row, as the scene has it under the pixel's middle.
    const double red = (349.5 - a.y) * 20 * std::tan(M_PI / 6) / 700;
    // A' and B', named.
    const std::vector<Piksel> imena = {px(25 * 2.0 / 20, 25 * 4.0 / 20),
                                       px(25 * 5.0 / 26, 25.0 / 26)};
    ocekujSlikuCrteza(slikaj(), pogled, {ab, {-6, red, 6, red}}, imena);
    ocekujBoju(slikaj(), 25 * -4 / 16.09, 25 * 0.3 / 16.09, CRVENA, 2, "the image of (-4, 0.3)");
    EXPECT_EQ(0, pritisni("u").rfind("crtanje (d): ukljuceno; potezi: 0;", 0));
    ocekujSlikuCrteza(slikaj(), pogled, {ab}, imena);
    // Out of drawing mode, A dragged onto O: the image of AB runs out of the window.
    pritisni("d");
    prevuci(2, 4, 0.05, 0.05);
    EXPECT_NE(std::string::npos, zadnjiRed().find("A je centar kruga, nema slike")) << zadnjiRed();
    ocekujSlikuCrteza(slikaj(), pogled, {{0, 0, 5, 1}}, {imena[1]});
    EXPECT_EQ(0, pritisni("x").rfind("crtanje (d): iskljuceno; potezi: 0\n", 0));
    EXPECT_FALSE(imaBoju(slikaj(), CRVENA));
}

TEST_F(Istrazivaci, KriveInverzijeTasterimaISlike) {
    // The parabola's start view: the circle, V(3, 0) and the cardioid's far point (8.33, 0).
    const float doKraja = static_cast<float>(25.0 / 3);
    ASSERT_NO_FATAL_FAILURE(otvoriIstrazivaca(
        "krive_inverzije", {static_cast<float>((double(doKraja) - 5) / 2), 0, doKraja + 5}));
    ocekujBoju(slikaj(), 25.0 / 6 * (1 + std::cos(2.0)) * std::cos(2.0),
               25.0 / 6 * (1 + std::cos(2.0)) * std::sin(2.0), CRVENA, 1, "the cardioid");
    EXPECT_NE(std::string::npos,
              pritisni("2").find("-> Bernulijeva lemniskata: r^2 = 69.44 cos(2(t))"));
    const Slika s = slikaj();
    const double r = 25.0 / 3 * std::sqrt(std::cos(M_PI / 3));
    ocekujBoju(s, r * std::cos(M_PI / 6), r * std::sin(M_PI / 6), CRVENA, 1, "the lemniscate");
    const double h = 3 / std::sqrt(std::cos(M_PI / 4));
    ocekujBoju(s, h * std::cos(M_PI / 8), h * std::sin(M_PI / 8), LJUBICASTA, 1, "the hyperbola");
    for (const char* t : {"3", "4", "5"}) EXPECT_NE(std::string::npos, pritisni(t).find("->"));
    EXPECT_NE(std::string::npos, zadnjiRed().find("logaritamska spirala r = 5.00 e^(-0.10 t)"))
        << zadnjiRed();
}

// A construction from its third step: Right prints the fourth's caption, Left goes back through
// the same pictures, and the last step names A' where the formula puts it.
TEST_F(Istrazivaci, KonstrukcijaKorakPoKorak) {
    // The start view fits the figure of step 3: the circle on OA reaches 3.5 + |OA| / 2.
    const auto f = [](double v) { return static_cast<float>(v); };
    const float desno = f(3.5 + std::sqrt(53.0) / 2);
    ASSERT_NO_FATAL_FAILURE(otvoriIstrazivaca("konstrukcija_tacke",
                                              {f((double(desno) - 5) / 2), 0, f(desno + 5.0)},
                                              {"A=7,2", "KORAK=3"}));
    const Slika treci = slikaj();
    ocekujBoju(treci, 7, 2, RUCKA, 1, "A");
    const std::string cetvrti = pritisni("Right");
    EXPECT_EQ(0u, cetvrti.rfind("korak 4 od 4: Tetiva T1T2 sece OA u A'", 0)) << cetvrti;
    EXPECT_NE(std::string::npos, cetvrti.find("A'(3.30, 0.94)")) << cetvrti;
    ocekujBoju(slikaj(), 25 * 7 / 53.0, 25 * 2 / 53.0, CRVENA, 1, "A'");
    EXPECT_EQ(0u, pritisni("Left").rfind("korak 3 od 4: On sece krug inverzije u T1 i T2", 0));
    EXPECT_EQ(0, slikaj().razlika(treci)) << "step 3 again is not step 3";
    EXPECT_EQ(0u, pritisni("Home").rfind("korak 1 od 4: Poluprava iz centra O kroz A", 0));
    const std::size_t bilo = izlaz().size();
    ekran->taster("Left");  // before the first: nothing
    EXPECT_EQ(bilo, cekajIzlaz(bilo, 50).size());
}

TEST(IstrazivaciArgumenti, LosArgumentJedanRedIStatusDva) {
    for (const bool saEkranom : {true, false}) {
        for (const std::vector<std::string>& a :
             {std::vector<std::string>{"C=4,4", "X=1,2"}, {"T=1"}, {"C=1e9,0"}, {"C=nan,0"}}) {
            Program program(putanja("istrazi_krug"), a, !saEkranom);
            EXPECT_EQ(2, program.cekajKraj(60)) << a.back();
            const std::string& g = program.greske();
            EXPECT_EQ(0u, g.find("istrazi_krug: argument '" + a.back() + "': ")) << g;
            EXPECT_EQ(1, std::count(g.begin(), g.end(), '\n')) << g;
            EXPECT_EQ("", program.izlaz()) << "nothing before the refusal";
        }
    }
    // And no window came of any of them.
    EXPECT_TRUE(Ekran::jedini().bezProzora(NASLOV, 0.5));
}

TEST(IstrazivaciArgumenti, PomocIspisujeArgumente) {
    Program program(putanja("istrazi_tacku"), {"--help"}, true);
    EXPECT_EQ(0, program.cekajKraj(60));
    EXPECT_EQ(
        "upotreba: istrazi_tacku [opcije GLUT-a] [A=x,y O=x,y R=x,y (brojevi do 1000000 po "
        "apsolutnoj vrednosti) i POGLED=... (pogled, kako ga veza zapisuje)]\nopcije GLUT-a: "
        "-display EKRAN, -geometry SxV+X+Y, -direct, "
        "-indirect, -iconic, -gldebug, -sync\nR: tacka na krugu inverzije, dalje od O nego 5e-05 "
        "(ili R=r, poluprecnik)\npocetni polozaji: A=3,3 O=0,0 R=5,0\nna primer: istrazi_tacku "
        "A=3,3 O=0,0 R=5,0\ntasteri:\n  Tab: sledeca rucka (Shift+Tab: prethodna), posle poslednje "
        "nijedna\n  Esc: nijedna rucka izabrana\n  s: slika kao SVG, u PROGRAM.svg u folderu "
        "pokretanja\n  v: ispisuje naredbu koja ponovo otvara ovaj ekran\n  strelice: izabrana "
        "rucka korak od 0.1 (sa Shift od 1)\n  r ili Home: "
        "pocetni pogled\n  f: ceo ekran i nazad, za projektor\n",
        program.izlaz());
    EXPECT_EQ("", program.greske());
    // A demonstration also says where its handles may stand.
    Program steiner(putanja("stajnerov_lanac"), {"-sync", "--help"}, true);
    EXPECT_EQ(0, steiner.cekajKraj(60));
    EXPECT_NE(std::string::npos,
              steiner.izlaz().find("\nS: lezi na krugu centara lanca oko M(7, 0) poluprecnika "
                                   "2.00\n"))
        << steiner.izlaz();
    EXPECT_NE(std::string::npos, steiner.izlaz().find("\nN=n: N je broj krugova lanca, ceo broj "
                                                      "od 3 do 12\nKRECE=0 ili 1: "))
        << steiner.izlaz();
}

// A whole set of exercises played with the keys: in each round Tab takes A' (at its marked start)
// and the arrows take it to the point of the tenths' grid nearest the true image, Enter checks
// it; each printed line has the points that answer earns, and the set's the sum of them. A
// round answered with the wrong kind of image earns none, and says so. The keys go in a row,
// as a hand types them; the program takes them in order, and the lines are waited for.
TEST_F(Istrazivaci, VezbeOdigraneTasterima) {
    const std::vector<RundaTacke> runde = rundeZaTest(11, 1);
    ASSERT_NO_FATAL_FAILURE(otvoriIstrazivaca("vezbe_inverzije", pogled, {"SEME=11", "NIVO=1"}));
    ekran->mis(prozor, 1000, 690);
    // The line that holds rec, once it is printed.
    const auto red = [&](const std::string& rec) {
        for (int i = 0; i < 6000 && izlaz().find(rec) == std::string::npos; ++i) spavaj(0.01);
        const std::string& s = izlaz();
        const std::size_t i = s.find(rec);
        return i == std::string::npos ? std::string() : s.substr(i, s.find('\n', i) + 1 - i);
    };
    double zbir = 0;
    for (int i = 0; i < static_cast<int>(runde.size()); ++i) {
        const RundaTacke& r = runde[static_cast<std::size_t>(i)];
        ekran->taster("Escape");
        ekran->taster("Tab");
        float a[2] = {r.ax, r.ay};
        for (const int osa : {0, 1}) {
            float& v = a[osa];
            const double t = std::round((osa == 0 ? r.sx : r.sy) * 10) / 10;
            for (int k = 0; k < 200 && std::fabs(v - t) > 1e-4; ++k) {
                const int smer = t > v ? 1 : -1;
                const bool veliki = std::fabs(t - v) >= 1;
                v = korakTastera(v, veliki, smer);
                ekran->taster(osa == 0 ? (smer > 0 ? "Right" : "Left") : (smer > 0 ? "Up" : "Down"),
                              veliki);
            }
        }
        ekran->taster("Return");
        const std::string runda = red("vezba: runda=" + std::to_string(i + 1) + " ");
        EXPECT_EQ(0u, runda.find("vezba: runda=" + std::to_string(i + 1) + " vrsta=tacka_"))
            << runda;
        // Full marks within 2% of the radius, or 3 of the screen's pixels where that is more.
        const std::size_t p = runda.find(" pun=");
        ASSERT_NE(std::string::npos, p) << runda;
        const double pun = std::atof(runda.c_str() + p + 5);
        if (i == 0) {
            const double piksel = 2 * pogled.udaljenost * std::tan(M_PI / 6) / 700;
            EXPECT_NEAR(std::fmax(0.02, 3 * piksel / r.r), pun, 5e-5) << runda;
        }
        const OcenaTacke c = oceniTacku(11, 1, i, a[0], a[1], pun);
        zbir += c.poeni;
        char ocekivano[128];
        std::snprintf(ocekivano, sizeof ocekivano,
                      " odgovor=tacka pomeren=1 greska=%.4f udeo=%.4f pun=%.4f poeni=%.1f\n",
                      c.greska, c.udeo, pun, c.poeni);
        EXPECT_NE(std::string::npos, runda.find(ocekivano)) << runda;
        EXPECT_GE(c.poeni, 9) << "the tenths' grid is that near the image";
        ekran->taster("space");
    }
    const std::string ocekivano =
        "vezba: kraj seme=11 nivo=1 set=1 rezultat=" + std::to_string(std::lround(zbir)) +
        " vreme=";
    EXPECT_EQ(ocekivano, red("vezba: kraj ").substr(0, ocekivano.size()));

    // Level 2: its first round checked as it starts, untouched, and the second answered with
    // the other kind than the image.
    const bool krug = rundeZaTest(11, 2)[1].slikaJeKrug;
    ekran->zatvori(prozor);
    ASSERT_EQ(0, program->cekajKraj(60));
    ASSERT_NO_FATAL_FAILURE(otvoriIstrazivaca("vezbe_inverzije", pogled, {"SEME=11", "NIVO=2"}));
    ekran->mis(prozor, 1000, 690);
    ekran->taster("Return");
    const std::string prva = red("vezba: runda=1 ");
    EXPECT_NE(std::string::npos, prva.find(" odgovor=krug pomeren=0 ")) << prva;
    EXPECT_NE(std::string::npos, prva.find(" poeni=0.0\n")) << prva;
    EXPECT_FALSE(red("Odgovor nije pomeren sa pocetnog mesta: 0 poena.").empty());
    ekran->taster("space");
    if (krug) ekran->taster("l");  // a line, where the image is a circle
    ekran->taster("Tab");
    ekran->taster("Right");
    ekran->taster("Return");
    const std::string druga = red("vezba: runda=2 ");
    EXPECT_NE(std::string::npos, druga.find(std::string(" odgovor=") + (krug ? "prava" : "krug") +
                                            " pomeren=1 greska=- udeo=- pun="))
        << druga;
    EXPECT_NE(std::string::npos, druga.find(" poeni=0.0\n")) << druga;
    EXPECT_FALSE(
        red(krug ? "Slika je krug, a ne prava: 0 poena." : "Slika je prava, a ne krug: 0 poena.")
            .empty());
}

// The command line an exercise prints at round 4, a line answer placed and not yet checked, is
// one a shell reads back (A' quoted): started with it, the program is at round 4 with the three
// rounds' points and the line where it was, pixel for pixel, and its check is of that line.
TEST_F(Istrazivaci, VezbaSeVracaIzNaredbe) {
    ASSERT_NO_FATAL_FAILURE(otvoriIstrazivaca("vezbe_inverzije", pogled, {"SEME=11", "NIVO=2"}));
    for (int i = 0; i < 3; ++i) {
        const std::size_t bilo = izlaz().size();
        for (const char* t : {"Escape", "Tab", "Right", "Return"}) pritisni(t);
        EXPECT_NE(std::string::npos,
                  cekajIzlaz(bilo).find("vezba: runda=" + std::to_string(i + 1)));
        pritisni("space");
    }
    for (const char* t : {"l", "Escape", "Tab", "Right", "Up"}) pritisni(t);
    const std::string pre = zadnjiRed();
    ASSERT_NO_FATAL_FAILURE(ponovoIzNaredbe("vezbe_inverzije", "v", " VEZBA=1_4_"));
    const std::string posle = pritisni("Return");
    EXPECT_NE(std::string::npos, posle.find("vezba: runda=4 vrsta=")) << posle;
    EXPECT_NE(std::string::npos, posle.find(" odgovor=prava pomeren=1 ")) << posle;
    // Its words as they were, the line's points the same.
    const std::size_t p = pre.find("Vas odgovor: prava kroz P(");
    ASSERT_NE(std::string::npos, p) << pre;
    EXPECT_NE(std::string::npos, posle.find(pre.substr(p, pre.find(").", p) + 1 - p)))
        << pre << posle;
    EXPECT_NE(std::string::npos, posle.find("Runda 4 od 10")) << posle;
}

}  // namespace
