/*
 * Sets up a GL context for drawing tests and turns what a drawing sends to GL into a list of
 * primitives that tests can compare. A window must exist before anything is recorded, since the
 * matrix and feedback calls act on the current context. snimi reads the caller's projection, runs
 * snimiJednom under it and again under a changed one, then merges the two lists index by index.
 * The drawing function therefore has to send the same primitives in the same order each time it
 * runs.
 */
#include "gl_pomoc.h"

#include "pregled.h"

#include <GL/freeglut.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>

// Last: Xlib defines None and Bool as macros.
#include <X11/Xlib.h>

bool imaEkrana() {
    // glutInit ends the whole process when it can't open the display, so a separate connection
    // probes first and turns that into an ordinary test failure.
    Display* d = XOpenDisplay(nullptr);
    if (d == nullptr) {
        ADD_FAILURE() << "no X display (DISPLAY=" << (getenv("DISPLAY") ? getenv("DISPLAY") : "")
                      << "); run the tests through ./test.sh, which starts one";
        return false;
    }
    XCloseDisplay(d);
    return true;
}

void otvoriTestniProzor() {
    static bool otvoren = false;
    if (otvoren) return;
    int argc = 1;
    char ime[] = "testovi";
    char* argv[] = {ime, nullptr};
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_DEPTH | GLUT_RGB);
    glutInitWindowSize(64, 64);
    glutInitWindowPosition(1400, 1000);
    glutCreateWindow("testovi crtanja");
    // freeglut stops the program if it has to redraw a window with no display callback, so an
    // empty one is registered.
    glutDisplayFunc([] {});
    otvoren = true;
}

void otvoriProzorPregleda() {
    static bool otvoren = false;
    if (otvoren) return;
    int argc = 1;
    char ime[] = "testovi_pregleda";
    char* argv[] = {ime, nullptr};
    otvoriProzor(argc, argv);
    otvoren = true;
}

void obradiDogadjaje(int puta) {
    for (int i = 0; i < puta; ++i) {
        glutMainLoopEvent();
        // glutMainLoopEvent doesn't wait for events; the pauses give the X server time to send
        // them, at least 20 ms over 10 rounds.
        usleep(2000);
    }
}

void tacnoPreslikavanje() {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glScalef(1.0f / 1024, 1.0f / 1024, 1.0f / 1024);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glViewport(-1024, -1024, 2048, 2048);
}

std::vector<Primitiv> snimiJednom(const std::function<void()>& crtaj) {
    static std::vector<GLfloat> bafer(1 << 20);
    glFeedbackBuffer(static_cast<GLsizei>(bafer.size()), GL_3D_COLOR, bafer.data());
    // The buffer has to be set before this switch, as GL refuses feedback mode without one. On
    // overflow the count comes back negative, so the loop below doesn't run and the list is empty.
    glRenderMode(GL_FEEDBACK);
    crtaj();
    const GLint n = glRenderMode(GL_RENDER);
    EXPECT_GE(n, 0) << "feedback buffer overflow";

    std::vector<Primitiv> rezultat;
    auto teme = [&](GLint& i) {
        const GLfloat* v = &bafer[static_cast<std::size_t>(i)];
        // GL_3D_COLOR in RGBA writes seven floats a vertex; i is taken by reference, so each call
        // moves on to the next vertex.
        i += 7;
        return Teme{v[0], v[1], v[2], v[3], v[4], v[5], v[6]};
    };
    for (GLint i = 0; i < n;) {
        const auto znak = static_cast<GLenum>(bafer[static_cast<std::size_t>(i++)]);
        if (znak == GL_POINT_TOKEN) {
            rezultat.push_back({Primitiv::TACKA, {teme(i)}});
        } else if (znak == GL_LINE_TOKEN || znak == GL_LINE_RESET_TOKEN) {
            Primitiv p{Primitiv::LINIJA, {}};
            p.temena.push_back(teme(i));
            p.temena.push_back(teme(i));
            rezultat.push_back(p);
        } else if (znak == GL_BITMAP_TOKEN) {
            rezultat.push_back({Primitiv::BITMAPA, {teme(i)}});
        } else if (znak == GL_POLYGON_TOKEN) {
            const auto temena = static_cast<int>(bafer[static_cast<std::size_t>(i++)]);
            Primitiv p{Primitiv::POLIGON, {}};
            for (int k = 0; k < temena; ++k) p.temena.push_back(teme(i));
            rezultat.push_back(p);
        } else if (znak == GL_PASS_THROUGH_TOKEN) {
            ++i;
        } else {
            // The length of an unknown record can't be told, so reading stops here.
            ADD_FAILURE() << "unexpected feedback token " << znak;
            break;
        }
    }
    return rezultat;
}

std::vector<Teme> temenaSirokih(const std::vector<Primitiv>& primitivi, float r, float g, float b) {
    std::vector<Teme> temena;
    for (const Primitiv& p : primitivi) {
        if (p.vrsta != Primitiv::POLIGON) continue;
        const Teme& v0 = p.temena[0];
        // Colours are compared exactly, and the first vertex decides for the whole polygon.
        if (v0.r == r && v0.g == g && v0.b == b)
            temena.insert(temena.end(), p.temena.begin(), p.temena.end());
    }
    return temena;
}

std::vector<Primitiv> snimi(const std::function<void()>& crtaj) {
    GLint mod;
    glGetIntegerv(GL_MATRIX_MODE, &mod);
    glMatrixMode(GL_PROJECTION);
    GLdouble projekcija[16];
    glGetDoublev(GL_PROJECTION_MATRIX, projekcija);
    glMatrixMode(static_cast<GLenum>(mod));

    std::vector<Primitiv> rezultat = snimiJednom(crtaj);

    // Swapping rows 0 and 1 of the projection is exact: only products by 0 and 1 change.
    GLdouble zamenjena[16];
    std::copy(projekcija, projekcija + 16, zamenjena);
    for (std::size_t kolona = 0; kolona < 4; ++kolona) {
        // GL stores matrices by column, so 4 * kolona is row 0 and the next element row 1. Window
        // x then equals the wanted y only if the viewport is square and its two origin coordinates
        // are equal.
        std::swap(zamenjena[4 * kolona], zamenjena[4 * kolona + 1]);
    }
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixd(zamenjena);
    glMatrixMode(static_cast<GLenum>(mod));
    const std::vector<Primitiv> drugi = snimiJednom(crtaj);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixd(projekcija);
    glMatrixMode(static_cast<GLenum>(mod));

    EXPECT_EQ(rezultat.size(), drugi.size()) << "the two passes drew differently";
    for (std::size_t i = 0; i < std::min(rezultat.size(), drugi.size()); ++i) {
        // A bitmap stands where the window position put it, whatever the projection.
        if (rezultat[i].vrsta == Primitiv::BITMAPA) continue;
        for (std::size_t j = 0; j < rezultat[i].temena.size() && j < drugi[i].temena.size(); ++j) {
            rezultat[i].temena[j].y = drugi[i].temena[j].x;
        }
    }
    return rezultat;
}
