// The web build's own GL matrices and GLU, held against the native GL and GLU with a real
// context: the same matrices and points.

#include "bitovi.h"
#include "gl_pomoc.h"
#include "glu_dopune.h"
#include "matrice.h"
#include "nacrt.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

namespace {

using Matrica = std::array<GLfloat, 16>;

// The projection matrix after act, starting from a matrix of its own so that a multiplication
// shows apart from a replacement.
Matrica posle(const std::function<void()>& radi) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glTranslatef(0.25f, -3, 7);
    glRotatef(17, 0.2f, 0.3f, 1);
    radi();
    Matrica m;
    glGetFloatv(GL_PROJECTION_MATRIX, m.data());
    return m;
}

std::uint64_t bitovi64(double v) {
    std::uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

bool istiBitovi(const Matrica& a, const Matrica& b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (bitovi(a[i]) != bitovi(b[i])) return false;
    }
    return true;
}

class DopuneWeba : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(imaEkrana());
        otvoriTestniProzor();
    }
};

TEST_F(DopuneWeba, PerspektivaKaoGlu) {
    struct Slucaj {
        double vidnoPolje, odnos, blizu, daleko;
    };
    const Slucaj slucajevi[] = {
        {60, 1, 1, 1000},                                 // the set-up's
        {60, static_cast<float>(1024.0 / 700), 1, 1000},  // the start window's
        {60, 300, 1, 1000},                               // a window of height 0
        {60, 0, 1, 1000},                                 // of width 0: GLU multiplies nothing
        {45, 1.5, 2, 2},                                  // no depth: nothing either
    };
    for (const Slucaj& s : slucajevi) {
        const Matrica glu =
            posle([&] { gluPerspective(s.vidnoPolje, s.odnos, s.blizu, s.daleko); });
        const Matrica nasa =
            posle([&] { perspektivaKaoGlu(s.vidnoPolje, s.odnos, s.blizu, s.daleko); });
        EXPECT_TRUE(istiBitovi(glu, nasa)) << s.vidnoPolje << " " << s.odnos;
    }
    const Matrica bez = posle([] {});
    EXPECT_TRUE(istiBitovi(bez, posle([] { perspektivaKaoGlu(60, 0, 1, 1000); })));
    EXPECT_FALSE(istiBitovi(bez, posle([] { perspektivaKaoGlu(60, 1, 1, 1000); })));
}

TEST_F(DopuneWeba, PogledKaoGlu) {
    const std::array<double, 9> slucajevi[] = {
        {3, 3, 16, 3, 3, 0, 0, 1, 0},  // the camera of krug_van_kruga
        {0, 0, 10, 0, 0, 0, 0, 1, 0},
        {1, 2, 3, -4, 5, -6, 0.3, 1, 0.2},
        {0, 0, 0, 0, 0, 0, 0, 1, 0},  // eye on the target: GLU leaves the direction at zero
    };
    for (const auto& s : slucajevi) {
        const Matrica glu =
            posle([&] { gluLookAt(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], s[8]); });
        const Matrica nasa =
            posle([&] { pogledKaoGlu(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], s[8]); });
        EXPECT_TRUE(istiBitovi(glu, nasa)) << s[0] << " " << s[1] << " " << s[2];
    }
}

// The page's matrix stack against GL's: each sequence from the same start, the same values
// (compared as numbers: GL multiplies affine matrices by a shorter rule, which may leave a zero
// of the other sign).
TEST_F(DopuneWeba, MatriceKaoGl) {
    struct Korak {
        const char* ime;
        std::function<void()> gl;
        std::function<void(MatricaGL&)> nasa;
    };
    const auto pomak = [](float x, float y, float z) {
        return Korak{"translate", [=] { glTranslatef(x, y, z); },
                     [=](MatricaGL& m) { pomeriMatricu(m, x, y, z); }};
    };
    const auto razmera = [](float s) {
        return Korak{"scale", [=] { glScalef(s, s, s); },
                     [=](MatricaGL& m) { razmeriMatricu(m, s, s, s); }};
    };
    const auto okret = [](float u, float x, float y, float z) {
        return Korak{"rotate", [=] { glRotatef(u, x, y, z); },
                     [=](MatricaGL& m) { okreniMatricu(m, u, x, y, z); }};
    };
    const auto ortho = [](float s, float v) {
        return Korak{"ortho", [=] { glOrtho(0, s, 0, v, -1, 1); },
                     [=](MatricaGL& m) { pomnoziOrtogonalnom(m, 0, s, 0, v, -1, 1); }};
    };
    const GLdouble d[16] = {0.3, -1.25, 0, 0, 2, 0.7, 0.1, 0, 0, 0, -1.002, -1, 0.5, 3, -2.002, 0};
    const Korak mnozenje{"multiply", [&] { glMultMatrixd(d); },
                         [&](MatricaGL& m) {
                             MatricaGL b;
                             for (std::size_t i = 0; i < 16; ++i) b[i] = static_cast<float>(d[i]);
                             m = proizvod(m, b);
                         }};
    const std::vector<std::vector<Korak>> nizovi = {
        // A wheel's zoom and a right drag's turn about the camera point, on the projection.
        {pomak(3, 3, 16), razmera(1.1f), pomak(-3, -3, -16)},
        {pomak(3, 3, 16), okret(-7.5f, 0, 0, 1), pomak(-3, -3, -16)},
        {okret(33, 0, 0, -1), okret(90, 0, 0, 1), okret(12, 0, 1, 0), okret(-5, 1, 0, 0)},
        {okret(17, 0.2f, 0.3f, 1), okret(1, 0, 0, 1e-5f)},  // an axis too short turns nothing
        {ortho(1024, 700), pomak(0.5f, 0.5f, 0)},
        {ortho(333, 1), mnozenje, razmera(0.001f), okret(179, 0, 0, 1)},
    };
    for (const std::vector<Korak>& niz : nizovi) {
        MatricaGL nasa;
        const Matrica gl = posle([&] {
            glGetFloatv(GL_PROJECTION_MATRIX, nasa.data());
            for (const Korak& k : niz) k.gl();
        });
        for (const Korak& k : niz) k.nasa(nasa);
        for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(gl[i], nasa[i]) << niz[0].ime << " " << i;
    }
}

// GLU's projection of a point to the window and back, on the page as natively: bit for bit.
TEST_F(DopuneWeba, ProjekcijaKaoGlu) {
    GLdouble modelview[16], projekcija[16];
    const GLint viewport[4] = {0, 0, 1024, 700};
    const auto pogled = [&](const std::function<void()>& navigacija) {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(60, static_cast<float>(1024.0 / 700), 1, 1000);
        navigacija();
        glGetDoublev(GL_PROJECTION_MATRIX, projekcija);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glTranslatef(-3, -3, -16);
        glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
    };
    const std::function<void()> navigacije[] = {
        [] {},
        [] {
            glRotatef(23, 0, 0, 1);
            glScalef(40, 40, 40);
            glTranslatef(0.1f, -2, 0);
        },
        [] { glRotatef(80, 1, 0, 0); },  // the plane seen edge on, nearly
    };
    const double tacke[][3] = {{0, 0, 0}, {3, 3, 0}, {-7.25, 1e-3, 0}, {1e5, -3e4, 0.5}};
    for (const auto& navigacija : navigacije) {
        pogled(navigacija);
        for (const auto& t : tacke) {
            double a[3], b[3];
            const GLint ga =
                gluProject(t[0], t[1], t[2], modelview, projekcija, viewport, &a[0], &a[1], &a[2]);
            const GLint gb = projekcijaKaoGlu(t[0], t[1], t[2], modelview, projekcija, viewport,
                                              &b[0], &b[1], &b[2]);
            ASSERT_EQ(ga, gb);
            for (int i = 0; i < 3; ++i) EXPECT_EQ(bitovi64(a[i]), bitovi64(b[i])) << t[0];
            // And back from the window's pixel, as a click finds its point.
            const GLint ua = gluUnProject(a[0], a[1], 0.25, modelview, projekcija, viewport, &a[0],
                                          &a[1], &a[2]);
            const GLint ub = tackaIzProzoraKaoGlu(b[0], b[1], 0.25, modelview, projekcija, viewport,
                                                  &b[0], &b[1], &b[2]);
            ASSERT_EQ(ua, ub);
            for (int i = 0; i < 3; ++i) EXPECT_EQ(bitovi64(a[i]), bitovi64(b[i])) << t[0];
        }
    }
    // A singular view finds no point, in both.
    const GLdouble nula[16] = {};
    double x, y, z;
    EXPECT_EQ(gluUnProject(1, 2, 0, nula, projekcija, viewport, &x, &y, &z), GL_FALSE);
    EXPECT_EQ(tackaIzProzoraKaoGlu(1, 2, 0, nula, projekcija, viewport, &x, &y, &z), GL_FALSE);
}

// A frame's primitives as the page draws them: strips, loops and quads as GL would draw their
// segments and triangles, runs of one kind in one draw, and the order of the kinds kept.
TEST(NacrtWeba, OblikePretvaraUPotezeURedu) {
    struct Slucaj {
        unsigned oblik;
        int temena;
        std::int32_t vrsta;
        std::vector<int> redosled;  // which of the given vertices, in which order
    };
    const Slucaj slucajevi[] = {
        {GL_POINTS, 3, GL_POINTS, {0, 1, 2}},
        {GL_LINES, 5, GL_LINES, {0, 1, 2, 3}},  // the odd vertex is dropped
        {GL_LINE_STRIP, 3, GL_LINES, {0, 1, 1, 2}},
        {GL_LINE_LOOP, 3, GL_LINES, {0, 1, 1, 2, 2, 0}},
        {GL_TRIANGLE_STRIP, 5, GL_TRIANGLES, {0, 1, 2, 2, 1, 3, 2, 3, 4}},
        {GL_QUADS, 4, GL_TRIANGLES, {0, 1, 2, 0, 2, 3}},
        {GL_TRIANGLE_FAN, 4, GL_TRIANGLES, {0, 1, 2, 0, 2, 3}},
        {GL_LINE_STRIP, 1, GL_LINES, {}},  // too few for one segment
    };
    for (const Slucaj& s : slucajevi) {
        Nacrt n;
        n.pocni(s.oblik);
        for (int i = 0; i < s.temena; ++i)
            n.dodaj({{static_cast<float>(i), 0, 0, 1}, {0, 0, 0, 255}, 1});
        n.zavrsi();
        std::vector<int> redosled;
        for (const TemeNacrta& t : n.temena()) redosled.push_back(static_cast<int>(t.polozaj[0]));
        EXPECT_EQ(redosled, s.redosled) << s.oblik;
        if (s.redosled.empty()) {
            EXPECT_TRUE(n.prazan());
            continue;
        }
        ASSERT_EQ(n.potezi().size(), 1u);
        EXPECT_EQ(n.potezi()[0].vrsta, s.vrsta);
    }

    // Two loops and a strip of lines are one draw; the points between them start another, and
    // the lines after those a third.
    Nacrt n;
    const auto oblik = [&](unsigned o, int k) {
        n.pocni(o);
        for (int i = 0; i < k; ++i) n.dodaj({{0, 0, 0, 1}, {255, 0, 0, 255}, 4});
        n.zavrsi();
    };
    oblik(GL_LINE_LOOP, 3);
    oblik(GL_LINE_LOOP, 4);
    oblik(GL_LINE_STRIP, 2);
    oblik(GL_POINTS, 2);
    oblik(GL_LINES, 2);
    ASSERT_EQ(n.potezi().size(), 3u);
    const PotezNacrta ocekivano[] = {{GL_LINES, 0, 16}, {GL_POINTS, 16, 2}, {GL_LINES, 18, 2}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(n.potezi()[i].vrsta, ocekivano[i].vrsta);
        EXPECT_EQ(n.potezi()[i].prvo, ocekivano[i].prvo);
        EXPECT_EQ(n.potezi()[i].broj, ocekivano[i].broj);
    }
    n.isprazni();
    EXPECT_TRUE(n.prazan());
    EXPECT_TRUE(n.temena().empty());

    // Handed over at any vertex, a primitive draws what it draws whole: the parts joined are
    // the same segments and triangles, a loop closed to its first vertex across them.
    const unsigned oblici[] = {GL_LINE_LOOP, GL_TRIANGLE_STRIP, GL_QUADS, GL_TRIANGLE_FAN};
    for (const unsigned o : oblici) {
        Nacrt celo, delovi;
        std::vector<int> deo;
        celo.pocni(o);
        delovi.pocni(o);
        for (int i = 0; i < 13; ++i) {
            const TemeNacrta t{{static_cast<float>(i), 0, 0, 1}, {0, 0, 0, 255}, 1};
            celo.dodaj(t);
            delovi.dodaj(t);
            for (const TemeNacrta& d : delovi.temena())
                deo.push_back(static_cast<int>(d.polozaj[0]));
            delovi.isprazni();
        }
        // Drawn as the vertices came: nothing waits for the end but a loop's closing segment.
        EXPECT_EQ(deo.size(), celo.temena().size()) << o;
        EXPECT_GE(deo.size(), 12u) << o;
        celo.zavrsi();
        delovi.zavrsi();
        for (const TemeNacrta& d : delovi.temena()) deo.push_back(static_cast<int>(d.polozaj[0]));
        std::vector<int> cela;
        for (const TemeNacrta& d : celo.temena()) cela.push_back(static_cast<int>(d.polozaj[0]));
        EXPECT_EQ(deo, cela) << o;
        EXPECT_FALSE(cela.empty());
    }
}

}  // namespace
