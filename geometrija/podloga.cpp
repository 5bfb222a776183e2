/*
 * Fills a rectangle given in viewport pixels from the bottom left, in the current colour, under a
 * temporary pixel projection. Each koordinatePiksela call needs its vratiKoordinate, or both
 * matrix stacks stay one deeper.
 */
#include "tekst.h"

#include <GL/gl.h>

int koordinatePiksela() {
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    GLint mod;
    glGetIntegerv(GL_MATRIX_MODE, &mod);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, viewport[2], 0, viewport[3], -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    return mod;
}

void vratiKoordinate(int matrica) {
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    // Comes last, since the pops above must switch the mode themselves.
    glMatrixMode(static_cast<GLenum>(matrica));
}

void crtajPodlogu(int x0, int y0, int x1, int y1) {
    const int matrica = koordinatePiksela();
    glBegin(GL_QUADS);
    glVertex2f(static_cast<float>(x0), static_cast<float>(y0));
    glVertex2f(static_cast<float>(x1), static_cast<float>(y0));
    glVertex2f(static_cast<float>(x1), static_cast<float>(y1));
    glVertex2f(static_cast<float>(x0), static_cast<float>(y1));
    glEnd();
    vratiKoordinate(matrica);
}
