#include "crtanje.h"
#include "pregled.h"

#include <GL/freeglut.h>
#include <GL/glu.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr int SIRINA = 1024;
constexpr int VISINA = 700;
constexpr double VIDNO_POLJE = 60;
constexpr double BLIZU = 1;
constexpr double DALEKO = 1000;

Ravni ravni = Ravni::STALNE;

double blizu() { return ravni == Ravni::STALNE ? BLIZU : std::min(BLIZU, udaljenost / 10.0); }
double daleko() { return ravni == Ravni::STALNE ? DALEKO : std::max(DALEKO, 10.0 * udaljenost); }

}  // namespace

void otvoriProzor(int argc, char** argv) {
    bool geometrija = false;  // GLUT's -geometry: the window takes the size and place it gives
    for (int i = 1; i < argc; ++i)
        geometrija = geometrija || std::strcmp(argv[i], "-geometry") == 0;
    int brojArgumenata = argc;  // GLUT may take its own options; the caller's count stays
    glutInit(&brojArgumenata, argv);
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_DEPTH | GLUT_RGB);
    if (!geometrija) {
        glutInitWindowSize(SIRINA, VISINA);
        glutInitWindowPosition(100, 50);
    }
    glutCreateWindow("Geometrija - prikaz zadatka");
}

void podesiPrikaz(Ravni r) {
    glClearColor(0.9f, 0.9f, 0.8f, 0);
    postaviKameru();
    ravni = r;

    // Lasts only until the first reshape, which GLUT delivers before the first frame.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(VIDNO_POLJE, 1, blizu(), daleko());
    gluLookAt(centarX, centarY, udaljenost, centarX, centarY, 0, 0, 1, 0);

    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(-centarX, -centarY, -udaljenost);

    glutDisplayFunc(prikaz);
    glutIdleFunc(prikaz);
    glutMouseFunc(klikMisa);
    glutMotionFunc(pomeranjeMisa);
    glutReshapeFunc(promenaVelicine);
    // Beside the mouse, after it.
    glutKeyboardFunc(tasterPregleda);
    glutSpecialFunc(specijalniTasterPregleda);
}

void promenaVelicine(int sirina, int visina) {
    if (visina == 0) visina = 1;
    glMatrixMode(GL_PROJECTION);  // and it stays current: navigation acts on the projection
    glLoadIdentity();
    glViewport(0, 0, sirina, visina);
    const float odnos = static_cast<float>(static_cast<double>(sirina) / visina);
    gluPerspective(VIDNO_POLJE, odnos, blizu(), daleko());
}
