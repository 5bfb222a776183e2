/*
 * R and Home both hand the viewport's present size to promenaVelicine again and ask for a redraw;
 * S saves the view, as read at that moment, as SVG.
 */
#include "pregled.h"
#include "slikar_svg.h"

#include <GL/freeglut.h>

void vratiPocetniPogled() {
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    promenaVelicine(viewport[2], viewport[3]);
    glutPostRedisplay();
}

void tasterPregleda(unsigned char taster, int, int) {
    if (taster == 'r' || taster == 'R') vratiPocetniPogled();
    if (taster == 's' || taster == 'S') sacuvajSvg(svgScene(procitajPogled()));
    if (taster == 'f' || taster == 'F') celiEkranPrikaza();
}

void specijalniTasterPregleda(int taster, int, int) {
    if (taster == GLUT_KEY_HOME) vratiPocetniPogled();
}
