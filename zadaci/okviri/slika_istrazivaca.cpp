#include "slika_istrazivaca.h"

#include "gustina.h"
#include "okruzenje.h"
#include "pregled.h"
#include "slikar_gl.h"
#include "slikar_svg.h"
#include "stanje_istrazivaca.h"
#include "svg.h"

#include <GL/freeglut.h>

#include <algorithm>

namespace {

// The handles, in a window and on a page alike: a darker magenta than the palette's, which stands
// out from the background by 3:1 at least.
constexpr float BOJA_RUCKE[3] = {0.75f, 0, 0.75f};

}  // namespace

Okolnosti okolnostiCrtanja() {
    Okolnosti o;
    o.brojeviUCrtezu = brojeviUCrtezu();
    std::copy(BOJA_RUCKE, BOJA_RUCKE + 3, o.bojaRucke);
    o.gustina = gustinaPiksela();
    o.razmeraSlova = razmeraSlova();
    return o;
}

void prikazIstrazivaca() {
    StanjeIstrazivaca& s = tekuceStanje();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glPushMatrix();
    const StanjePogleda p = procitajPogled();
    const Okolnosti o = okolnostiCrtanja();
    Crtez dopunjen;
    const Crtez& c = crtezZaPogled(s.crtez, p, dopunjen);
    s.raspored = rasporedi(c, p, o);
    naslikajGL(naslikaj(c, s.raspored, p, o));
    glPopMatrix();
    glFlush();
    glutSwapBuffers();
}

std::string svgEkrana() {
    const StanjeIstrazivaca& s = tekuceStanje();
    if (!s.tece) return svgScene(procitajPogled());
    // For paper: one size whatever the screen, the numbers in the picture.
    const StanjePogleda p = pogledZaPapir(procitajPogled());
    Okolnosti o = okolnostiCrtanja();
    o.gustina = 1;
    o.razmeraSlova = 1;
    o.brojeviUCrtezu = true;
    o.zaPapir = true;
    Crtez dopunjen;
    const Crtez& c = crtezZaPogled(s.crtez, p, dopunjen);
    return naslikajSvg(naslikaj(c, rasporedi(c, p, o), p, o), p);
}

const RasporedCrteza& rasporedCrteza() { return tekuceStanje().raspored; }

std::string rasporedCrtezaJson() { return uJson(tekuceStanje().raspored); }

bool polozajImena(const StanjePogleda& p, PolozajUProzoru tacka, int& x, int& y) {
    return polozajImena(p, tacka, x, y, razmeraSlova());
}
