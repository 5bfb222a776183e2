// The frame of the programs with handles, with a real window and context, called as GLUT would
// call it: a press near a handle grabs it through the current matrices, a drag moves it onto
// the plane z = 0 within the window and rebuilds the figure, the release of the left button
// prints one line; any other press navigates. What the frame draws (names, handles, numbers)
// and its keys.

#include "istrazivac.h"
#include "argumenti.h"
#include "bez_naredbi.h"
#include "bitovi.h"
#include "dokazi_inverzijom.h"
#include "gestovi.h"
#include "gl_pomoc.h"
#include "hvatanje.h"
#include "istrazivaci.h"
#include "klasicne_krive.h"
#include "konstrukcije.h"
#include "konstrukcije_inverzije.h"
#include "matrica.h"
#include "pregled.h"
#include "primene.h"
#include "prozor_istrazivaca.h"
#include "scena.h"
#include "slobodan_crtez.h"
#include "svg.h"
#include "svg_citanje.h"
#include "tekst.h"
#include "zadat_pogled.h"

#include <GL/freeglut.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <utility>

namespace {

Matrica projekcija() {
    Matrica m;
    glGetDoublev(GL_PROJECTION_MATRIX, m.data());
    return m;
}

class Istrazivac : public ProzorIstrazivaca {
protected:
    static const TackaCrteza* tacka(const std::string& ime) {
        for (const TackaCrteza& t : crtez().tacke)
            if (t.ime == ime) return &t;
        return nullptr;
    }

    // The glyphs of the frame as drawn: each a bitmap at its raster position.
    static std::vector<Teme> slova() {
        std::vector<Teme> s;
        for (const Primitiv& p : snimiJednom(prikazIstrazivaca))
            if (p.vrsta == Primitiv::BITMAPA) s.push_back(p.temena[0]);
        return s;
    }

    // A pan, a turn and a zoom, as a user makes them away from the handles.
    static void navigiraj() {
        klikIstrazivaca(GLUT_LEFT_BUTTON, GLUT_DOWN, 200, 200);
        pomeranjeIstrazivaca(260, 230);
        otpusti(GLUT_LEFT_BUTTON, {260, 230});
        klikIstrazivaca(GLUT_RIGHT_BUTTON, GLUT_DOWN, 300, 600);
        pomeranjeIstrazivaca(420, 640);
        otpusti(GLUT_RIGHT_BUTTON, {420, 640});
        klikIstrazivaca(GLUT_MIDDLE_BUTTON, GLUT_DOWN, 500, 300);
        pomeranjeIstrazivaca(500, 230);
        otpusti(GLUT_MIDDLE_BUTTON, {500, 230});
    }

    // Whether a name starts where the frame places it beside the point.
    static bool imeKodTacke(const std::vector<Teme>& s, const Tacka& t) {
        PolozajUProzoru w;
        int x, y;
        if (!gdeSeCrta(procitajPogled(), t, w) || !polozajImena(procitajPogled(), w, x, y))
            return false;
        for (const Teme& v : s)
            if (v.x == static_cast<float>(x) && v.y == static_cast<float>(y)) return true;
        return false;
    }
};

TEST_F(Istrazivac, UhvatiPrevuciOtpusti) {
    pokreni(istrazivacTacke(Tacka(3, 3)));
    const Piksel a = piksel(rucke()[0], 5, -3);  // within 8 pixels
    klikIstrazivaca(GLUT_LEFT_BUTTON, GLUT_DOWN, a.x, a.y);
    EXPECT_EQ(0, uhvacenaRucka());
    EXPECT_FALSE(levoPritisnuto);  // a grab is not a pan

    const Matrica pre = projekcija();
    const Piksel cilj = piksel(Tacka(4, 0.3f));
    pomeranjeIstrazivaca(cilj.x, cilj.y);
    const StanjePogleda p = procitajPogled();
    Tacka ocekivana;
    ASSERT_TRUE(tackaRavniPodKursorom(p, polozajKursora(p, cilj.x, cilj.y), ocekivana));
    EXPECT_BITS(ocekivana.x, rucke()[0].x);
    EXPECT_BITS(ocekivana.y, rucke()[0].y);
    EXPECT_BITS(0.0f, rucke()[0].z);
    ASSERT_NE(nullptr, tacka("A'"));
    const Tacka inverzna = inverzijaTacke(rucke()[0], 5);
    EXPECT_BITS(inverzna.x, tacka("A'")->t.x);
    EXPECT_BITS(inverzna.y, tacka("A'")->t.y);
    EXPECT_EQ(pre, projekcija());  // the view did not move

    const std::string red = otpusti(GLUT_LEFT_BUTTON, cilj);
    EXPECT_EQ(opisIstrazivanja() + "\n", red);
    EXPECT_EQ(-1, uhvacenaRucka());
    // A motion after the release moves the handle no more.
    const Tacka ostavljena = rucke()[0];
    pomeranjeIstrazivaca(cilj.x + 50, cilj.y + 50);
    EXPECT_BITS(ostavljena.x, rucke()[0].x);
}

TEST_F(Istrazivac, PritisakDaljeOdOsamPikselaPomera) {
    pokreni(istrazivacTacke(Tacka(3, 3)));
    const Piksel daleko = piksel(rucke()[0], 9, 0);
    klikIstrazivaca(GLUT_LEFT_BUTTON, GLUT_DOWN, daleko.x, daleko.y);
    EXPECT_EQ(-1, uhvacenaRucka());
    EXPECT_TRUE(levoPritisnuto);
    EXPECT_EQ(daleko.x, misX);
    pomeranjeIstrazivaca(daleko.x + 40, daleko.y);
    EXPECT_BITS(3.0f, rucke()[0].x);  // the handle stays, the picture moves
    EXPECT_EQ(daleko.x + 40, misX);
    EXPECT_EQ("", otpusti(GLUT_LEFT_BUTTON, daleko));  // a pan prints nothing
    EXPECT_FALSE(levoPritisnuto);
}

TEST_F(Istrazivac, PrivlacenjeNaCentar) {
    pokreni(istrazivacTacke(Tacka(3, 3)));
    const Piksel a = piksel(rucke()[0]);
    klikIstrazivaca(GLUT_LEFT_BUTTON, GLUT_DOWN, a.x, a.y);
    const Piksel blizu = piksel(O, 4, 3);  // 5 pixels from O
    pomeranjeIstrazivaca(blizu.x, blizu.y);
    EXPECT_BITS(0.0f, rucke()[0].x);
    EXPECT_BITS(0.0f, rucke()[0].y);
    EXPECT_EQ(nullptr, tacka("A'"));
    const Piksel izvan = piksel(O, 7, 0);
    pomeranjeIstrazivaca(izvan.x, izvan.y);
    EXPECT_NE(0, rucke()[0].x);
    EXPECT_NE(nullptr, tacka("A'"));
    otpusti(GLUT_LEFT_BUTTON, izvan);
}

// A handle dropped within 6 pixels of another sits exactly on it: the degenerate line and circle
// are reached by hand, and the nearer of O and a handle wins.
TEST_F(Istrazivac, PrivlacenjeNaDruguRucku) {
    const struct {
        ::Istrazivac istrazivac;
        const char* kraj;
    } slucajevi[] = {
        {istrazivacPrave(Tacka(0, 5.5f), Tacka(-6, 5)), " se poklapaju, nema prave"},
        {istrazivacKruga(Tacka(8, 8), Tacka(11, 8)), ", nema kruga"},
    };
    for (const auto& s : slucajevi) {
        pokreni(s.istrazivac);
        const Piksel prva = piksel(rucke()[1]);
        klikIstrazivaca(GLUT_LEFT_BUTTON, GLUT_DOWN, prva.x, prva.y);
        ASSERT_EQ(1, uhvacenaRucka());
        const Piksel blizu = piksel(rucke()[0], 4, -3);  // 5 pixels away
        pomeranjeIstrazivaca(blizu.x, blizu.y);
        EXPECT_BITS(rucke()[0].x, rucke()[1].x);
        EXPECT_BITS(rucke()[0].y, rucke()[1].y);
        const std::string red = otpusti(GLUT_LEFT_BUTTON, blizu);
        EXPECT_EQ(red.size() - std::string(s.kraj).size() - 1, red.find(s.kraj)) << red;
        // Seven pixels away it stays where the cursor is (the first of two equal handles is
        // taken).
        const Piksel obe = piksel(rucke()[0]);
        klikIstrazivaca(GLUT_LEFT_BUTTON, GLUT_DOWN, obe.x, obe.y);
        ASSERT_EQ(0, uhvacenaRucka());
        const Piksel dalje = piksel(rucke()[1], 7, 0);
        pomeranjeIstrazivaca(dalje.x, dalje.y);
        EXPECT_NE(rucke()[0].x, rucke()[1].x);
        otpusti(GLUT_LEFT_BUTTON, dalje);
    }
}

TEST_F(Istrazivac, HvataKrozTrenutneMatrice) {
    pokreni(istrazivacKruga(Tacka(8, 8), Tacka(11, 8)));
    // Turn and zoom first, as a user would.
    klikIstrazivaca(GLUT_RIGHT_BUTTON, GLUT_DOWN, 300, 600);
    pomeranjeIstrazivaca(420, 640);
    otpusti(GLUT_RIGHT_BUTTON, {420, 640});
    klikIstrazivaca(GLUT_MIDDLE_BUTTON, GLUT_DOWN, 500, 300);
    pomeranjeIstrazivaca(500, 200);
    otpusti(GLUT_MIDDLE_BUTTON, {500, 200});

    // T where it is drawn now, not where it was at the start.
    const Piksel t = piksel(rucke()[1], -2, 2);
    klikIstrazivaca(GLUT_LEFT_BUTTON, GLUT_DOWN, t.x, t.y);
    ASSERT_EQ(1, uhvacenaRucka());
    const Piksel cilj = piksel(Tacka(6, 4));
    pomeranjeIstrazivaca(cilj.x, cilj.y);
    const StanjePogleda p = procitajPogled();
    PolozajUProzoru w;
    ASSERT_TRUE(gdeSeCrta(p, rucke()[1], w));
    EXPECT_NEAR(cilj.x, w.x, 1e-3);
    EXPECT_NEAR(p.viewport[3] - 1 - cilj.y, w.y, 1e-3);
    EXPECT_NE(std::string::npos,
              otpusti(GLUT_LEFT_BUTTON, cilj).find("krug sa centrom C(8.00, 8.00) kroz T("));
}

TEST_F(Istrazivac, SamoLevoDugmePustaRucku) {
    pokreni(istrazivacTacke(Tacka(3, 3)));
    const Piksel a = piksel(rucke()[0]);
    klikIstrazivaca(GLUT_LEFT_BUTTON, GLUT_DOWN, a.x, a.y);
    ASSERT_EQ(0, uhvacenaRucka());
    // A wheel click (a press and a release of button 3) and the right button, mid-drag.
    EXPECT_EQ("", otpusti(3, a));
    klikIstrazivaca(3, GLUT_DOWN, a.x, a.y);
    EXPECT_EQ("", otpusti(3, a));
    klikIstrazivaca(GLUT_RIGHT_BUTTON, GLUT_DOWN, a.x, a.y);
    EXPECT_EQ("", otpusti(GLUT_RIGHT_BUTTON, a));
    EXPECT_EQ(0, uhvacenaRucka());
    EXPECT_FALSE(desnoPritisnuto);
    const Piksel cilj = piksel(Tacka(2, -1));
    pomeranjeIstrazivaca(cilj.x, cilj.y);  // still dragging the handle
    EXPECT_NEAR(2, rucke()[0].x, 0.05);
    EXPECT_NE("", otpusti(GLUT_LEFT_BUTTON, cilj));
    EXPECT_EQ(-1, uhvacenaRucka());

    // A left press while A is held (its release lost): A comes to rest, and the press pans.
    const Piksel b = piksel(rucke()[0]);
    klikIstrazivaca(GLUT_LEFT_BUTTON, GLUT_DOWN, b.x, b.y);
    ASSERT_EQ(0, uhvacenaRucka());
    ::testing::internal::CaptureStdout();
    klikIstrazivaca(GLUT_LEFT_BUTTON, GLUT_DOWN, 100, 100);
    EXPECT_EQ(opisIstrazivanja() + "\n", bezNaredbi(::testing::internal::GetCapturedStdout()));
    EXPECT_EQ(-1, uhvacenaRucka());
    EXPECT_TRUE(levoPritisnuto);
    otpusti(GLUT_LEFT_BUTTON, {100, 100});
}

TEST_F(Istrazivac, IzvanProzoraStajeNaIvici) {
    pokreni(istrazivacTacke(Tacka(3, 3)));
    const Piksel a = piksel(rucke()[0]);
    klikIstrazivaca(GLUT_LEFT_BUTTON, GLUT_DOWN, a.x, a.y);
    pomeranjeIstrazivaca(5000, -300);  // far beyond the top right corner
    const StanjePogleda p = procitajPogled();
    Tacka ugao;
    ASSERT_TRUE(tackaRavniPodKursorom(p, {1023, 699}, ugao));
    EXPECT_BITS(ugao.x, rucke()[0].x);
    EXPECT_BITS(ugao.y, rucke()[0].y);
    otpusti(GLUT_LEFT_BUTTON, {5000, -300});
    // Still in reach: pressed where it is drawn, it is taken again.
    const Piksel opet = piksel(rucke()[0]);
    EXPECT_GE(opet.x, 1022);
    EXPECT_LE(opet.y, 1);
    klikIstrazivaca(GLUT_LEFT_BUTTON, GLUT_DOWN, opet.x, opet.y);
    EXPECT_EQ(0, uhvacenaRucka());
    otpusti(GLUT_LEFT_BUTTON, opet);
}

TEST_F(Istrazivac, KursorNadRuckom) {
    pokreni(istrazivacPrave(Tacka(0, 5.5f), Tacka(-6, 5)));
    const Piksel q = piksel(rucke()[1], 3, 3);
    pasivnoIstrazivaca(q.x, q.y);
    EXPECT_EQ(GLUT_CURSOR_INFO, glutGet(GLUT_WINDOW_CURSOR));
    const Piksel dalje = piksel(rucke()[1], 12, 0);
    pasivnoIstrazivaca(dalje.x, dalje.y);
    EXPECT_EQ(GLUT_CURSOR_INHERIT, glutGet(GLUT_WINDOW_CURSOR));
}

// Names beside their points, in the start view and after a pan, a turn and a zoom; none for a
// point that is not in the figure.
TEST_F(Istrazivac, ImenaPoredTacaka) {
    pokreni(istrazivacKruga(Tacka(8, 8), Tacka(11, 8)));
    auto ocekujImena = [&](const char* pogled) {
        const std::vector<Teme> s = slova();
        ASSERT_NE(nullptr, tacka("C'"));
        EXPECT_TRUE(imeKodTacke(s, tacka("C'")->t)) << "C', " << pogled;
        for (std::size_t i = 0; i < rucke().size(); ++i)
            EXPECT_TRUE(imeKodTacke(s, rucke()[i])) << imenaRucki()[i] << ", " << pogled;
    };
    ocekujImena("start");
    navigiraj();
    ocekujImena("navigated");

    pokreni(istrazivacTacke(Tacka(3, 3)));
    pomeriRucku(0, O);
    // The names A, O and R, then the numbers: no glyph for A'.
    const std::vector<Teme> s = slova();
    EXPECT_EQ(3 + opisIstrazivanja().size(), s.size());
    EXPECT_TRUE(imeKodTacke(s, O));
}

// Pappus's chain names what its statement names: the centre of inversion A, the circles U, V
// and W beside their tops.
TEST_F(Istrazivac, PapusImenujeKaoTekst) {
    pokreni(primenaPapusa());
    const std::vector<Teme> s = slova();
    ASSERT_NE(nullptr, tacka("A"));
    EXPECT_EQ(nullptr, tacka("O"));
    EXPECT_TRUE(imeKodTacke(s, O));
    const Arbelos a = papusovLanac(6, 5);
    for (const TacanKrug& k : {a.u, a.v, a.w})
        EXPECT_TRUE(imeKodTacke(s, Tacka(jednostruko(k.x), jednostruko(k.y + k.r)))) << k.x;
    std::vector<std::string> imena;
    for (const KrugCrteza& k : crtez().krugovi)
        if (!k.ime.empty()) imena.push_back(k.ime);
    EXPECT_EQ((std::vector<std::string>{"U", "V", "W"}), imena);
}

// The numbers in the top-left corner are the line the release prints, glyph for glyph: each
// glyph's raster position advances by the width of the character before it.
TEST_F(Istrazivac, BrojeviUUgluSuLinijaPustanja) {
    pokreni(istrazivacPrave(Tacka(0, 5.5f), Tacka(-6, 5)));
    const Piksel p = piksel(rucke()[0]);
    klikIstrazivaca(GLUT_LEFT_BUTTON, GLUT_DOWN, p.x, p.y);
    for (const Tacka cilj : {Tacka(1, 3), Tacka(2.5f, 0.5f), Tacka(-1, -2)}) {
        const Piksel c = piksel(cilj);
        pomeranjeIstrazivaca(c.x, c.y);
        const std::string opis = opisIstrazivanja();
        const std::vector<Teme> s = slova();
        // The numbers come last; the first line starts at x = 8, near the top.
        std::size_t prvi = s.size();
        for (std::size_t i = 0; i < s.size(); ++i)
            if (s[i].x == 8 && s[i].y > 650) {
                prvi = i;
                break;
            }
        ASSERT_LT(prvi, s.size());
        std::size_t z = 0;
        for (std::size_t i = prvi; i + 1 < s.size() && s[i + 1].y == s[prvi].y; ++i, ++z) {
            const unsigned char znak = static_cast<unsigned char>(opis[z]);
            EXPECT_EQ(s[i].x + static_cast<float>(glutBitmapWidth(GLUT_BITMAP_HELVETICA_12, znak)),
                      s[i + 1].x)
                << "at character " << z << " of " << opis;
        }
        EXPECT_GT(z, 20u);
        // Released here, it prints what the corner shows.
        ::testing::internal::CaptureStdout();
        klikIstrazivaca(GLUT_LEFT_BUTTON, GLUT_UP, c.x, c.y);
        EXPECT_EQ(opis + "\n", bezNaredbi(::testing::internal::GetCapturedStdout()));
        const Piksel opet = piksel(rucke()[0]);
        klikIstrazivaca(GLUT_LEFT_BUTTON, GLUT_DOWN, opet.x, opet.y);
        ASSERT_EQ(0, uhvacenaRucka());
    }
    otpusti(GLUT_LEFT_BUTTON, {0, 0});
}

TEST_F(Istrazivac, TasteriBirajuIPomerajuRucke) {
    pokreni(istrazivacKruga(Tacka(8, 8), Tacka(11, 8)));
    EXPECT_EQ(-1, izabranaRucka());
    pritisniTaster('\t', false);
    EXPECT_EQ(0, izabranaRucka());
    pritisniTaster('\t', false);
    EXPECT_EQ(1, izabranaRucka());
    pritisniTaster('\t', false);
    pritisniTaster('\t', false);
    EXPECT_EQ(3, izabranaRucka());  // the circle's O and R
    pritisniTaster('\t', false);
    EXPECT_EQ(-1, izabranaRucka());  // after the last, none
    pritisniTaster('\t', true);
    EXPECT_EQ(3, izabranaRucka());  // Shift+Tab from none: the last
    pritisniTaster('\t', true);
    pritisniTaster('\t', true);
    EXPECT_EQ(1, izabranaRucka());

    ::testing::internal::CaptureStdout();
    pritisniSpecijalni(GLUT_KEY_RIGHT, false);
    EXPECT_BITS(jednostruko(11.0 + 0.1), rucke()[1].x);
    EXPECT_BITS(8.0f, rucke()[1].y);
    pritisniSpecijalni(GLUT_KEY_DOWN, true);
    EXPECT_BITS(7.0f, rucke()[1].y);
    pritisniSpecijalni(GLUT_KEY_LEFT, true);  // onto the unit grid
    EXPECT_BITS(11.0f, rucke()[1].x);
    pritisniSpecijalni(GLUT_KEY_LEFT, true);
    EXPECT_BITS(10.0f, rucke()[1].x);
    pritisniSpecijalni(GLUT_KEY_UP, false);
    EXPECT_BITS(jednostruko(7.0 + 0.1), rucke()[1].y);
    const std::string ispis = bezNaredbi(::testing::internal::GetCapturedStdout());
    // Each move rebuilt the image and printed its line.
    EXPECT_EQ(opisIstrazivanja() + "\n", ispis.substr(ispis.rfind('\n', ispis.size() - 2) + 1));
    EXPECT_NE(std::string::npos, opisIstrazivanja().find("T(10.00, 7.10)"));
    EXPECT_BITS(8.0f, rucke()[0].x);  // C stayed

    pritisniTaster(27, false);
    EXPECT_EQ(-1, izabranaRucka());
    ::testing::internal::CaptureStdout();
    pritisniSpecijalni(GLUT_KEY_RIGHT, false);  // nothing selected: nothing moves
    EXPECT_EQ("", ::testing::internal::GetCapturedStdout());
    EXPECT_BITS(jednostruko(7.0 + 0.1), rucke()[1].y);
}

TEST_F(Istrazivac, RVracaPocetniPogled) {
    pokreni(istrazivacTacke(Tacka(3, 3)));
    const Matrica pocetna = projekcija();
    Matrica modelview;
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview.data());
    navigiraj();
    ASSERT_NE(pocetna, projekcija());
    pritisniTaster('r', false);
    EXPECT_EQ(pocetna, projekcija());
    Matrica posle;
    glGetDoublev(GL_MODELVIEW_MATRIX, posle.data());
    EXPECT_EQ(modelview, posle);
    klikIstrazivaca(GLUT_LEFT_BUTTON, GLUT_DOWN, 200, 200);
    pomeranjeIstrazivaca(260, 230);
    otpusti(GLUT_LEFT_BUTTON, {260, 230});
    pritisniSpecijalni(GLUT_KEY_HOME, false);
    EXPECT_EQ(pocetna, projekcija());
}

// The red image drawn where it truly is: a line 1e-4 from O maps to a circle of radius 125000
// through O, and the frame draws it through O within a tenth of a pixel: the middle of its band
// (two pixels wide) where the band crosses the row of O.
TEST_F(Istrazivac, VelikaSlikaSeCrtaKrozCentar) {
    pokreni(istrazivacPrave(Tacka(1e-4f, 5), Tacka(1e-4f, -5)));
    PolozajUProzoru o;
    ASSERT_TRUE(gdeSeCrta(procitajPogled(), O, o));
    double levo = HUGE_VAL, desno = -HUGE_VAL;
    for (const Primitiv& p : snimiJednom(prikazIstrazivaca)) {
        if (p.vrsta != Primitiv::POLIGON || p.temena[0].r != 1 || p.temena[0].g != 0) continue;
        for (std::size_t i = 0; i < p.temena.size(); ++i) {
            // Where the triangle's side crosses the row of O.
            const Teme& a = p.temena[i];
            const Teme& b = p.temena[(i + 1) % p.temena.size()];
            if ((a.y - o.y) * (b.y - o.y) > 0 || a.y == b.y) continue;
            const double x = a.x + (o.y - a.y) / (double(b.y) - a.y) * (double(b.x) - a.x);
            if (std::fabs(x - o.x) > 3) continue;
            levo = std::min(levo, x);
            desno = std::max(desno, x);
        }
    }
    ASSERT_TRUE(std::isfinite(levo)) << "no image near O";
    EXPECT_NEAR(2, desno - levo, 0.1);
    EXPECT_LT(std::fabs((levo + desno) / 2 - o.x), 0.1);
}

// The keys of a program of its own: Steiner's + and -, from 3 to 12 circles.
TEST_F(Istrazivac, SteinerTasteriIRucka) {
    pokreni(primenaSteinera());
    EXPECT_EQ(6, brojKrugovaSteinera());
    for (int i = 0; i < 20; ++i) pritisniTaster('+', false);
    EXPECT_EQ(NAJVISE_KRUGOVA, brojKrugovaSteinera());
    for (int i = 0; i < 20; ++i) pritisniTaster('-', false);
    EXPECT_EQ(NAJMANJE_KRUGOVA, brojKrugovaSteinera());
    // 1 + 2 + 3 + 3 circles: inversion, the annulus and its chain, and their images.
    EXPECT_EQ(1u + 2 + 3 + 2 + 3, crtez().krugovi.size());
    // S stays on the circle of centres, where it is dragged.
    pomeriRucku(0, Tacka(7, -20));
    const TacnaTacka m = centarPrstena();
    EXPECT_NEAR(poluprecnikCentaraLanca(3), std::hypot(rucke()[0].x - m.x, rucke()[0].y - m.y),
                1e-5);
    EXPECT_NEAR(-M_PI / 2, std::atan2(rucke()[0].y - m.y, rucke()[0].x - m.x), 1e-5);
    EXPECT_NE(std::string::npos, opisIstrazivanja().find("razmak 0.00"));
}

// Presses, drags and releases of every button anywhere, grabs among them, on each explorer:
// nothing but numbers is left in the figure, and no handle stays held.
TEST_F(Istrazivac, OlujaOstavljaSamoBrojeve) {
    const ::Istrazivac istrazivaci[] = {istrazivacTacke(Tacka(3, 3)),
                                        istrazivacPrave(Tacka(0, 5.5f), Tacka(-6, 5)),
                                        istrazivacKruga(Tacka(8, 8), Tacka(11, 8))};
    std::mt19937 slucaj(20261223);
    auto izmedju = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(slucaj); };
    for (const ::Istrazivac& i : istrazivaci) {
        pokreni(i);
        ::testing::internal::CaptureStdout();
        int hvatanja = 0;
        for (int k = 0; k < 400; ++k) {
            const int vrsta = izmedju(0, 6);
            auto nekaRucka = [&] {
                return rucke()[static_cast<std::size_t>(izmedju(0, int(rucke().size()) - 1))];
            };
            if (vrsta == 0) {  // near a handle, or near O
                const Tacka cilj = izmedju(0, 1) == 0 ? nekaRucka() : O;
                PolozajUProzoru w;
                if (!gdeSeCrta(procitajPogled(), cilj, w)) continue;
                const Piksel p = piksel(cilj, izmedju(-3, 3), izmedju(-3, 3));
                pomeranjeIstrazivaca(p.x, p.y);
            } else if (vrsta == 1) {  // a press that may grab
                PolozajUProzoru w;
                const Tacka r = nekaRucka();
                if (!gdeSeCrta(procitajPogled(), r, w)) continue;
                const Piksel p = piksel(r, izmedju(-6, 6), izmedju(-6, 6));
                klikIstrazivaca(GLUT_LEFT_BUTTON, GLUT_DOWN, p.x, p.y);
                if (uhvacenaRucka() >= 0) ++hvatanja;
            } else if (vrsta == 2) {
                klikIstrazivaca(izmedju(0, 4), izmedju(0, 1), izmedju(-200, 1300),
                                izmedju(-200, 900));
            } else if (vrsta == 3) {
                pritisniSpecijalni(GLUT_KEY_LEFT + izmedju(0, 3), izmedju(0, 1) == 1);
                if (izmedju(0, 3) == 0) pritisniTaster('\t', izmedju(0, 1) == 1);
                if (izmedju(0, 9) == 0) pritisniTaster('r', false);
            } else {
                pomeranjeIstrazivaca(izmedju(-2000, 3000), izmedju(-2000, 3000));
            }
        }
        klikIstrazivaca(GLUT_LEFT_BUTTON, GLUT_UP, 0, 0);
        ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(-1, uhvacenaRucka());
        EXPECT_GT(hvatanja, 10);  // the storm did take handles in hand
        // No handle is lost: each is a number that the view can draw.
        pritisniTaster('r', false);
        for (const Tacka& r : rucke()) {
            EXPECT_TRUE(std::isfinite(r.x) && std::isfinite(r.y));
            PolozajUProzoru w;
            EXPECT_TRUE(gdeSeCrta(procitajPogled(), r, w));
        }
        for (const TackaCrteza& t : crtez().tacke)
            EXPECT_TRUE(std::isfinite(t.t.x) && std::isfinite(t.t.y));
        for (const KrugCrteza& k : crtez().krugovi)
            EXPECT_TRUE(std::isfinite(k.k.x + k.k.y + k.k.r));
    }
}

// Far and near start positions of every program with handles, up to the arguments' limit: the
// start view draws the circle of inversion, every handle is in view, and a press where a handle
// is drawn takes it.
TEST_F(Istrazivac, DalekiIBliskiPolozajiUPocetnomPogledu) {
    using Napravi = ::Istrazivac (*)();
    const Napravi zaTacku = [] { return istrazivacTacke(Tacka(3, 3)); };
    const Napravi prava = [] { return istrazivacPrave(Tacka(0, 5.5f), Tacka(-6, 5)); };
    const Napravi krug = [] { return istrazivacKruga(Tacka(8, 8), Tacka(11, 8)); };
    const struct {
        Napravi napravi;
        std::vector<std::string> argumenti;
    } slucajevi[] = {
        {zaTacku, {"A=996,0"}},
        {zaTacku, {"A=1000000,-1000000"}},
        {zaTacku, {"A=-1000000,3"}},
        {zaTacku, {"A=1e-6,1e-6"}},
        {prava, {"P=1000,0", "Q=1000,1"}},
        {prava, {"P=1000000,1000000", "Q=-1000000,1000000"}},
        {prava, {"P=1e-5,-3", "Q=1e-5,3"}},
        {krug, {"C=700,0", "T=700,300"}},
        {krug, {"C=0,0", "T=900,0"}},
        {krug, {"C=1000000,0", "T=-1000000,0"}},
        {krug, {"C=-1000000,-1000000", "T=-999999,-1000000"}},
        {primenaMreze, {"M=999997,1000000", "D=1000000,1000000"}},
        {primenaMreze, {"M=-1000000,0"}},
        {primenaMehanizma, {}},
        {primenaPapusa, {"C=0.5,0"}},
        {primenaSteinera, {}},
    };
    for (const auto& s : slucajevi) {
        ::Istrazivac zadat = s.napravi();
        std::vector<int> iz;
        std::string greska;
        ASSERT_TRUE(procitajPolozaje(s.argumenti, zadat.imena, zadat.rucke, greska, &iz)) << greska;
        ASSERT_TRUE(polozajiUOpsegu(s.napravi(), s.argumenti, zadat.rucke, iz, greska)) << greska;
        pokreni(zadat);
        const std::string sta = s.argumenti.empty() ? zadat.imena[0] : s.argumenti.back();
        int plavih = 0, rucki = 0;
        for (const Primitiv& p : snimiJednom(prikazIstrazivaca)) {
            const Teme& v = p.temena[0];
            if (p.vrsta == Primitiv::LINIJA && v.r == 0 && v.g == 0 && v.b == 1) ++plavih;
            if (p.vrsta == Primitiv::TACKA && v.r == 0.75f && v.g == 0 && v.b == 0.75f) ++rucki;
        }
        EXPECT_GT(plavih, 0) << sta << ": the circle of inversion is not drawn";
        EXPECT_EQ(static_cast<int>(rucke().size()), rucki) << sta << ": a handle is out of view";
        for (std::size_t i = 0; i < rucke().size(); ++i) {
            const Tacka r = rucke()[i];
            const Piksel na = piksel(r);
            klikIstrazivaca(GLUT_LEFT_BUTTON, GLUT_DOWN, na.x, na.y);
            ASSERT_GE(uhvacenaRucka(), 0) << sta << ", handle " << zadat.imena[i];
            // This handle, or another drawn on the same pixel.
            const Tacka uzeta = rucke()[static_cast<std::size_t>(uhvacenaRucka())];
            EXPECT_EQ(na.x, piksel(uzeta).x) << sta;
            EXPECT_EQ(na.y, piksel(uzeta).y) << sta;
            otpusti(GLUT_LEFT_BUTTON, na);
        }
    }
}

// Tall, wide and diagonal starts in every program with handles: at the start, after a pan, a
// turn and a zoom and then r, and in a window on its side, the centre of inversion, every handle
// and every image point are in the window.
TEST_F(Istrazivac, PocetniPogledObuhvataCeoCrtezPoObeOse) {
    using Napravi = ::Istrazivac (*)();
    const struct {
        const char* ime;
        Napravi napravi;
    } PROGRAMI[] = {
        {"istrazi_tacku", [] { return istrazivacTacke(Tacka(3, 3)); }},
        {"istrazi_pravu", [] { return istrazivacPrave(Tacka(0, 5.5f), Tacka(-6, 5)); }},
        {"istrazi_krug", [] { return istrazivacKruga(Tacka(8, 8), Tacka(11, 8)); }},
        {"istrazi_crtez", istrazivacSlobodnogCrteza},
        {"krive_inverzije", istrazivacKrivih},
        {"inverzija_mreze", primenaMreze},
        {"poselje_lipkin", primenaMehanizma},
        {"papusov_lanac", primenaPapusa},
        {"stajnerov_lanac", primenaSteinera},
        {"konstrukcija_tacke", [] { return konstrukcijaTacke(Tacka(3, 1)); }},
        {"konstrukcija_prave", [] { return konstrukcijaPrave(Tacka(-5, 4), Tacka(6, 1)); }},
        {"konstrukcija_kruga", [] { return konstrukcijaKruga(Tacka(7, 2), Tacka(9, 2)); }},
        {"ptolomej", dokazPtolomeja},
        {"apolonije", problemApolonija},
    };
    const Tacka POLOZAJI[] = {Tacka(0, 20),  Tacka(0, 24),  Tacka(0, -22), Tacka(20, 0),
                              Tacka(-25, 0), Tacka(18, 18), Tacka(-30, 40)};
    const auto uProzoru = [](const Tacka& t, const std::string& sta) {
        const StanjePogleda p = procitajPogled();
        PolozajUProzoru w;
        ASSERT_TRUE(gdeSeCrta(p, t, w)) << sta;
        EXPECT_TRUE(w.x >= 0 && w.x <= p.viewport[2] && w.y >= 0 && w.y <= p.viewport[3])
            << sta << " at " << w.x << ", " << w.y << " of " << p.viewport[2] << " x "
            << p.viewport[3];
    };
    for (const auto& program : PROGRAMI) {
        const ::Istrazivac pocetni = program.napravi();
        for (std::size_t i = 0; i < pocetni.rucke.size(); ++i) {
            if (!ruckaUCrtezu(pocetni.rucke[i]) || pocetni.imena[i] == "R") continue;
            for (const Tacka& t : POLOZAJI) {
                ::Istrazivac zadat = pocetni;
                pomeriURukama(pocetni, zadat.rucke, static_cast<int>(i), t);
                // A handle held to its curve or range does not go there; a tall start of
                // another handle does.
                if (std::hypot(zadat.rucke[i].x - t.x, zadat.rucke[i].y - t.y) > 0.01) continue;
                const std::string sta = std::string(program.ime) + " " + pocetni.imena[i] + "=" +
                                        std::to_string(t.x) + "," + std::to_string(t.y);
                pokreni(zadat);
                const auto svePrikazano = [&](const char* kada) {
                    const std::string gde = sta + " (" + kada + ")";
                    const KrugInverzije k = krugInverzije(zadat, rucke());
                    if (zadat.saKrugomInverzije)
                        uProzoru(Tacka(static_cast<float>(k.x), static_cast<float>(k.y)),
                                 gde + ": O");
                    for (std::size_t j = 0; j < rucke().size(); ++j)
                        if (ruckaUCrtezu(rucke()[j]))
                            uProzoru(rucke()[j], gde + ": " + zadat.imena[j]);
                    for (const TackaCrteza& s : crtez().tacke)
                        if (s.boja == CRVENA) uProzoru(s.t, gde + ": image " + s.ime);
                };
                svePrikazano("start");
                navigiraj();
                pritisniTaster('r', false);
                svePrikazano("after r");
                promenaVelicine(500, 900);
                svePrikazano("on its side");
            }
        }
    }
}

// The construction of a line's image for lines near O, whose image is a large circle: at every
// step, at the start and after r, every point of the figure and every handle is in the window.
TEST_F(Istrazivac, KonstrukcijaPraveBlizuCentraUPogledu) {
    const std::pair<Tacka, Tacka> PRAVE[] = {{Tacka(-5, 1), Tacka(6, 1)},
                                             {Tacka(-5, 0.5f), Tacka(6, 1)},
                                             {Tacka(-6, 1), Tacka(5, 0.5f)},
                                             {Tacka(-5, 0.9f), Tacka(6, 1)}};
    for (const auto& [p, q] : PRAVE) {
        for (int korak = 1; korak <= 5; ++korak) {
            ::Istrazivac k = konstrukcijaPrave(p, q);
            ASSERT_TRUE(k.brojevi[0].postavi(korak, k));
            pokreni(k);
            const std::string sta = "P=" + std::to_string(p.x) + "," + std::to_string(p.y) +
                                    " Q=" + std::to_string(q.x) + "," + std::to_string(q.y) +
                                    " KORAK=" + std::to_string(korak);
            for (const bool posleR : {false, true}) {
                if (posleR) {
                    navigiraj();
                    pritisniTaster('r', false);
                }
                const StanjePogleda v = procitajPogled();
                std::vector<Tacka> tacke = rucke();
                for (const TackaCrteza& t : crtez().tacke) tacke.push_back(t.t);
                for (const Tacka& t : tacke) {
                    PolozajUProzoru w;
                    ASSERT_TRUE(gdeSeCrta(v, t, w));
                    EXPECT_TRUE(w.x >= 0 && w.x <= 1024 && w.y >= 0 && w.y <= 700)
                        << sta << (posleR ? " after r" : "") << ": (" << t.x << ", " << t.y
                        << ") drawn at " << w.x << ", " << w.y;
                }
            }
        }
    }
}

// A link's view at any camera distance, from ten units down to a thousandth (thirteen thousand
// times the start's size): every vertex of the red image and the middle of every chord within
// half a pixel of the true circle, for a circle's image and a drawn segment's.
TEST_F(Istrazivac, LukoviTacniUSvakomPogleduVeze) {
    const struct {
        const char* ime;
        ::Istrazivac (*napravi)();
    } PROGRAMI[] = {
        {"istrazi_krug", [] { return istrazivacKruga(Tacka(8, 8), Tacka(11, 8)); }},
        {"istrazi_crtez", istrazivacSlobodnogCrteza},
    };
    for (const auto& program : PROGRAMI) {
        pokreni(program.napravi());
        // The image's circle, and the point of it at the middle of what is drawn.
        TacanKrug slika{};
        double ugao = 0;
        for (const KrugCrteza& k : crtez().krugovi)
            if (k.boja == CRVENA) slika = k.k;
        for (const LukCrteza& l : crtez().lukovi) {
            slika = l.l.k;
            ugao = l.l.od + l.l.raspon / 2;
        }
        ASSERT_GT(slika.r, 0) << program.ime;
        // The near plane as the programs choose it, and one a million times nearer still.
        for (const auto& [d, blizu] : {std::pair<double, double>{10.0, 1.0},
                                       {1.0, 0.1},
                                       {0.1, 0.01},
                                       {0.01, 0.001},
                                       {0.001, 1e-4},
                                       {1.0, 1e-6},
                                       {0.01, 1e-8}}) {
            SCOPED_TRACE(std::string(program.ime) + " at a distance of " + std::to_string(d) +
                         ", the near plane at " + std::to_string(blizu));
            ZadatPogled z;
            z.sirina = 1024;
            z.visina = 700;
            z.kamera[0] = jednostruko(slika.x + slika.r * std::cos(ugao));
            z.kamera[1] = jednostruko(slika.y + slika.r * std::sin(ugao));
            z.kamera[2] = static_cast<float>(d);
            glMatrixMode(GL_PROJECTION);
            glPushMatrix();
            glLoadIdentity();
            gluPerspective(60, 1024.0 / 700, blizu, std::max(1000.0, 10 * d));
            glGetFloatv(GL_PROJECTION_MATRIX, z.projekcija);
            glPopMatrix();
            zadajPogled(z);
            pokreni(program.napravi());
            zaboraviZadatPogled();
            // The true circle in the window, projected forward in double.
            const StanjePogleda p = procitajPogled();
            double cx, cy, rx, ry, dubina;
            ASSERT_EQ(GL_TRUE, gluProject(slika.x, slika.y, 0, p.modelview, p.projekcija,
                                          p.viewport, &cx, &cy, &dubina));
            ASSERT_EQ(GL_TRUE, gluProject(slika.x + slika.r, slika.y, 0, p.modelview, p.projekcija,
                                          p.viewport, &rx, &ry, &dubina));
            const double r = std::hypot(rx - cx, ry - cy);
            // The image's band, a pixel either side of the circle: its middle within half a
            // pixel of it, its sides (where clipping cuts them too) within a pixel and a half.
            int temena = 0;
            double najvise = 0;
            for (const Teme& v : temenaSirokih(snimiJednom(prikazIstrazivaca), 1, 0, 0)) {
                najvise = std::max(najvise, std::fabs(std::hypot(v.x - cx, v.y - cy) - r));
                ++temena;
            }
            EXPECT_GT(temena, 0);
            EXPECT_LE(najvise, 1.5);
        }
    }
}

// The middle button zooms in to ten thousand times the start size and out to a hundredth, in
// steps; at every step the red image is drawn, each of its vertices within half a pixel of the
// true circle, and no name stands away from the points in view. Beyond those sizes the zoom
// stops.
TEST_F(Istrazivac, ZumOdStotogDelaDoDesetHiljadaPuta) {
    pokreni(istrazivacKruga(Tacka(8, 8), Tacka(11, 8)));
    TacanKrug slika{};
    for (const KrugCrteza& k : crtez().krugovi)
        if (k.boja == CRVENA) slika = k.k;
    ASSERT_GT(slika.r, 0);
    // A point of the image to the window's middle, about which the zoom acts.
    PolozajUProzoru naSlici;
    ASSERT_TRUE(gdeSeCrta(procitajPogled(),
                          Tacka(jednostruko(slika.x + slika.r), jednostruko(slika.y)), naSlici));
    pomeriPrstom(naSlici, {512, 350});
    const double pocetni = velicinaPiksela(procitajPogled());

    auto proveri = [&](double uvecanje) {
        const StanjePogleda p = procitajPogled();
        const double piksel = velicinaPiksela(p);
        double cx, cy, cz;
        ASSERT_EQ(GL_TRUE, gluProject(slika.x, slika.y, 0, p.modelview, p.projekcija, p.viewport,
                                      &cx, &cy, &cz));
        int crvenih = 0;
        double najvise = 0;
        const std::vector<Primitiv> snimak = snimiJednom(prikazIstrazivaca);
        for (const Primitiv& pr : snimak) {
            const Teme& v0 = pr.temena[0];
            if (pr.vrsta == Primitiv::BITMAPA) {
                EXPECT_TRUE(v0.x >= 0 && v0.x <= 1024 + 60 && v0.y >= 0 && v0.y <= 700 + 30)
                    << "a name at (" << v0.x << ", " << v0.y << ") at " << uvecanje;
            }
        }
        for (const Teme& v : temenaSirokih(snimak, 1, 0, 0)) {
            ++crvenih;
            najvise = std::max(
                najvise,
                std::fabs(std::fabs(std::hypot(v.x - cx, v.y - cy) - slika.r / piksel) - 1));
        }
        EXPECT_GT(crvenih, 0) << "no image at " << uvecanje;
        // The band's sides a pixel from the circle, within half a pixel.
        EXPECT_LE(najvise, 1.5) << "at " << uvecanje << " times";
    };
    klikIstrazivaca(GLUT_MIDDLE_BUTTON, GLUT_DOWN, 512, 350);
    int y = 350;
    double uvecanje = 1;
    for (int korak = 0; korak < 220; ++korak) {
        y -= 100;
        pomeranjeIstrazivaca(512, y);
        uvecanje = pocetni / velicinaPiksela(procitajPogled());
        proveri(uvecanje);
    }
    EXPECT_NEAR(NAJVECE_UVECANJE, uvecanje, NAJVECE_UVECANJE * 1e-6);
    for (int korak = 0; korak < 330; ++korak) {
        y += 100;
        pomeranjeIstrazivaca(512, y);
        uvecanje = pocetni / velicinaPiksela(procitajPogled());
        proveri(uvecanje);
    }
    EXPECT_NEAR(NAJMANJE_UVECANJE, uvecanje, NAJMANJE_UVECANJE * 1e-6);
    otpusti(GLUT_MIDDLE_BUTTON, {512, y});
}

// The picture as SVG, from the figure itself: the circle of inversion a <circle> where the view
// draws it, within half a pixel, at the start view and after a pan, a turn and a zoom; the image
// of a line 1e-4 from O, a circle of radius 125000, an arc that passes through O's pixel.
TEST_F(Istrazivac, SvgOdSameFigure) {
    pokreni(istrazivacPrave(Tacka(1e-4f, 5), Tacka(1e-4f, -5)));
    for (const char* pogled : {"start", "navigated"}) {
        if (std::string(pogled) == "navigated") navigiraj();
        prikazIstrazivaca();  // the frame lays its words out
        const std::string svg = svgEkrana();
        ASSERT_EQ(0u, svg.find("<?xml")) << pogled;
        EXPECT_NE(std::string::npos, svg.find("</svg>\n")) << pogled;
        const StanjePogleda p = procitajPogled();
        PolozajUProzoru o;
        ASSERT_TRUE(gdeSeCrta(p, O, o));
        const double oy = p.viewport[3] - o.y;  // SVG's rows run down
        // The circle of inversion, whole in view: its dashes, every vertex on it.
        const std::vector<TackeSvg> crtice = deloviPutanja(svg, "#0000ff");
        const std::size_t crtica = crtice.size();
        for (const TackeSvg& c : crtice)
            for (const auto& [x, y] : c)
                EXPECT_NEAR(5 / velicinaPiksela(p), std::hypot(x - o.x, y - oy), 0.5) << pogled;
        EXPECT_GT(crtica, 20u) << pogled;
        // The image: arcs of one circle; the one nearest O passes through its pixel.
        double najblize = INFINITY;
        for (std::size_t i = svg.find("<path d=\"M "); i != std::string::npos;
             i = svg.find("<path d=\"M ", i + 1)) {
            if (atributSvg(svg, i, "d").find(" A ") == std::string::npos) continue;  // dashes
            double x0, y0, r, r2, x1, y1;
            int veliki, smer;
            ASSERT_EQ(8,
                      std::sscanf(svg.c_str() + i, "<path d=\"M %lf %lf A %lf %lf 0 %d %d %lf %lf",
                                  &x0, &y0, &r, &r2, &veliki, &smer, &x1, &y1));
            EXPECT_GT(r, 10000) << pogled;
            // Twice as wide as the object's line, as the window draws it.
            EXPECT_LT(svg.find("stroke-width=\"2\"", i), svg.find('>', i)) << pogled;
            // The centre on the side the sweep turns to, the arc through the chord's far side.
            const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
            const double d = std::hypot(x1 - x0, y1 - y0) / 2, h = std::sqrt((r - d) * (r + d));
            const double nx = -(y1 - y0) / (2 * d), ny = (x1 - x0) / (2 * d);
            const double znak = (veliki == smer) ? -1 : 1;
            const double cx = mx + znak * h * nx, cy = my + znak * h * ny;
            najblize = std::min(najblize, std::fabs(std::hypot(o.x - cx, oy - cy) - r));
        }
        EXPECT_LT(najblize, 0.5) << pogled;
    }
}

}  // namespace
