// The floor for the suite's figures: a bare freeglut program that opens the same window (mode,
// size, position, title) and in its display and idle callbacks only clears and swaps.
//   pod         clear and swap
//   pod crtez   also draws what tacka_u_krugu draws (a 100-vertex loop, two points) with plain
//               GL calls and none of the project's code: the floor for "drawing anything".

#include <GL/freeglut.h>
#include <GL/glu.h>

#include <cmath>
#include <cstring>

namespace {

void prazanPrikaz() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glutSwapBuffers();
}

void crtez() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glColor3f(0, 0, 1);
    glBegin(GL_LINE_LOOP);
    for (int i = 0; i < 100; ++i) {
        const double u = i * 6.283185307179586 / 100;
        glVertex3f(static_cast<float>(5 * std::cos(u)), static_cast<float>(5 * std::sin(u)), 0);
    }
    glEnd();
    glPointSize(4);
    glColor3f(0, 0, 0);
    glBegin(GL_POINTS);
    glVertex3f(3, 3, 0);
    glEnd();
    glColor3f(1, 0, 0);
    glBegin(GL_POINTS);
    glVertex3f(4.1666665f, 4.1666665f, 0);
    glEnd();
    glutSwapBuffers();
}

void pogled(int sirina, int visina) {
    glViewport(0, 0, sirina, visina);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(60, static_cast<double>(sirina) / (visina != 0 ? visina : 1), 1, 1000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(0, 0, -10);
}

}  // namespace

int main(int argc, char** argv) {
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_DEPTH | GLUT_RGB);
    glutInitWindowSize(1024, 700);
    glutInitWindowPosition(100, 50);
    glutCreateWindow("Geometrija - prikaz zadatka");
    glClearColor(0.9f, 0.9f, 0.8f, 0);
    const bool saCrtezom = argc > 1 && std::strcmp(argv[1], "crtez") == 0;
    glutDisplayFunc(saCrtezom ? crtez : prazanPrikaz);
    glutIdleFunc(saCrtezom ? crtez : prazanPrikaz);
    if (saCrtezom) glutReshapeFunc(pogled);
    glutMainLoop();
}
