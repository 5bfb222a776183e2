// The viewer with a real window and context: the set-up, the reshape and mouse navigation,
// called as GLUT would call them.

#include "pregled.h"
#include "bitovi.h"
#include "gl_pomoc.h"
#include "matrica.h"
#include "scena.h"
#include "svg.h"

#include <GL/freeglut.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

int prikaza = 0;

Matrica procitaj(GLenum koja) {
    Matrica m;
    glGetDoublev(koja, m.data());
    return m;
}

std::array<GLint, 4> viewport() {
    std::array<GLint, 4> v;
    glGetIntegerv(GL_VIEWPORT, v.data());
    return v;
}

GLint rezimMatrice() {
    GLint m;
    glGetIntegerv(GL_MATRIX_MODE, &m);
    return m;
}

class Pregled : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(imaEkrana());
        otvoriProzorPregleda();
        // Box (-5, -5)..(11, 11): the camera at (3, 3, 16), off the origin.
        vratiScenuNaPocetak();
        dodajKrug(2, Krug(O, 5));
        dodajKrug(2, Krug(Tacka(8, 8), 3));
        levoPritisnuto = desnoPritisnuto = srednjePritisnuto = false;
        misX = misY = 0;
        sidro = Tacka();
        podesiPrikaz();
        glutDisplayFunc([] { ++prikaza; });
        glutIdleFunc(nullptr);
        obradiDogadjaje(20);  // the window maps and GLUT delivers its first reshape
        promenaVelicine(1024, 700);
        prikaza = 0;
    }

    // Whether GLUT was asked to redraw since the last call.
    static bool trazenPrikaz() {
        obradiDogadjaje(2);
        const bool trazen = prikaza > 0;
        prikaza = 0;
        return trazen;
    }

    static Matrica pocetnaProjekcija() {
        return perspektiva(60, static_cast<float>(1024.0 / 700), 1, 1000);
    }

    // Translate to the camera point, act, translate back.
    static Matrica okoKamere(const Matrica& m) {
        return pomeraj(3, 3, 16) * m * pomeraj(-3, -3, -16);
    }
};

TEST_F(Pregled, ProzorIPodesavanje) {
    EXPECT_EQ(1024, glutGet(GLUT_WINDOW_WIDTH));
    EXPECT_EQ(700, glutGet(GLUT_WINDOW_HEIGHT));
    EXPECT_EQ(1, glutGet(GLUT_WINDOW_DOUBLEBUFFER));
    EXPECT_EQ(1, glutGet(GLUT_WINDOW_RGBA));
    EXPECT_GT(glutGet(GLUT_WINDOW_DEPTH_SIZE), 0);

    podesiPrikaz();
    EXPECT_BITS(3.0f, centarX);
    EXPECT_BITS(3.0f, centarY);
    EXPECT_BITS(16.0f, udaljenost);
    GLfloat boja[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, boja);
    EXPECT_BITS(0.9f, boja[0]);
    EXPECT_BITS(0.9f, boja[1]);
    EXPECT_BITS(0.8f, boja[2]);
    EXPECT_BITS(0.0f, boja[3]);

    EXPECT_EQ(GL_MODELVIEW, rezimMatrice());
    const Matrica modelview = procitaj(GL_MODELVIEW_MATRIX);
    EXPECT_EQ(pomeraj(-3, -3, -16), modelview);
    // The look-at from (3, 3, 16) to (3, 3, 0), up +y, is the translation by (-3, -3, -16).
    EXPECT_TRUE(priblizno(perspektiva(60, 1, 1, 1000) * pomeraj(-3, -3, -16),
                          procitaj(GL_PROJECTION_MATRIX).data()));
    // No capability is ever enabled: what is drawn later lies on top.
    const GLenum sposobnosti[] = {GL_DEPTH_TEST, GL_BLEND, GL_POINT_SMOOTH, GL_LINE_SMOOTH};
    for (const GLenum c : sposobnosti) EXPECT_FALSE(glIsEnabled(c)) << c;
}

TEST_F(Pregled, PromenaVelicinePraviCistuPerspektivu) {
    promenaVelicine(800, 600);
    EXPECT_EQ(GL_PROJECTION, rezimMatrice());
    EXPECT_EQ((std::array<GLint, 4>{0, 0, 800, 600}), viewport());
    EXPECT_TRUE(priblizno(perspektiva(60, static_cast<float>(800.0 / 600), 1, 1000),
                          procitaj(GL_PROJECTION_MATRIX).data()));
    // The modelview keeps its translation.
    EXPECT_EQ(pomeraj(-3, -3, -16), procitaj(GL_MODELVIEW_MATRIX));
}

TEST_F(Pregled, PromenaNaVisinuNulaKoristiJedan) {
    promenaVelicine(300, 0);
    EXPECT_EQ((std::array<GLint, 4>{0, 0, 300, 1}), viewport());
    EXPECT_TRUE(priblizno(perspektiva(60, 300, 1, 1000), procitaj(GL_PROJECTION_MATRIX).data()));

    // A zero width gives a ratio of 0, which GLU refuses: the projection stays the identity.
    promenaVelicine(0, 700);
    EXPECT_EQ((std::array<GLint, 4>{0, 0, 0, 700}), viewport());
    EXPECT_EQ(jedinicna(), procitaj(GL_PROJECTION_MATRIX));
}

TEST_F(Pregled, PritisakBeleziPolozajISidro) {
    klikMisa(GLUT_LEFT_BUTTON, GLUT_DOWN, 400, 300);
    EXPECT_TRUE(trazenPrikaz());
    EXPECT_EQ(400, misX);
    EXPECT_EQ(300, misY);
    EXPECT_EQ(9, sidro.boja);
    // The anchor is the point under GL pixel (400, 700 - 300 - 1) on the near plane.
    GLdouble x, y, z;
    const auto mv = procitaj(GL_MODELVIEW_MATRIX), pr = procitaj(GL_PROJECTION_MATRIX);
    const auto vp = viewport();
    ASSERT_TRUE(gluProject(sidro.x, sidro.y, sidro.z, mv.data(), pr.data(), vp.data(), &x, &y, &z));
    EXPECT_NEAR(400, x, 1e-3);
    EXPECT_NEAR(399, y, 1e-3);
    EXPECT_NEAR(0, z, 1e-4);
    // Near plane: one unit in front of the eye at z = 16 (scene z of the translated space).
    EXPECT_NEAR(15, sidro.z, 1e-4);
}

TEST_F(Pregled, TabelaDugmadi) {
    struct Korak {
        int dugme, stanje;
        bool levo, desno, srednje;
    };
    const Korak koraci[] = {
        {GLUT_LEFT_BUTTON, GLUT_DOWN, true, false, false},
        {GLUT_RIGHT_BUTTON, GLUT_DOWN, true, true, false},  // together: a zoom
        {GLUT_RIGHT_BUTTON, GLUT_UP, false, false, false},  // any release clears all three
        {GLUT_MIDDLE_BUTTON, GLUT_DOWN, false, false, true},
        {GLUT_LEFT_BUTTON, GLUT_DOWN, true, false, true},
        {3, GLUT_DOWN, true, false, true},  // the wheel: no flag, a press all the same
        {3, GLUT_UP, false, false, false},
    };
    int x = 10;
    for (const Korak& k : koraci) {
        const Tacka pre = sidro;
        const int preX = misX;
        klikMisa(k.dugme, k.stanje, x, 20);
        EXPECT_EQ(k.levo, levoPritisnuto) << k.dugme << "/" << k.stanje;
        EXPECT_EQ(k.desno, desnoPritisnuto) << k.dugme << "/" << k.stanje;
        EXPECT_EQ(k.srednje, srednjePritisnuto) << k.dugme << "/" << k.stanje;
        EXPECT_TRUE(trazenPrikaz());
        if (k.stanje == GLUT_DOWN) {
            EXPECT_EQ(x, misX);
            EXPECT_NE(pre.x, sidro.x);
        } else {
            EXPECT_EQ(preX, misX);
            EXPECT_EQ(pre.x, sidro.x);
        }
        x += 37;
    }
}

TEST_F(Pregled, PomeranjeBezKorakaIliBezDugmetaNeRadiNista) {
    klikMisa(GLUT_RIGHT_BUTTON, GLUT_DOWN, 500, 300);
    trazenPrikaz();
    const Matrica pre = procitaj(GL_PROJECTION_MATRIX);
    pomeranjeMisa(500, 300);
    EXPECT_FALSE(trazenPrikaz());
    EXPECT_EQ(pre, procitaj(GL_PROJECTION_MATRIX));

    klikMisa(GLUT_RIGHT_BUTTON, GLUT_UP, 500, 300);
    trazenPrikaz();
    pomeranjeMisa(520, 330);
    EXPECT_FALSE(trazenPrikaz());
    EXPECT_EQ(500, misX);
    EXPECT_EQ(300, misY);
    EXPECT_EQ(pre, procitaj(GL_PROJECTION_MATRIX));
}

TEST_F(Pregled, RotacijaOkoTackeKamere) {
    klikMisa(GLUT_RIGHT_BUTTON, GLUT_DOWN, 500, 300);
    pomeranjeMisa(503, 304);
    EXPECT_TRUE(trazenPrikaz());
    EXPECT_EQ(503, misX);
    EXPECT_EQ(304, misY);
    const double ugao = -static_cast<float>(5.0 / 1025 * 180);
    EXPECT_TRUE(priblizno(pocetnaProjekcija() * okoKamere(rotacijaZ(ugao)),
                          procitaj(GL_PROJECTION_MATRIX).data()));
    // A second step accumulates.
    pomeranjeMisa(503, 309);
    const double drugi = static_cast<float>(5.0 / 1025 * 180);
    EXPECT_TRUE(priblizno(pocetnaProjekcija() * okoKamere(rotacijaZ(ugao) * rotacijaZ(drugi)),
                          procitaj(GL_PROJECTION_MATRIX).data()));
}

TEST_F(Pregled, ZumOkoTackeKamere) {
    klikMisa(GLUT_MIDDLE_BUTTON, GLUT_DOWN, 500, 300);
    klikMisa(GLUT_LEFT_BUTTON, GLUT_DOWN, 500, 300);  // the middle button wins
    pomeranjeMisa(480, 330);
    const double s = static_cast<float>(std::exp(30.0 / 2100));
    EXPECT_TRUE(priblizno(pocetnaProjekcija() * okoKamere(razmera(s)),
                          procitaj(GL_PROJECTION_MATRIX).data()));

    // A horizontal step scales by 1 but still counts.
    const Matrica pre = procitaj(GL_PROJECTION_MATRIX);
    pomeranjeMisa(400, 330);
    EXPECT_TRUE(trazenPrikaz());
    EXPECT_EQ(400, misX);
    EXPECT_TRUE(priblizno(pre, procitaj(GL_PROJECTION_MATRIX).data()));
}

TEST_F(Pregled, PomeranjeDrziSidroPodKursorom) {
    klikMisa(GLUT_LEFT_BUTTON, GLUT_DOWN, 400, 300);
    const Tacka uhvacena = sidro;
    double p[3];
    int vp[4];
    ASSERT_TRUE(tackaPodKursorom(450, 330, p, vp));
    pomeranjeMisa(450, 330);
    const Tacka pomak = pomakPomeranja(p, uhvacena);
    EXPECT_TRUE(priblizno(pocetnaProjekcija() * pomeraj(pomak.x, pomak.y, pomak.z),
                          procitaj(GL_PROJECTION_MATRIX).data()));

    ASSERT_TRUE(tackaPodKursorom(450, 330, p, vp));
    EXPECT_NEAR(uhvacena.x, p[0], 1e-4);
    EXPECT_NEAR(uhvacena.y, p[1], 1e-4);
    EXPECT_NEAR(uhvacena.z, p[2], 1e-4);
    EXPECT_EQ(uhvacena.x, sidro.x);  // a pan never moves the anchor

    // Back to where it was grabbed: the pan is undone.
    pomeranjeMisa(400, 300);
    EXPECT_TRUE(priblizno(pocetnaProjekcija(), procitaj(GL_PROJECTION_MATRIX).data()));
}

TEST_F(Pregled, PromenaVelicinePonistavaNavigaciju) {
    klikMisa(GLUT_RIGHT_BUTTON, GLUT_DOWN, 500, 300);
    pomeranjeMisa(540, 360);
    klikMisa(GLUT_MIDDLE_BUTTON, GLUT_DOWN, 540, 360);
    pomeranjeMisa(540, 200);
    ASSERT_FALSE(priblizno(pocetnaProjekcija(), procitaj(GL_PROJECTION_MATRIX).data()));
    promenaVelicine(1024, 700);
    EXPECT_TRUE(priblizno(pocetnaProjekcija(), procitaj(GL_PROJECTION_MATRIX).data()));
}

// r or Home: the start view again, as a resize shows it, with nothing else changed; any other
// key does nothing at all.
TEST_F(Pregled, TasterRVracaPocetniPogled) {
    const Matrica pocetna = procitaj(GL_PROJECTION_MATRIX);
    const Matrica modelview = procitaj(GL_MODELVIEW_MATRIX);
    auto navigiraj = [] {
        klikMisa(GLUT_LEFT_BUTTON, GLUT_DOWN, 400, 300);
        pomeranjeMisa(430, 320);
        klikMisa(GLUT_LEFT_BUTTON, GLUT_UP, 430, 320);
        klikMisa(GLUT_RIGHT_BUTTON, GLUT_DOWN, 500, 300);
        pomeranjeMisa(540, 360);
        klikMisa(GLUT_RIGHT_BUTTON, GLUT_UP, 540, 360);
        klikMisa(GLUT_MIDDLE_BUTTON, GLUT_DOWN, 540, 360);
        pomeranjeMisa(540, 200);
        klikMisa(GLUT_MIDDLE_BUTTON, GLUT_UP, 540, 200);
    };
    navigiraj();
    const Matrica pomerena = procitaj(GL_PROJECTION_MATRIX);
    ASSERT_NE(pocetna, pomerena);
    trazenPrikaz();
    for (const int t : {int{'x'}, int{' '}, int{'\t'}, 27}) {
        tasterPregleda(static_cast<unsigned char>(t), 0, 0);
        EXPECT_EQ(pomerena, procitaj(GL_PROJECTION_MATRIX)) << int(t);
    }
    specijalniTasterPregleda(GLUT_KEY_LEFT, 0, 0);
    EXPECT_EQ(pomerena, procitaj(GL_PROJECTION_MATRIX));
    EXPECT_FALSE(trazenPrikaz());

    tasterPregleda('r', 0, 0);
    EXPECT_EQ(pocetna, procitaj(GL_PROJECTION_MATRIX));
    EXPECT_EQ(modelview, procitaj(GL_MODELVIEW_MATRIX));
    EXPECT_EQ(GL_PROJECTION, rezimMatrice());
    EXPECT_EQ((std::array<GLint, 4>{0, 0, 1024, 700}), viewport());
    EXPECT_TRUE(trazenPrikaz());
    navigiraj();
    specijalniTasterPregleda(GLUT_KEY_HOME, 0, 0);
    EXPECT_EQ(pocetna, procitaj(GL_PROJECTION_MATRIX));
}

TEST_F(Pregled, SingularnaMatricaNemaTackePodKursorom) {
    // z scaled by 0: no inverse, so gluUnProject fails.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glScalef(1, 1, 0);
    double p[3];
    int vp[4];
    EXPECT_FALSE(tackaPodKursorom(10, 10, p, vp));

    sidro = Tacka(1, 2, 3);
    klikMisa(GLUT_LEFT_BUTTON, GLUT_DOWN, 10, 10);
    EXPECT_TRUE(levoPritisnuto);
    EXPECT_EQ(10, misX);
    EXPECT_EQ(1, sidro.x);  // the press keeps the previous anchor
    EXPECT_EQ(3, sidro.z);
    EXPECT_TRUE(trazenPrikaz());

    // The pan step is spent, but moves nothing.
    const Matrica pre = procitaj(GL_PROJECTION_MATRIX);
    pomeranjeMisa(30, 40);
    EXPECT_EQ(pre, procitaj(GL_PROJECTION_MATRIX));
    EXPECT_EQ(30, misX);
    EXPECT_EQ(40, misY);
    EXPECT_TRUE(trazenPrikaz());

    // A rotation needs no point under the cursor, and still turns.
    klikMisa(GLUT_LEFT_BUTTON, GLUT_UP, 30, 40);
    klikMisa(GLUT_RIGHT_BUTTON, GLUT_DOWN, 30, 40);
    pomeranjeMisa(60, 40);
    EXPECT_NE(pre, procitaj(GL_PROJECTION_MATRIX));
}

// A case's scene as SVG: every figure from its own numbers, where the view draws it. A circle
// wholly in view is a <circle>, one that crosses the edge arcs; a segment is cut to the view; a
// point that is not a number is left out.
TEST_F(Pregled, SvgScene) {
    // Plain lines: the circles in a colour that takes no dashes on paper (the blue circle of
    // inversion is dashed there, as the case program's own test holds).
    for (Krug& k : krugovi) k.boja = 3;
    prave.emplace_back(O, Tacka(1, 0));
    prave.back().boja = 1;
    duzi.push_back({Tacka(0, -2), Tacka(1000, -2), 3});
    dodajTacku(3, Tacka(NAN, NAN));
    dodajTacku(3, Tacka(1, 1));
    const auto elementi = [](const std::string& svg, const char* oznaka) {
        // Each element's attributes that are a number, in order.
        std::vector<std::vector<double>> r;
        const std::string pocetak = std::string("<") + oznaka + " ";
        for (std::size_t i = svg.find(pocetak); i != std::string::npos;
             i = svg.find(pocetak, i + 1)) {
            const std::string el = svg.substr(i, svg.find('>', i) - i);
            std::vector<double> v;
            for (std::size_t j = el.find("=\""); j != std::string::npos;
                 j = el.find("=\"", j + 1)) {
                char* kraj = nullptr;
                const double x = std::strtod(el.c_str() + j + 2, &kraj);
                if (kraj != el.c_str() + j + 2 && *kraj == '"') v.push_back(x);
            }
            r.push_back(v);
        }
        return r;
    };
    const auto piksel = [](const StanjePogleda& p, double x, double y) {
        PolozajUProzoru w;
        EXPECT_TRUE(gdeSeCrta(p, Tacka(static_cast<float>(x), static_cast<float>(y)), w));
        return std::pair<double, double>(w.x, p.viewport[3] - w.y);
    };

    StanjePogleda p = procitajPogled();
    std::string svg = svgScene(p);
    ASSERT_EQ(0u, svg.find("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg "));
    EXPECT_NE(std::string::npos, svg.find("viewBox=\"0 0 1024 700\""));
    const auto krugovi = elementi(svg, "circle");
    ASSERT_EQ(2u, krugovi.size()) << svg;
    const double k = 1 / velicinaPiksela(p);
    for (const auto& [c, x, y, r] : {std::tuple{0u, 0.0, 0.0, 5.0}, {1u, 8.0, 8.0, 3.0}}) {
        const auto [px, py] = piksel(p, x, y);
        EXPECT_NEAR(px, krugovi[c][0], 0.5);
        EXPECT_NEAR(py, krugovi[c][1], 0.5);
        EXPECT_NEAR(r * k, krugovi[c][2], 0.5);
    }
    // The line's 200 units and the segment run past the view: both from edge to edge, the
    // segment from its start at x = 0.
    const auto linije = elementi(svg, "line");
    ASSERT_EQ(2u, linije.size()) << svg;
    const auto [ox, oy] = piksel(p, 0, 0);
    ASSERT_EQ(5u, linije[0].size());  // and its stroke's width
    EXPECT_EQ(0, linije[0][0]);
    EXPECT_NEAR(oy, linije[0][1], 1e-6);
    EXPECT_EQ(1024, linije[0][2]);
    EXPECT_NEAR(oy, linije[0][3], 1e-6);
    const auto [dx, dy] = piksel(p, 0, -2);
    EXPECT_NEAR(dx, linije[1][0], 1e-6);
    EXPECT_NEAR(dy, linije[1][1], 1e-6);
    EXPECT_EQ(1024, linije[1][2]);
    EXPECT_EQ(2u, elementi(svg, "rect").size()) << svg;  // the segment's start, (1, 1)
    EXPECT_EQ(std::string::npos, svg.find("nan"));

    // Zoomed in to 0.6 about the point 16 behind the eye, the picture three times as large: the
    // circle of radius 5 crosses the edges, arcs starting on it; the other has left the view.
    const auto zumiraj = [](int puta) {
        for (int i = 0; i < puta; ++i) {
            klikMisa(GLUT_MIDDLE_BUTTON, GLUT_DOWN, 500, 600);
            pomeranjeMisa(500, 332);
            klikMisa(GLUT_MIDDLE_BUTTON, GLUT_UP, 500, 332);
        }
    };
    zumiraj(4);
    p = procitajPogled();
    svg = svgScene(p);
    EXPECT_TRUE(elementi(svg, "circle").empty()) << svg;
    int lukova[2] = {0, 0};
    for (std::size_t i = svg.find("<path "); i != std::string::npos;
         i = svg.find("<path ", i + 1)) {
        double x, y, r;
        ASSERT_EQ(3, std::sscanf(svg.c_str() + i, "<path d=\"M %lf %lf A %lf ", &x, &y, &r));
        const int c = std::fabs(r - 5 / velicinaPiksela(p)) < 1e-6 * r ? 0 : 1;
        const auto [cx, cy] = c == 0 ? piksel(p, 0, 0) : piksel(p, 8, 8);
        EXPECT_NEAR(c == 0 ? 5 / velicinaPiksela(p) : 3 / velicinaPiksela(p), r, 1e-6 * r);
        EXPECT_NEAR(r, std::hypot(x - cx, y - cy), 0.5);
        ++lukova[c];
    }
    EXPECT_EQ(2, lukova[0]) << svg;
    EXPECT_EQ(0, lukova[1]) << svg;

    // Past 0.5 the plane lies behind the eye, where GL draws nothing: nor does the SVG.
    zumiraj(2);
    svg = svgScene(procitajPogled());
    EXPECT_EQ(svg.find("</svg>"), svg.find('<', svg.find("<svg ") + 1)) << svg;
}

}  // namespace
