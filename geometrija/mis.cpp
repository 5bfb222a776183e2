#include "pregled.h"

#include <GL/freeglut.h>
#include <GL/glu.h>

int misX = 0;
int misY = 0;
Tacka sidro;
bool levoPritisnuto = false;
bool desnoPritisnuto = false;
bool srednjePritisnuto = false;

namespace {

// Translate to the camera point, apply, translate back: rotation and zoom act about it.
template <typename Radi>
void okoKamere(Radi radi) {
    glTranslatef(centarX, centarY, udaljenost);
    radi();
    glTranslatef(-centarX, -centarY, -udaljenost);
}

}  // namespace

StanjePogleda procitajPogled() {
    StanjePogleda p;
    glGetIntegerv(GL_VIEWPORT, p.viewport);
    glGetDoublev(GL_MODELVIEW_MATRIX, p.modelview);
    glGetDoublev(GL_PROJECTION_MATRIX, p.projekcija);
    return p;
}

bool tackaPodKursorom(int x, int y, double tacka[3], int viewport[4]) {
    const StanjePogleda p = procitajPogled();
    for (int i = 0; i < 4; ++i) viewport[i] = p.viewport[i];
    const int glY = p.viewport[3] - y - 1;  // GLUT counts rows from the top, GL from the bottom
    return gluUnProject(x, glY, 0, p.modelview, p.projekcija, p.viewport, &tacka[0], &tacka[1],
                        &tacka[2]) == GL_TRUE;
}

void klikMisa(int dugme, int stanje, int x, int y) {
    if (stanje != GLUT_DOWN) {
        // Any release ends every drag, whichever button it was.
        levoPritisnuto = desnoPritisnuto = srednjePritisnuto = false;
        glutPostRedisplay();
        return;
    }
    misX = x;
    misY = y;
    double p[3];
    int viewport[4];
    // A singular matrix has no point under the cursor: keep the previous anchor.
    if (tackaPodKursorom(x, y, p, viewport))
        sidro = Tacka(jednostruko(p[0]), jednostruko(p[1]), jednostruko(p[2]));
    if (dugme == GLUT_LEFT_BUTTON) levoPritisnuto = true;
    if (dugme == GLUT_MIDDLE_BUTTON) srednjePritisnuto = true;
    if (dugme == GLUT_RIGHT_BUTTON) desnoPritisnuto = true;
    glutPostRedisplay();
}

void pomeranjeMisa(int x, int y) {
    const int dx = x - misX;
    const int dy = y - misY;
    if (dx == 0 && dy == 0) return;

    // The point under the cursor first, the flags after: a step reads the viewport and both
    // matrices even when no button turns out to be held.
    double p[3];
    int viewport[4];
    const bool imaTacke = tackaPodKursorom(x, y, p, viewport);

    const Radnja radnja = izaberiRadnju(levoPritisnuto, desnoPritisnuto, srednjePritisnuto);
    if (radnja == Radnja::NISTA) return;  // misX, misY stay: the next step measures from there

    switch (radnja) {
        case Radnja::ZUM: {
            const float s = faktorZuma(dy);
            okoKamere([s] { glScalef(s, s, s); });
            break;
        }
        case Radnja::POMERANJE:
            // Without a point under the cursor the step is spent but moves nothing.
            if (imaTacke) {
                const Tacka pomak = pomakPomeranja(p, sidro);
                glTranslatef(pomak.x, pomak.y, pomak.z);
            }
            break;
        case Radnja::ROTACIJA: {
            const float ugao = ugaoRotacije(dx, dy, viewport[2]);
            okoKamere([ugao] { glRotatef(ugao, 0, 0, 1); });
            break;
        }
        case Radnja::NISTA:
            break;
    }
    misX = x;
    misY = y;
    glutPostRedisplay();
}
