#include "slikar_gl.h"

#include "crtanje.h"

#include <GL/gl.h>

namespace {

void boja(const Element& e) {
    if (e.nijansa) glColor3f(e.rgb[0], e.rgb[1], e.rgb[2]);
    postaviBoju(e.boja);
}

// Polylines in the colour code, each vertex rounded once.
void crtajLomljene(const Lomljene& luci, Boja boja) {
    postaviBoju(boja);
    for (const std::vector<TacnaTacka>& l : luci) {
        glBegin(GL_LINE_STRIP);
        for (const TacnaTacka& t : l) glVertex3f(jednostruko(t.x), jednostruko(t.y), 0);
        glEnd();
    }
}

void crtajLukoveKruga(double cx, double cy, double r, Boja boja, const Oblast& oblast,
                      double odstupanje) {
    postaviBoju(boja);
    for (const std::vector<Tacka>& l : luciKruga(cx, cy, r, oblast, odstupanje)) {
        glBegin(GL_LINE_STRIP);
        for (const Tacka& t : l) glVertex3f(t.x, t.y, 0);
        glEnd();
    }
}

void crtajOdsecakPrave(double x, double y, double ux, double uy, Boja boja, const Oblast& oblast) {
    Tacka a, b;
    if (!odsecakPrave(x, y, ux, uy, oblast, a, b)) return;
    postaviBoju(boja);
    glBegin(GL_LINES);
    glVertex3f(a.x, a.y, 0);
    glVertex3f(b.x, b.y, 0);
    glEnd();
}

void trag(const std::vector<Tacka>& temena) {
    glBegin(GL_LINE_STRIP);
    for (const Tacka& v : temena) glVertex3f(v.x, v.y, 0);
    glEnd();
}

}  // namespace

void naslikajGL(const Slika& s) {
    for (const Element& e : s.elementi) {
        // A shade of its own first; the code (BEZ_BOJE then) leaves it.
        if (e.nijansa && e.vrsta != Element::Vrsta::KRUG && e.vrsta != Element::Vrsta::TACKA &&
            e.vrsta != Element::Vrsta::PODLOGA && e.vrsta != Element::Vrsta::BOJA)
            boja(e);
        switch (e.vrsta) {
            case Element::Vrsta::KRUG:
                boja(e);
                crtajLukoveKruga(e.krug.x, e.krug.y, e.krug.r, e.boja, s.oblast, s.odstupanje);
                break;
            case Element::Vrsta::PRAVA:
                crtajOdsecakPrave(e.prava.x, e.prava.y, e.prava.ux, e.prava.uy, e.boja, s.oblast);
                break;
            case Element::Vrsta::LOMLJENE:
                crtajLomljene(e.deljene != nullptr ? *e.deljene : e.lomljene, e.boja);
                break;
            case Element::Vrsta::TRAG:
                postaviBoju(e.boja);
                trag(e.temena);
                break;
            case Element::Vrsta::DUZ:
                if (e.krajevi) glPointSize(4);
                postaviBoju(e.boja);
                glBegin(GL_LINES);
                glVertex3f(jednostruko(e.duz[0]), jednostruko(e.duz[1]), 0);
                glVertex3f(jednostruko(e.duz[2]), jednostruko(e.duz[3]), 0);
                glEnd();
                if (e.krajevi) {
                    glBegin(GL_POINTS);
                    glVertex3f(jednostruko(e.duz[0]), jednostruko(e.duz[1]), 0);
                    glVertex3f(jednostruko(e.duz[2]), jednostruko(e.duz[3]), 0);
                    glEnd();
                }
                break;
            case Element::Vrsta::TACKA:
                if (e.uloga == Element::Uloga::CRTEZ) {
                    // The design's point, 4 pixels.
                    if (e.nijansa) boja(e);
                    Tacka t = e.tacka;
                    t.boja = e.boja;
                    crtajTacku(t);
                    break;
                }
                boja(e);
                glPointSize(static_cast<float>(e.velicina));
                glBegin(GL_POINTS);
                glVertex3f(e.tacka.x, e.tacka.y, 0);
                glEnd();
                break;
            case Element::Vrsta::PODLOGA:
                boja(e);
                crtajPodlogu(e.okvir.x0, e.okvir.y0, e.okvir.x1, e.okvir.y1);
                break;
            case Element::Vrsta::TEKST:
                crtajTekst(e.x, e.y, e.tekst, e.boja, e.pismo);
                break;
            case Element::Vrsta::BOJA:
                boja(e);
                break;
        }
    }
}
