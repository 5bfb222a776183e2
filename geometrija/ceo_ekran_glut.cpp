// The key f in a window: freeglut's full screen, and back to the window as it was.

#include "pregled.h"

#include <GL/freeglut.h>

void celiEkranPrikaza() {
    static bool ceo = false;
    static int x = 0, y = 0, sirina = SIRINA_PROZORA, visina = VISINA_PROZORA;
    if (!ceo) {
        x = glutGet(GLUT_WINDOW_X);
        y = glutGet(GLUT_WINDOW_Y);
        sirina = glutGet(GLUT_WINDOW_WIDTH);
        visina = glutGet(GLUT_WINDOW_HEIGHT);
        glutFullScreen();
        // Where no window manager takes the request, freeglut moves the window by its own
        // offset instead of to the screen's corner.
        glutPositionWindow(0, 0);
    } else {
        glutLeaveFullScreen();
        glutPositionWindow(x, y);
        glutReshapeWindow(sirina, visina);
    }
    ceo = !ceo;
}
