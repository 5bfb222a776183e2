/*
 * Sends each scene object to GL as one or two batches of vertices, after setting its colour. Lines
 * and circles are computed in double and narrowed by jednostruko only as vertices are made, while
 * points and segment ends go out as stored. The point size follows gustinaPiksela and is set
 * before glBegin, since GL refuses it inside a batch.
 */
#include "crtanje.h"

#include "gustina.h"

#include <GL/gl.h>

#include <cmath>

namespace {

constexpr float VELICINA_TACKE = 4;
constexpr double PRODUZENJE_PRAVE = 100;
constexpr int TEMENA_KRUGA = 100;
constexpr double PUN_KRUG = 6.283185307179586;

void teme(const Tacka& t) { glVertex3f(t.x, t.y, t.z); }

}  // namespace

void crtajTacku(const Tacka& t) {
    postaviBoju(t.boja);
    glPointSize(VELICINA_TACKE * static_cast<float>(gustinaPiksela()));
    glBegin(GL_POINTS);
    teme(t);
    glEnd();
}

void crtajDuz(const Duz& d) {
    // Before the colour, unlike a point.
    glPointSize(VELICINA_TACKE * static_cast<float>(gustinaPiksela()));
    postaviBoju(d.boja);
    glBegin(GL_LINES);
    teme(d.a);
    teme(d.b);
    glEnd();
    glBegin(GL_POINTS);
    teme(d.a);
    teme(d.b);
    glEnd();
}

void crtajPravu(const Prava& p) {
    const Tacka& t = p.tacka;
    const Tacka& v = p.pravac;
    postaviBoju(p.boja);
    glBegin(GL_LINES);
    // The direction is not normalised, so its length scales the segment: from x = 1 with direction
    // 2 it runs from 201 to -199.
    glVertex3f(jednostruko(t.x + PRODUZENJE_PRAVE * v.x), jednostruko(t.y + PRODUZENJE_PRAVE * v.y),
               jednostruko(t.z + PRODUZENJE_PRAVE * v.z));
    glVertex3f(jednostruko(t.x - PRODUZENJE_PRAVE * v.x), jednostruko(t.y - PRODUZENJE_PRAVE * v.y),
               jednostruko(t.z - PRODUZENJE_PRAVE * v.z));
    glEnd();
}

void crtajKrug(const Krug& k) {
    const Tacka& c = k.centar;
    const double r = k.poluprecnik;
    postaviBoju(k.boja);
    // The loop closes itself, so the last vertex, i = 99, stands at 356.4 degrees and the first is
    // not repeated.
    glBegin(GL_LINE_LOOP);
    for (int i = 0; i < TEMENA_KRUGA; ++i) {
        const float ugao = jednostruko(i * PUN_KRUG / TEMENA_KRUGA);
        const float kos = jednostruko(std::cos(static_cast<double>(ugao)));
        const float sin = jednostruko(std::sin(static_cast<double>(ugao)));
        // The circle lies parallel to the xy plane, at its centre's z.
        glVertex3f(jednostruko(c.x + r * kos), jednostruko(c.y + r * sin), c.z);
    }
    glEnd();
}
