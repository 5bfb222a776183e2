// Linked with a program's own entry file in place of the viewer: instead of opening a window,
// it prints every value of the scene, the camera and every GL call of the first frame, floats
// in hexadecimal, and ends. The native and the web build must print the same bytes. With
// BROJEVI_SVG set, the SVG of that frame follows.

#include "crtanje.h"
#include "istrazivac.h"
#include "pregled.h"
#include "scena.h"
#include "tekst.h"

#include <GL/freeglut.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void broj(float v) { std::printf(" %a", static_cast<double>(v)); }

void tacka(const Tacka& t) {
    broj(t.x);
    broj(t.y);
    broj(t.z);
    std::printf(" %d", t.boja);
}

}  // namespace

// The GL calls of one frame, recorded instead of drawn.
extern "C" {
void glClear(GLbitfield maska) { std::printf("glClear %#x\n", maska); }
void glPushMatrix() { std::printf("glPushMatrix\n"); }
void glPopMatrix() { std::printf("glPopMatrix\n"); }
void glFlush() { std::printf("glFlush\n"); }
void glutSwapBuffers() { std::printf("glutSwapBuffers\n"); }
void glPointSize(GLfloat v) {
    std::printf("glPointSize");
    broj(v);
    std::printf("\n");
}
void glColor3f(GLfloat r, GLfloat g, GLfloat b) {
    std::printf("glColor3f");
    broj(r);
    broj(g);
    broj(b);
    std::printf("\n");
}
void glBegin(GLenum vrsta) { std::printf("glBegin %u\n", vrsta); }
void glEnd() { std::printf("glEnd\n"); }
void glEnable(GLenum sta) { std::printf("glEnable %#x\n", sta); }
void glDisable(GLenum sta) { std::printf("glDisable %#x\n", sta); }
void glBlendFunc(GLenum a, GLenum b) { std::printf("glBlendFunc %#x %#x\n", a, b); }
void glWindowPos2i(GLint x, GLint y) { std::printf("glWindowPos2i %d %d\n", x, y); }
// A picture pixel by pixel: its size and a hash of its bytes (FNV-1a).
void glDrawPixels(GLsizei w, GLsizei h, GLenum format, GLenum tip, const void* piksli) {
    unsigned long long z = 14695981039346656037ULL;
    const auto* b = static_cast<const unsigned char*>(piksli);
    for (long i = 0; i < 4L * w * h; ++i) z = (z ^ b[i]) * 1099511628211ULL;
    std::printf("glDrawPixels %d %d %#x %#x %016llx\n", w, h, format, tip, z);
}
void glVertex3f(GLfloat x, GLfloat y, GLfloat z) {
    std::printf("glVertex3f");
    broj(x);
    broj(y);
    broj(z);
    std::printf("\n");
}

// The start view, as GL would hand it back after the first reshape of the 1024 x 700 window:
// the modelview's translation and the reshape's perspective, each element in single precision.
void glGetIntegerv(GLenum, GLint* v) {
    const GLint viewport[4] = {0, 0, 1024, 700};
    for (int i = 0; i < 4; ++i) v[i] = viewport[i];
}
void glGetDoublev(GLenum koja, GLdouble* m) {
    for (int i = 0; i < 16; ++i) m[i] = 0;
    if (koja == GL_MODELVIEW_MATRIX) {
        m[0] = m[5] = m[10] = m[15] = 1;
        m[12] = -centarX;
        m[13] = -centarY;
        m[14] = -udaljenost;
        return;
    }
    const double ugao = 30 * M_PI / 180;
    const double kot = std::cos(ugao) / std::sin(ugao);
    const double odnos = static_cast<float>(1024.0 / 700);
    m[0] = static_cast<float>(kot / odnos);
    m[5] = static_cast<float>(kot);
    m[10] = static_cast<float>(-1001.0 / 999);
    m[11] = -1;
    m[14] = static_cast<float>(-2000.0 / 999);
}
}

// Text is written down, not drawn; each glyph counts as 6 pixels wide.
int sirinaTeksta(const std::string& tekst, Pismo) { return 6 * static_cast<int>(tekst.size()); }
int visinaPisma(Pismo pismo) { return pismo == Pismo::MALO ? 15 : 22; }
void crtajPodlogu(int x0, int y0, int x1, int y1) {
    std::printf("podloga %d %d %d %d\n", x0, y0, x1, y1);
}
void crtajTekst(int x, int y, const std::string& tekst, Boja boja, Pismo pismo) {
    std::printf("tekst %d %d %d %d %s\n", x, y, boja, pismo == Pismo::MALO ? 12 : 18,
                tekst.c_str());
}

namespace {

// Everything the program built, then the first frame of its display.
[[noreturn]] void ispisi(Prikaz prvaSlika) {
    std::printf("R");
    broj(R);
    std::printf("\n");
    for (const Krug& k : krugovi) {
        std::printf("krug");
        tacka(k.centar);
        broj(k.poluprecnik);
        std::printf(" %d\n", k.boja);
    }
    for (const Prava& p : prave) {
        std::printf("prava");
        tacka(p.tacka);
        tacka(p.pravac);
        std::printf(" %d\n", p.boja);
    }
    for (const Duz& d : duzi) {
        std::printf("duz");
        tacka(d.a);
        tacka(d.b);
        std::printf(" %d\n", d.boja);
    }
    for (const Tacka& t : tacke) {
        std::printf("tacka");
        tacka(t);
        std::printf("\n");
    }
    std::printf("okvir");
    tacka(minTacka);
    tacka(maxTacka);
    std::printf("\n");
    postaviKameru();
    std::printf("kamera");
    broj(centarX);
    broj(centarY);
    broj(udaljenost);
    std::printf("\n");
    prvaSlika();
    // With BROJEVI_SVG, natively, also the picture as the key s would write it.
    if (std::getenv("BROJEVI_SVG") != nullptr) std::printf("%s", svgEkrana().c_str());
    std::fflush(stdout);
    std::exit(0);
}

}  // namespace

void pokreniPrikaz(int, char**, Taster) { ispisi(prikaz); }
void pokreniPrikaz(int, char**, const Povratni& povratni) { ispisi(povratni.prikaz); }
