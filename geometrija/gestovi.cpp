/*
 * Turns finger and wheel steps into transformations multiplied onto the current GL matrix. A
 * window position is first cast onto the plane z = 0, then taken through the modelview, because
 * the new factor acts on coordinates that have already passed it. A step whose position meets no
 * drawn point of the plane is dropped.
 */
#include "gestovi.h"

#include "pregled.h"

#include <GL/freeglut.h>

#include <algorithm>
#include <cmath>

namespace {

// Where the modelview puts a point of the scene.
void uProstorNavigacije(const StanjePogleda& p, const Tacka& t, double v[3]) {
    // Column by column, with the translation in m[12] to m[14]; w is not computed, so the
    // modelview must be affine.
    const double* m = p.modelview;
    for (int i = 0; i < 3; ++i) v[i] = m[i] * t.x + m[4 + i] * t.y + m[8 + i] * t.z + m[12 + i];
}

}  // namespace

bool pomakPrstom(const StanjePogleda& p, PolozajUProzoru od, PolozajUProzoru do_, double pomak[3]) {
    Tacka a, b;
    if (!tackaRavniPodKursorom(p, od, a) || !tackaRavniPodKursorom(p, do_, b)) return false;
    double va[3], vb[3];
    uProstorNavigacije(p, a, va);
    uProstorNavigacije(p, b, vb);
    for (int i = 0; i < 3; ++i) pomak[i] = vb[i] - va[i];
    return true;
}

bool srediste(const StanjePogleda& p, PolozajUProzoru polozaj, double tacka[3]) {
    Tacka t;
    if (!tackaRavniPodKursorom(p, polozaj, t)) return false;
    uProstorNavigacije(p, t, tacka);
    return true;
}

void pomeriPrstom(PolozajUProzoru od, PolozajUProzoru do_) {
    double d[3];
    if (!pomakPrstom(procitajPogled(), od, do_, d)) return;
    glTranslated(d[0], d[1], d[2]);
    glutPostRedisplay();
}

double dozvoljenFaktor(double piksel, double pocetni, double faktor) {
    if (!(piksel > 0) || !(pocetni > 0)) return 1;
    // The picture is pocetni / piksel times its start size now, and faktor times that after.
    const double uvecanje = pocetni / piksel;
    // At 5000 times the start size a factor of 4 would give 20000; cut to 10000, it leaves a
    // factor of 2.
    return std::clamp(uvecanje * faktor, NAJMANJE_UVECANJE, NAJVECE_UVECANJE) / uvecanje;
}

void zumirajIOkreni(PolozajUProzoru polozaj, double faktor, double stepeni) {
    double e[3];
    const StanjePogleda p = procitajPogled();
    if (!(faktor > 0) || !srediste(p, polozaj, e)) return;
    // The start view sees the plane udaljenost away through 60 degrees.
    const double pocetni = 2 * udaljenost * std::tan(M_PI / 6) / p.viewport[3];
    faktor = dozvoljenFaktor(velicinaPiksela(p), pocetni, faktor);
    // GL applies the last call first: e goes to the origin, is scaled and turned there, and comes
    // back, so e itself stays put.
    glTranslated(e[0], e[1], e[2]);
    glRotated(stepeni, 0, 0, 1);
    glScaled(faktor, faktor, faktor);
    glTranslated(-e[0], -e[1], -e[2]);
    glutPostRedisplay();
}
