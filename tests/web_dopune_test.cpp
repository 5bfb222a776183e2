// The web build's own GLU perspective, look-at and double-precision matrix read, held against
// the native GLU and GL with a real context: the same matrices, bit for bit.

#include "bitovi.h"
#include "gl_pomoc.h"
#include "glu_dopune.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>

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

TEST_F(DopuneWeba, MatricaDvostrukoKaoGl) {
    posle([] { gluPerspective(60, 1.4628571, 1, 1000); });
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(-3, -3, -16);
    const GLenum matrice[] = {GL_PROJECTION_MATRIX, GL_MODELVIEW_MATRIX};
    for (const GLenum koja : matrice) {
        GLdouble gl[16], nasa[16];
        glGetDoublev(koja, gl);
        matricaDvostruko(koja, nasa);
        for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(bitovi64(gl[i]), bitovi64(nasa[i])) << koja;
    }
}

}  // namespace
