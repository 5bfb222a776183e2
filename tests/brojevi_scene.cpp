// Linked with a program's own entry file in place of the viewer: instead of opening a window,
// it prints every value of the scene, the camera and every GL call of the first frame, floats
// in hexadecimal, and ends. The native and the web build must print the same bytes.

#include "crtanje.h"
#include "pregled.h"
#include "scena.h"

#include <GL/freeglut.h>

#include <cstdio>
#include <cstdlib>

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
void glVertex3f(GLfloat x, GLfloat y, GLfloat z) {
    std::printf("glVertex3f");
    broj(x);
    broj(y);
    broj(z);
    std::printf("\n");
}
}

void pokreniPrikaz(int, char**) {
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
    prikaz();
    std::fflush(stdout);
    std::exit(0);
}

void pokreniPrikaz(int argc, char** argv, KlikMisa, PomeranjeMisa) { pokreniPrikaz(argc, argv); }
