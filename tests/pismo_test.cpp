// The web build's text, drawn natively as it is drawn there (its glyphs as points) and held
// against freeglut's own glutBitmapCharacter in a real context: every glyph of both fonts, and
// a line of them, the same pixels.

#define GL_GLEXT_PROTOTYPES
#include "pismo.h"

#include "gl_pomoc.h"

#include <GL/freeglut.h>
#include <GL/glext.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

// What the 64 x 64 window shows after crtaj, as one byte a pixel: lit or not.
std::vector<unsigned char> slika(const std::function<void()>& crtaj) {
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor3f(1, 1, 1);
    crtaj();
    std::vector<unsigned char> p(std::size_t{64} * 64);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, 64, 64, GL_RED, GL_UNSIGNED_BYTE, p.data());
    return p;
}

void* font(bool veliko) { return veliko ? GLUT_BITMAP_HELVETICA_18 : GLUT_BITMAP_HELVETICA_12; }

class Pismo : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(imaEkrana());
        otvoriTestniProzor();
        glViewport(0, 0, 64, 64);
        // Some navigation on the projection, as the programs have when they write.
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glRotatef(30, 0, 0, 1);
        glScalef(0.5f, 0.5f, 0.5f);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glMatrixMode(GL_PROJECTION);
    }
};

TEST_F(Pismo, SvakoSlovoKaoFreeglutovo) {
    for (const bool veliko : {false, true}) {
        EXPECT_EQ(glutBitmapHeight(font(veliko)), visinaSlova(veliko));
        for (int z = ' '; z <= '~'; ++z) {
            const std::string s(1, static_cast<char>(z));
            const auto glut = slika([&] {
                glWindowPos2i(20, 20);
                glutBitmapCharacter(font(veliko), z);
            });
            const auto tacke = slika([&] { crtajSlovima(20, 20, s, veliko); });
            EXPECT_EQ(glut, tacke) << "'" << s << "', " << (veliko ? 18 : 12);
            EXPECT_EQ(glutBitmapWidth(font(veliko), z), sirinaSlovima(s, veliko)) << s;
        }
    }
}

TEST_F(Pismo, RedSlovaIStanjeKojeOstavlja) {
    const std::string tekst = "Ag'(-1.5";
    const unsigned char* znaci = reinterpret_cast<const unsigned char*>(tekst.c_str());
    const auto glut = slika([&] {
        glWindowPos2i(3, 9);
        for (const unsigned char* z = znaci; *z != 0; ++z) glutBitmapCharacter(font(false), *z);
    });
    GLfloat pre[16], posle[16];
    glGetFloatv(GL_PROJECTION_MATRIX, pre);
    const auto tacke = slika([&] { crtajSlovima(3, 9, tekst, false); });
    EXPECT_EQ(glut, tacke);
    EXPECT_EQ(glutBitmapLength(font(false), znaci), sirinaSlovima(tekst, false));
    // The matrices and their mode as they were.
    glGetFloatv(GL_PROJECTION_MATRIX, posle);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(pre[i], posle[i]) << i;
    GLint mod;
    glGetIntegerv(GL_MATRIX_MODE, &mod);
    EXPECT_EQ(GL_PROJECTION, mod);
    // A character the fonts have no glyph for draws nothing and takes no room.
    EXPECT_EQ(0, sirinaSlovima("\t", true));
}

}  // namespace
