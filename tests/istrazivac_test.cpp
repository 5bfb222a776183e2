// The explorers' mouse with a real window and context, called as GLUT would call it: a press
// near a handle grabs it through the current matrices, a drag moves it onto the plane z = 0
// and rebuilds the scene, the release prints one line; any other press navigates.

#include "istrazivac.h"
#include "bitovi.h"
#include "gl_pomoc.h"
#include "hvatanje.h"
#include "istrazivaci.h"
#include "konstrukcije.h"
#include "matrica.h"
#include "pregled.h"
#include "scena.h"

#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

namespace {

struct Piksel {
    int x, y;
};

// The GLUT pixel (rows from the top) nearest to where the scene point is drawn, moved by (dx, dy).
Piksel piksel(const Tacka& t, double dx = 0, double dy = 0) {
    const StanjePogleda p = procitajPogled();
    PolozajUProzoru w;
    EXPECT_TRUE(gdeSeCrta(p, t, w));
    return {static_cast<int>(std::lround(w.x + dx)),
            static_cast<int>(std::lround(p.viewport[3] - 1 - w.y - dy))};
}

class Istrazivac : public ::testing::Test {
protected:
    void pokreni(const ::Istrazivac& i) {
        ASSERT_TRUE(imaEkrana());
        otvoriProzorPregleda();
        vratiScenuNaPocetak();
        levoPritisnuto = desnoPritisnuto = srednjePritisnuto = false;
        ::testing::internal::CaptureStdout();
        pripremiIstrazivanje("", i);
        ::testing::internal::GetCapturedStdout();
        podesiPrikaz();
        glutDisplayFunc([] {});
        glutIdleFunc(nullptr);
        obradiDogadjaje(20);
        promenaVelicine(1024, 700);
    }

    // A release, and what it printed.
    static std::string otpusti(int dugme, Piksel p) {
        ::testing::internal::CaptureStdout();
        klikIstrazivaca(dugme, GLUT_UP, p.x, p.y);
        return ::testing::internal::GetCapturedStdout();
    }

    static std::vector<Tacka> crvene() {
        std::vector<Tacka> r;
        for (const Tacka& t : tacke)
            if (t.boja == 0) r.push_back(t);
        return r;
    }
};

TEST_F(Istrazivac, UhvatiPrevuciOtpusti) {
    pokreni(istrazivacTacke(Tacka(3, 3)));
    const Piksel a = piksel(rucke()[0], 5, -3);  // within 8 pixels
    klikIstrazivaca(GLUT_LEFT_BUTTON, GLUT_DOWN, a.x, a.y);
    EXPECT_EQ(0, uhvacenaRucka());
    EXPECT_FALSE(levoPritisnuto);  // a grab is not a pan

    const Matrica pre = [] {
        Matrica m;
        glGetDoublev(GL_PROJECTION_MATRIX, m.data());
        return m;
    }();
    const Piksel cilj = piksel(Tacka(4, 0.3f));
    pomeranjeIstrazivaca(cilj.x, cilj.y);
    const StanjePogleda p = procitajPogled();
    Tacka ocekivana;
    ASSERT_TRUE(tackaRavniPodKursorom(p, polozajKursora(p, cilj.x, cilj.y), ocekivana));
    EXPECT_BITS(ocekivana.x, rucke()[0].x);
    EXPECT_BITS(ocekivana.y, rucke()[0].y);
    EXPECT_BITS(0.0f, rucke()[0].z);
    const auto slika = crvene();
    ASSERT_EQ(1u, slika.size());
    const Tacka inverzna = inverzijaTacke(rucke()[0], 5);
    EXPECT_BITS(inverzna.x, slika[0].x);
    EXPECT_BITS(inverzna.y, slika[0].y);
    Matrica posle;
    glGetDoublev(GL_PROJECTION_MATRIX, posle.data());
    EXPECT_EQ(pre, posle);  // the view did not move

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
    EXPECT_TRUE(crvene().empty());
    const Piksel izvan = piksel(O, 7, 0);
    pomeranjeIstrazivaca(izvan.x, izvan.y);
    EXPECT_NE(0, rucke()[0].x);
    EXPECT_EQ(1u, crvene().size());
    otpusti(GLUT_LEFT_BUTTON, izvan);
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

// Presses, drags and releases of every button anywhere, grabs among them, on each explorer:
// nothing but numbers is left in the scene, and no handle stays held.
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
            const int vrsta = izmedju(0, 5);
            auto nekaRucka = [&] {
                return rucke()[static_cast<std::size_t>(izmedju(0, int(rucke().size()) - 1))];
            };
            if (vrsta == 0) {  // near a handle, or near O
                const Tacka cilj = izmedju(0, 1) == 0 ? nekaRucka() : O;
                const Piksel p = piksel(cilj, izmedju(-3, 3), izmedju(-3, 3));
                pomeranjeIstrazivaca(p.x, p.y);
            } else if (vrsta == 1) {  // a press that may grab
                const Piksel p = piksel(nekaRucka(), izmedju(-6, 6), izmedju(-6, 6));
                klikIstrazivaca(GLUT_LEFT_BUTTON, GLUT_DOWN, p.x, p.y);
                if (uhvacenaRucka() >= 0) ++hvatanja;
            } else if (vrsta == 2) {
                klikIstrazivaca(izmedju(0, 4), izmedju(0, 1), izmedju(-200, 1300),
                                izmedju(-200, 900));
            } else {
                pomeranjeIstrazivaca(izmedju(-2000, 3000), izmedju(-2000, 3000));
            }
        }
        klikIstrazivaca(GLUT_LEFT_BUTTON, GLUT_UP, 0, 0);
        ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(-1, uhvacenaRucka());
        EXPECT_GT(hvatanja, 10);  // the storm did take handles in hand
        auto broj = [](const Tacka& t) {
            return std::isfinite(t.x) && std::isfinite(t.y) && std::isfinite(t.z);
        };
        for (const Tacka& t : tacke) EXPECT_TRUE(broj(t));
        for (const Prava& p : prave) EXPECT_TRUE(broj(p.tacka) && broj(p.pravac));
        for (const Krug& k : krugovi) EXPECT_TRUE(broj(k.centar) && std::isfinite(k.poluprecnik));
        for (const Tacka& r : rucke()) EXPECT_TRUE(broj(r));
    }
}

}  // namespace
