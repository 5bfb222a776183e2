/*
 * Checks the OpenGL drawing routines by recording what they emit and comparing vertices, colours
 * and order with values worked out by hand. Each test builds an object or fills the scene, passes
 * the drawing call to snimi, and inspects the primitives it returns. Current colour and point size
 * are GL state that outlives a drawing call, so tests seed them beforehand or read them
 * afterwards.
 */
#include "crtanje.h"
#include "bitovi.h"
#include "gl_pomoc.h"
#include "scena.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>

namespace {

using Boja3 = std::array<float, 3>;

// GL_CURRENT_COLOR writes four floats, so the buffer must hold four although alpha is dropped from
// the result.
Boja3 tekucaBoja() {
    GLfloat c[4];
    glGetFloatv(GL_CURRENT_COLOR, c);
    return {c[0], c[1], c[2]};
}

float velicinaTacke() {
    GLfloat v;
    glGetFloatv(GL_POINT_SIZE, &v);
    return v;
}

// Window z of scene z under the exact mapping: depth range 0..1 maps ndc z by * 0.5 + 0.5.
float zProzora(float z) { return z / 2048 + 0.5f; }

// x and y are expected in scene units, unchanged by the mapping; z is given in scene units and
// converted here, so z = 3 is expected as 3 / 2048 + 0.5 = 0.50146484375.
void ocekujTeme(const Teme& t, float x, float y, float z, const Boja3& boja) {
    EXPECT_BITS(x, t.x);
    EXPECT_BITS(y, t.y);
    EXPECT_BITS(zProzora(z), t.z);
    EXPECT_EQ(boja, (Boja3{t.r, t.g, t.b}));
}

const Boja3 CRVENO{1, 0, 0}, ZELENO{0, 1, 0}, PLAVO{0, 0, 1}, ZUTO{1, 1, 0}, LJUBICASTO{1, 0, 1},
    CRNO{0, 0, 0}, BELO{1, 1, 1};

class Crtanje : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running, so no GL call is made without a
        // screen. The window has to come before the colour and point size resets, which need a GL
        // context.
        ASSERT_TRUE(imaEkrana());
        otvoriTestniProzor();
        tacnoPreslikavanje();
        glColor3f(1, 1, 1);
        glPointSize(1);
        vratiScenuNaPocetak();
    }
};

TEST_F(Crtanje, PaletaITackaVanOpsega) {
    // The position in the array is the colour code, so the order of the entries matters.
    const Boja3 paleta[] = {CRVENO,     ZELENO,    PLAVO,           ZUTO, {1, 0.5f, 0},
                            LJUBICASTO, {0, 1, 1}, {0.5f, 0, 0.5f}, BELO, CRNO};
    for (Boja b = 0; b <= 9; ++b) {
        // This grey is not in the palette, so a code that left the colour alone would fail the
        // comparison.
        glColor3f(0.25f, 0.25f, 0.25f);
        postaviBoju(b);
        EXPECT_EQ(paleta[b], tekucaBoja()) << "code " << b;
    }
    // 10 and -1 are the nearest codes outside 0..9, and the two extremes catch an index used
    // without a range check. The seeded colour must survive all four.
    for (const Boja b : {10, -1, INT_MAX, INT_MIN}) {
        glColor3f(0.25f, 0.75f, 0.5f);
        postaviBoju(b);
        EXPECT_EQ((Boja3{0.25f, 0.75f, 0.5f}), tekucaBoja()) << "code " << b;
    }
}

TEST_F(Crtanje, TackaPostavljaVelicinuCetiri) {
    Tacka t(1.5f, -2.25f, 3);
    t.boja = 0;
    const auto p = snimi([&] { crtajTacku(t); });
    ASSERT_EQ(1u, p.size());
    EXPECT_EQ(Primitiv::TACKA, p[0].vrsta);
    ocekujTeme(p[0].temena[0], 1.5f, -2.25f, 3, CRVENO);
    EXPECT_EQ(4, velicinaTacke());

    // A code outside the palette draws in whatever colour is current.
    t.boja = 10;
    glColor3f(0, 1, 0);
    const auto q = snimi([&] { crtajTacku(t); });
    ASSERT_EQ(1u, q.size());
    EXPECT_EQ(ZELENO, (Boja3{q[0].temena[0].r, q[0].temena[0].g, q[0].temena[0].b}));
}

TEST_F(Crtanje, PravaOdTackePlusStoPravacaDoMinus) {
    // The direction is scaled by 100 without being normalised: x runs from 1 + 100 * 3 = 301 to 1
    // - 100 * 3 = -299. The point and the direction carry other colours to show that the line's
    // own one is used.
    Prava p(Tacka(1, 2, 0), Tacka(3, 0, 0));
    p.boja = 2;
    p.tacka.boja = 0;
    p.pravac.boja = 1;
    const auto s = snimi([&] { crtajPravu(p); });
    ASSERT_EQ(1u, s.size());
    EXPECT_EQ(Primitiv::LINIJA, s[0].vrsta);
    ocekujTeme(s[0].temena[0], 301, 2, 0, PLAVO);
    ocekujTeme(s[0].temena[1], -299, 2, 0, PLAVO);
    EXPECT_EQ(1, velicinaTacke());  // a line leaves the point size alone
}

TEST_F(Crtanje, PravaKratkogIliNultogPravca) {
    Prava kratka(Tacka(0.5f, 0.25f), Tacka(0.01f, 0));
    const auto s = snimi([&] { crtajPravu(kratka); });
    ASSERT_EQ(1u, s.size());
    // The sum is formed in double and rounded once to float; rounding the product first could
    // change the last bit. The line is only about 2 long because a short direction is not
    // stretched.
    EXPECT_BITS(static_cast<float>(0.5 + 100 * double(0.01f)), s[0].temena[0].x);
    EXPECT_BITS(static_cast<float>(0.5 - 100 * double(0.01f)), s[0].temena[1].x);
    EXPECT_NEAR(2.0, s[0].temena[0].x - s[0].temena[1].x, 1e-6);

    Prava nulta(Tacka(7, 8), Tacka(0, 0));
    // Looping over whatever was recorded accepts a zero-length line that is drawn or dropped, but
    // any vertex must sit on the point.
    for (const auto& l : snimi([&] { crtajPravu(nulta); })) {
        for (const Teme& t : l.temena) {
            EXPECT_EQ(7, t.x);
            EXPECT_EQ(8, t.y);
        }
    }
}

TEST_F(Crtanje, DuzSaKrajevimaUSvojojBoji) {
    Duz d;
    d.a = Tacka(-3, 4, 1);
    d.b = Tacka(5, -6, 2);
    d.a.boja = 0;
    d.b.boja = 1;
    d.boja = 5;
    const auto s = snimi([&] { crtajDuz(d); });
    ASSERT_EQ(3u, s.size());
    EXPECT_EQ(Primitiv::LINIJA, s[0].vrsta);
    ocekujTeme(s[0].temena[0], -3, 4, 1, LJUBICASTO);
    ocekujTeme(s[0].temena[1], 5, -6, 2, LJUBICASTO);
    EXPECT_EQ(Primitiv::TACKA, s[1].vrsta);
    ocekujTeme(s[1].temena[0], -3, 4, 1, LJUBICASTO);
    EXPECT_EQ(Primitiv::TACKA, s[2].vrsta);
    ocekujTeme(s[2].temena[0], 5, -6, 2, LJUBICASTO);
    EXPECT_EQ(4, velicinaTacke());
}

TEST_F(Crtanje, DuzSaIstimKrajevimaDajeIstuTackuDvaput) {
    Duz d;
    d.a = d.b = Tacka(2, 2);
    const auto s = snimi([&] { crtajDuz(d); });
    int tacaka = 0;
    for (const auto& p : s) {
        // The zero-length line may or may not be recorded, so only the points are counted.
        if (p.vrsta != Primitiv::TACKA) continue;
        ++tacaka;
        ocekujTeme(p.temena[0], 2, 2, 0, CRNO);
    }
    EXPECT_EQ(2, tacaka);
}

// The hundred vertices of a circle, each rounded as drawn.
std::vector<Teme> temenaKruga(float cx, float cy, float cz, float r) {
    std::vector<Teme> t;
    for (int i = 0; i < 100; ++i) {
        // The roundings must follow this order for the exact comparison to hold: the angle, then
        // its cosine and sine, each go to float, while scaling and adding the centre stay in
        // double until the last cast. At i = 25 the float angle slightly exceeds a quarter turn,
        // so the cosine is a tiny negative number, not 0.
        const float ugao = static_cast<float>(i * 6.283185307179586 / 100);
        const float kos = static_cast<float>(std::cos(double(ugao)));
        const float sin = static_cast<float>(std::sin(double(ugao)));
        t.push_back({static_cast<float>(cx + double(r) * kos),
                     static_cast<float>(cy + double(r) * sin), cz, 0, 0, 0, 0});
    }
    return t;
}

// Segment i joins vertex i to vertex i + 1, and the last closes the circle because (99 + 1) % 100
// is 0. A failed ASSERT leaves only this helper, so callers check the size again before indexing.
void ocekujKrug(const std::vector<Primitiv>& s, float cx, float cy, float cz, float r,
                const Boja3& boja) {
    ASSERT_EQ(100u, s.size());
    const auto t = temenaKruga(cx, cy, cz, r);
    for (std::size_t i = 0; i < 100; ++i) {
        ASSERT_EQ(Primitiv::LINIJA, s[i].vrsta);
        ocekujTeme(s[i].temena[0], t[i].x, t[i].y, cz, boja);
        ocekujTeme(s[i].temena[1], t[(i + 1) % 100].x, t[(i + 1) % 100].y, cz, boja);
    }
}

TEST_F(Crtanje, KrugStoTemenaOdDesneTacke) {
    Krug k(Tacka(1, -2, 0), 5);
    k.boja = 0;
    k.centar.boja = 2;
    const auto s = snimi([&] { crtajKrug(k); });
    ocekujKrug(s, 1, -2, 0, 5, CRVENO);
    ASSERT_EQ(100u, s.size());
    EXPECT_EQ(6, s[0].temena[0].x);
    EXPECT_EQ(-2, s[0].temena[0].y);
    // Counter-clockwise: the second vertex is above the first.
    EXPECT_GT(s[0].temena[1].y, -2);
    EXPECT_EQ(1, velicinaTacke());
}

TEST_F(Crtanje, KrugNegativnogNultogIPodignutog) {
    const auto negativan = snimi([] { crtajKrug(Krug(Tacka(1, 1), -5)); });
    ocekujKrug(negativan, 1, 1, 0, -5, CRNO);
    ASSERT_FALSE(negativan.empty());
    // The sign of the radius is kept: the first vertex is at 1 + (-5) * 1 = -4, left of the
    // centre.
    EXPECT_EQ(-4, negativan[0].temena[0].x);

    // A zero radius still gives 100 segments, all collapsed onto the centre.
    const auto nulti = snimi([] { crtajKrug(Krug(Tacka(3, 4), 0)); });
    ocekujKrug(nulti, 3, 4, 0, 0, CRNO);

    const auto podignut = snimi([] { crtajKrug(Krug(Tacka(0, 0, 2), 5)); });
    ocekujKrug(podignut, 0, 0, 2, 5, CRNO);
}

TEST_F(Crtanje, PrikazCrtaKrugovePravihDuziTacke) {
    // Objects are added in a different order from the one expected below, so the result shows the
    // order prikaz imposes between kinds; within a kind, insertion order holds.
    Duz d;
    d.a = Tacka(1, 1);
    d.b = Tacka(2, 2);
    d.boja = 5;
    duzi.push_back(d);
    Prava p(Tacka(0, 0), Tacka(1, 0));
    p.boja = 9;
    prave.push_back(p);
    dodajTacku(0, Tacka(1, 1));
    // Code 3 must set yellow even if this point itself is clipped, because the next point inherits
    // it.
    dodajTacku(3, Tacka(std::nanf(""), std::nanf("")));
    dodajTacku(10, Tacka(-1, -1));  // no colour of its own: the one drawn before, yellow
    dodajKrug(2, Krug(Tacka(0, 0), 5));
    dodajKrug(0, Krug(Tacka(1, 0), 5));

    GLdouble projekcijaPre[16], projekcijaPosle[16];
    glGetDoublev(GL_PROJECTION_MATRIX, projekcijaPre);
    const auto s = snimi(prikaz);
    glGetDoublev(GL_PROJECTION_MATRIX, projekcijaPosle);
    EXPECT_TRUE(std::equal(projekcijaPre, projekcijaPre + 16, projekcijaPosle));

    // Two circles give 200 segments, then come one line, one segment with its two ends, and the
    // first point at index 204. With the last point and perhaps the not-a-number one, the total is
    // 206 or 207.
    ASSERT_GE(s.size(), 205u);
    ocekujKrug({s.begin(), s.begin() + 100}, 0, 0, 0, 5, PLAVO);
    ocekujKrug({s.begin() + 100, s.begin() + 200}, 1, 0, 0, 5, CRVENO);
    ocekujTeme(s[200].temena[0], 100, 0, 0, CRNO);
    EXPECT_EQ(Primitiv::LINIJA, s[201].vrsta);
    ocekujTeme(s[201].temena[0], 1, 1, 0, LJUBICASTO);
    ocekujTeme(s[202].temena[0], 1, 1, 0, LJUBICASTO);
    ocekujTeme(s[203].temena[0], 2, 2, 0, LJUBICASTO);
    ocekujTeme(s[204].temena[0], 1, 1, 0, CRVENO);
    // The not-a-number point may or may not survive clipping; drawing goes on after it.
    ocekujTeme(s.back().temena[0], -1, -1, 0, ZUTO);
    EXPECT_LE(s.size(), 207u);
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_EQ(4, velicinaTacke());
}

TEST_F(Crtanje, PrazanPrikazICrtanjeIsteSlikeDvaput) {
    EXPECT_TRUE(snimi(prikaz).empty());

    // The first object has no colour: it takes the last one of the previous frame.
    dodajKrug(10, Krug(Tacka(0, 0), 1));
    dodajTacku(1, Tacka(0, 0));
    glColor3f(1, 0, 1);
    const auto prvi = snimi(prikaz);
    const auto drugi = snimi(prikaz);
    ASSERT_EQ(101u, prvi.size());
    ASSERT_EQ(101u, drugi.size());
    EXPECT_EQ(LJUBICASTO, (Boja3{prvi[0].temena[0].r, prvi[0].temena[0].g, prvi[0].temena[0].b}));
    // The point drawn last in the first frame left green current, and prikaz does not reset the
    // colour at the start of the next one.
    EXPECT_EQ(ZELENO, (Boja3{drugi[0].temena[0].r, drugi[0].temena[0].g, drugi[0].temena[0].b}));
    // Only positions are compared, since the circle's colour differs between the two frames.
    for (std::size_t i = 1; i < 101; ++i) {
        EXPECT_EQ(prvi[i].temena[0].x, drugi[i].temena[0].x);
    }
}

}  // namespace
