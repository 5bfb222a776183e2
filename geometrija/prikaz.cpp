#include "crtanje.h"
#include "scena.h"

#include <GL/freeglut.h>

void prikaz() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glPushMatrix();
    // No depth test: this order alone decides what lies on top.
    for (const Krug& k : krugovi) crtajKrug(k);
    for (const Prava& p : prave) crtajPravu(p);
    for (const Duz& d : duzi) crtajDuz(d);
    for (const Tacka& t : tacke) crtajTacku(t);
    glPopMatrix();
    glFlush();
    glutSwapBuffers();
}
