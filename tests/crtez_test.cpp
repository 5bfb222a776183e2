// Drawing by hand in the frame of the programs with handles, in a real window: a stroke by the
// mouse and by a finger, its image drawn red as the inverse of what was drawn, undo and clear,
// the ready shapes and a segment dragged through O, and a storm of all of it.

#include "dodir.h"
#include "krive_provera.h"
#include "prozor_istrazivaca.h"
#include "slika_istrazivaca.h"
#include "slobodan_crtez.h"
#include "svg_citanje.h"

#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

class Crtanje : public ProzorIstrazivaca {
protected:
    // A left drag along the pixels; what its release printed.
    static std::string potez(const std::vector<Piksel>& put) {
        klikIstrazivaca(GLUT_LEFT_BUTTON, GLUT_DOWN, put.front().x, put.front().y);
        for (const Piksel& p : put) pomeranjeIstrazivaca(p.x, p.y);
        return otpusti(GLUT_LEFT_BUTTON, put.back());
    }

    static std::vector<Piksel> duz(Piksel a, Piksel b, int korak) {
        std::vector<Piksel> put;
        const int n = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y)) / korak;
        for (int i = 0; i <= n; ++i)
            put.push_back({a.x + (b.x - a.x) * i / n, a.y + (b.y - a.y) * i / n});
        return put;
    }

    // The red lines as drawn, each vertex of their bands as the plane point under it: its
    // inverse lies on what is to be inverted (the strokes, the shape's outline), as far as the
    // image's pixel goes there; and no vertex is not a number. The red vertices' extent
    // in the window, for where the image reaches.
    static void ocekujSliku(const std::vector<std::vector<Tacka>>& predmet, double& minX,
                            double& maxX) {
        const StanjePogleda p = procitajPogled();
        const double piksel = velicinaPiksela(p);
        minX = HUGE_VAL;
        maxX = -HUGE_VAL;
        int crvenih = 0;
        for (const Teme& v : temenaSirokih(snimiJednom(prikazIstrazivaca), 1, 0, 0)) {
            ++crvenih;
            ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
            minX = std::min(minX, double(v.x));
            maxX = std::max(maxX, double(v.x));
            Tacka t;
            ASSERT_TRUE(tackaRavniPodKursorom(p, {v.x, v.y}, t));
            const double x = t.x, y = t.y, d2 = x * x + y * y;
            if (d2 == 0) continue;
            // The inverse's distance, magnified as much as the image is there, less the
            // pixel that the image's band reaches either side of it.
            const double odstupanje =
                rastojanjeDoLukova(25 * x / d2, 25 * y / d2, predmet) * d2 / 25 - piksel;
            EXPECT_LE(odstupanje, 1.5 * piksel)
                << "a red point at " << v.x << "," << v.y << " is the image of nothing drawn";
        }
        EXPECT_GT(crvenih, 0);
    }
};

TEST_F(Crtanje, PotezMisemIPrstomISlika) {
    pokreni(istrazivacSlobodnogCrteza());
    pritisniTaster('x', false);  // no shape: only what is drawn
    ::testing::internal::CaptureStdout();
    pritisniTaster('d', false);
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ("crtanje (d): ukljuceno; potezi: 0", opisIstrazivanja());

    // A vertex at the press and then each time the pointer is 2 pixels from the last one.
    const std::string red = potez(duz({300, 200}, {310, 200}, 1));
    EXPECT_EQ("crtanje (d): ukljuceno; potezi: 1\n", red);
    ASSERT_EQ(1u, poteziCrteza().size());
    EXPECT_EQ(6u, poteziCrteza()[0].size());
    const StanjePogleda p = procitajPogled();
    for (std::size_t i = 0; i < poteziCrteza()[0].size(); ++i) {
        Tacka t;
        ASSERT_TRUE(tackaRavniPodKursorom(p, polozajKursora(p, 300 + 2 * int(i), 200), t));
        EXPECT_EQ(t.x, poteziCrteza()[0][i].x);
        EXPECT_EQ(t.y, poteziCrteza()[0][i].y);
    }

    // Across O's pixel: the image runs out to both sides of the window.
    const Piksel o = piksel(O);
    potez(duz({o.x - 200, o.y}, {o.x + 200, o.y}, 3));
    double minX, maxX;
    ocekujSliku(poteziCrteza(), minX, maxX);
    EXPECT_LE(minX, 1);
    EXPECT_GE(maxX, 1022);

    // A finger draws the same way, where it takes no handle.
    const Piksel r = piksel(rucke().back());
    ASSERT_TRUE(dodirUhvati(r.x - 100, r.y + 150));
    for (int i = 1; i <= 40; ++i) dodirPomeriRucku(r.x - 100 + 3 * i, r.y + 150 - 2 * i);
    dodirPusti();
    ASSERT_EQ(3u, poteziCrteza().size());
    EXPECT_EQ(41u, poteziCrteza()[2].size());
    EXPECT_EQ(-1, uhvacenaRucka());
    EXPECT_FALSE(potezTece());
    ocekujSliku(poteziCrteza(), minX, maxX);

    // Out of drawing mode a drag pans again, and a finger on a handle takes the handle.
    pritisniTaster('d', false);
    potez(duz({300, 400}, {360, 400}, 3));
    EXPECT_EQ(3u, poteziCrteza().size());
    ASSERT_TRUE(dodirUhvati(piksel(rucke().back()).x, piksel(rucke().back()).y));
    EXPECT_EQ(int(rucke().size()) - 1, uhvacenaRucka());
    dodirPusti();
}

// A stroke of 60 segments in the SVG: one element for it and one for its image, each a single
// run of points, not a piece for each segment.
TEST_F(Crtanje, PotezUSvguJeJedanElement) {
    pokreni(istrazivacSlobodnogCrteza());
    pritisniTaster('x', false);
    pritisniTaster('d', false);
    potez(duz({300, 200}, {420, 260}, 2));
    ASSERT_EQ(1u, poteziCrteza().size());
    ASSERT_EQ(61u, poteziCrteza()[0].size());
    prikazIstrazivaca();
    const std::string svg = svgEkrana();
    for (const char* boja : {"#800080", "#ff0000"}) {
        std::size_t elemenata = 0;
        for (std::size_t i = svg.find('<'); i != std::string::npos; i = svg.find('<', i + 1))
            if (atributSvg(svg, i, "stroke") == boja) ++elemenata;
        EXPECT_EQ(1u, elemenata) << boja << "\n" << svg;
        const std::vector<TackeSvg> delovi = deloviPutanja(svg, boja);
        ASSERT_EQ(1u, delovi.size()) << boja;
        EXPECT_GE(delovi[0].size(), 61u) << boja;
    }
}

TEST_F(Crtanje, PonistiObrisiIOblici) {
    pokreni(istrazivacSlobodnogCrteza());
    EXPECT_NE(std::string::npos, stanjeEkrana().find("A=2,7 B=8,2 O=0,0 R=5,0 OBLIK=1"));
    pritisniTaster('d', false);
    for (int i = 0; i < 3; ++i) potez(duz({200 + 50 * i, 100}, {260 + 50 * i, 200}, 4));
    ASSERT_EQ(3u, poteziCrteza().size());
    pritisniTaster('u', false);
    EXPECT_EQ(2u, poteziCrteza().size());
    EXPECT_NE(std::string::npos, opisIstrazivanja().find("potezi: 2"));
    for (int i = 0; i < 3; ++i) pritisniTaster('u', false);  // undo on nothing does nothing
    EXPECT_TRUE(poteziCrteza().empty());

    // The shapes: each edge's image an arc, and only the shape's own handles.
    const struct {
        unsigned char taster;
        std::size_t lukova;
        const char* rucke;
    } OBLICI[] = {{'1', 1, "AB"}, {'2', 3, "ABC"}, {'3', 4, "ST"}};
    for (const auto& o : OBLICI) {
        pritisniTaster(o.taster, false);
        EXPECT_EQ(o.lukova, crtez().lukovi.size()) << o.taster;
        std::string imena;
        for (std::size_t i = 0; i < 5; ++i)
            if (std::isfinite(rucke()[i].x)) imena += imenaRucki()[i];
        EXPECT_EQ(o.rucke, imena);
        double minX, maxX;
        std::vector<Tacka> obod;
        for (const TragCrteza& t : crtez().potezi) obod = t.temena;
        ocekujSliku({obod}, minX, maxX);
    }

    // Tab passes over the handles not in the figure: S, T, O, R, none.
    std::string izbor;
    for (int i = 0; i < 5; ++i) {
        pritisniTaster('\t', false);
        izbor += izabranaRucka() < 0 ? "-" : imenaRucki()[std::size_t(izabranaRucka())];
    }
    EXPECT_EQ("STOR-", izbor);

    // x clears all, the memory with it; what is left is the circle of inversion in hand.
    potez(duz({200, 100}, {400, 300}, 2));
    pritisniTaster('\t', false);
    pritisniTaster('x', false);
    EXPECT_EQ(0u, poteziCrteza().capacity());
    EXPECT_TRUE(crtez().potezi.empty() && crtez().lukovi.empty() && crtez().krive.empty());
    EXPECT_EQ(-1, izabranaRucka());
    EXPECT_EQ(std::string::npos, stanjeEkrana().find("S="));
    EXPECT_NE(std::string::npos, stanjeEkrana().find("O=0,0 R=5,0 OBLIK=0"));
}

TEST_F(Crtanje, DuzPrevucenaKrozCentar) {
    pokreni(istrazivacSlobodnogCrteza());
    // A dragged onto O: no image of A, the rest of the segment's out to the window's edge.
    const Piksel a = piksel(rucke()[0]);
    klikIstrazivaca(GLUT_LEFT_BUTTON, GLUT_DOWN, a.x, a.y);
    ASSERT_EQ(0, uhvacenaRucka());
    const Piksel o = piksel(O);
    for (const Piksel& k : std::vector<Piksel>{{(a.x + o.x) / 2, (a.y + o.y) / 2}, {o.x + 1, o.y}})
        pomeranjeIstrazivaca(k.x, k.y);
    EXPECT_EQ(0, rucke()[0].x);
    EXPECT_EQ(0, rucke()[0].y);
    EXPECT_NE(std::string::npos,
              otpusti(GLUT_LEFT_BUTTON, o).find("A je centar kruga, nema slike"));
    double minX, maxX;
    const std::vector<std::vector<Tacka>> duzAB = {{rucke()[0], rucke()[1]}};
    ocekujSliku(duzAB, minX, maxX);
    // From B' out to infinity on B's side of O: the points of AB near O go far that way.
    EXPECT_GE(maxX, 1022);
    EXPECT_GT(minX, o.x);

    // On through O, A on the line OB beyond O: two pieces out to both edges.
    const Tacka b = rucke()[1];
    pomeriRucku(0, Tacka(-b.x / 2, -b.y / 2));
    ocekujSliku({{rucke()[0], rucke()[1]}}, minX, maxX);
    EXPECT_LE(minX, 1);
    EXPECT_GE(maxX, 1022);
}

// Strokes, undos, clears, shapes and every button anywhere: nothing but numbers in the figure,
// no stroke left open, and after a clear nothing kept.
TEST_F(Crtanje, Oluja) {
    pokreni(istrazivacSlobodnogCrteza());
    std::mt19937 slucaj(20261224);
    auto izmedju = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(slucaj); };
    ::testing::internal::CaptureStdout();
    int poteza = 0;
    for (int k = 0; k < 5000; ++k) {
        const int vrsta = izmedju(0, 19);
        if (vrsta < 10) {
            pomeranjeIstrazivaca(izmedju(-300, 1300), izmedju(-300, 1000));
        } else if (vrsta < 13) {
            klikIstrazivaca(GLUT_LEFT_BUTTON, izmedju(0, 1), izmedju(-50, 1100), izmedju(-50, 750));
            poteza += potezTece() ? 1 : 0;
        } else if (vrsta == 13) {
            klikIstrazivaca(izmedju(0, 4), izmedju(0, 1), izmedju(0, 1023), izmedju(0, 699));
        } else if (vrsta == 14) {
            pritisniTaster(static_cast<unsigned char>("duux123\t"[izmedju(0, 7)]), false);
        } else if (vrsta == 15) {
            if (izmedju(0, 1) == 0) {
                dodirUhvati(izmedju(0, 1023), izmedju(0, 699));
            } else {
                dodirPusti();
            }
        } else if (vrsta == 16) {
            dodirPomeriRucku(izmedju(-100, 1100), izmedju(-100, 800));
        } else if (vrsta == 17) {
            pritisniSpecijalni(GLUT_KEY_LEFT + izmedju(0, 3), izmedju(0, 1) == 1);
        } else if (izmedju(0, 20) == 0) {
            pritisniTaster('r', false);
        }
        if (k % 500 == 0) {
            for (const Primitiv& p : snimiJednom(prikazIstrazivaca))
                for (const Teme& v : p.temena)
                    ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
        }
    }
    klikIstrazivaca(GLUT_LEFT_BUTTON, GLUT_UP, 0, 0);
    dodirPusti();
    ::testing::internal::GetCapturedStdout();
    EXPECT_GT(poteza, 50);  // the storm did draw
    EXPECT_FALSE(potezTece());
    EXPECT_EQ(-1, uhvacenaRucka());
    for (const auto& p : poteziCrteza())
        for (const Tacka& t : p) EXPECT_TRUE(std::isfinite(t.x) && std::isfinite(t.y));
    pritisniTaster('x', false);
    EXPECT_EQ(0u, poteziCrteza().capacity());
    EXPECT_TRUE(crtez().potezi.empty() && crtez().lukovi.empty() && crtez().krive.empty());
}

}  // namespace
