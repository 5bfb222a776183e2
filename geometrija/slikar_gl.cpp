#include "slikar_gl.h"

#include "crtanje.h"

// glWindowPos2i is GL 1.4's, declared with the extensions.
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace {

void boja(const Element& e) {
    if (e.nijansa) glColor3f(e.rgb[0], e.rgb[1], e.rgb[2]);
    postaviBoju(e.boja);
}

// A polyline as wide as sirina pixels of the view (piksel long each): a line strip where that is
// one pixel, or where the view has none; else a strip of triangles along it, its corners mitred,
// since the page's WebGL draws no line wider than a pixel and the two must draw alike.
template <typename T>
void crta(const std::vector<T>& l, double sirina, double piksel) {
    if (!(sirina > 1) || !(piksel > 0)) {
        glBegin(GL_LINE_STRIP);
        for (const T& t : l) glVertex3f(jednostruko(t.x), jednostruko(t.y), 0);
        glEnd();
        return;
    }
    // From the vertices as they are drawn, rounded once: the band is then the same in every
    // build, whatever the last bits of the double vertices' sines were.
    std::vector<TacnaTacka> v;
    for (const T& t : l) {
        const TacnaTacka z{jednostruko(t.x), jednostruko(t.y)};
        if (v.empty() || v.back().x != z.x || v.back().y != z.y) v.push_back(z);
    }
    if (v.size() < 2) return;
    const std::size_t n = v.size();
    const bool zatvorena = n > 2 && v.front().x == v.back().x && v.front().y == v.back().y;
    const auto smer = [&](std::size_t i) {  // of the segment from vertex i to i + 1
        const double dx = v[i + 1].x - v[i].x, dy = v[i + 1].y - v[i].y;
        const double d = std::sqrt(dx * dx + dy * dy);
        return TacnaTacka{dx / d, dy / d};
    };
    const double pola = sirina / 2 * piksel;
    glBegin(GL_TRIANGLE_STRIP);
    for (std::size_t i = 0; i < n; ++i) {
        const bool prvo = i == 0, poslednje = i + 1 == n;
        const TacnaTacka posle = smer(poslednje ? (zatvorena ? 0 : n - 2) : i);
        const TacnaTacka pre = smer(prvo ? (zatvorena ? n - 2 : 0) : i - 1);
        // The normal halfway between the two segments', as long as keeps the width (within
        // twice the half width at a sharp corner).
        double nx = -(pre.y + posle.y), ny = pre.x + posle.x;
        const double d = std::sqrt(nx * nx + ny * ny);
        if (d > 0) {
            nx /= d;
            ny /= d;
        } else {
            nx = -posle.y;
            ny = posle.x;
        }
        const double k = pola / std::max(0.5, nx * -posle.y + ny * posle.x);
        glVertex3f(jednostruko(v[i].x + k * nx), jednostruko(v[i].y + k * ny), 0);
        glVertex3f(jednostruko(v[i].x - k * nx), jednostruko(v[i].y - k * ny), 0);
    }
    glEnd();
}

// Polylines in the colour code.
template <typename T>
void crtajLomljene(const std::vector<std::vector<T>>& luci, Boja boja, double sirina,
                   double piksel) {
    postaviBoju(boja);
    for (const std::vector<T>& l : luci) crta(l, sirina, piksel);
}

void crtajOdsecakPrave(const Element& e, const Slika& s) {
    Tacka a, b;
    if (!odsecakPrave(e.prava.x, e.prava.y, e.prava.ux, e.prava.uy, s.oblast, a, b)) return;
    postaviBoju(e.boja);
    if (e.debljina > 1 && s.piksel > 0) {
        crta(std::vector<Tacka>{a, b}, e.debljina, s.piksel);
        return;
    }
    glBegin(GL_LINES);
    glVertex3f(a.x, a.y, 0);
    glVertex3f(b.x, b.y, 0);
    glEnd();
}

void crtajDuz(const Element& e, const Slika& s) {
    if (e.krajevi) glPointSize(4);
    postaviBoju(e.boja);
    const Tacka a(jednostruko(e.duz[0]), jednostruko(e.duz[1]));
    const Tacka b(jednostruko(e.duz[2]), jednostruko(e.duz[3]));
    if (e.debljina > 1 && s.piksel > 0) {
        crta(std::vector<Tacka>{a, b}, e.debljina, s.piksel);
    } else {
        glBegin(GL_LINES);
        glVertex3f(a.x, a.y, 0);
        glVertex3f(b.x, b.y, 0);
        glEnd();
    }
    if (e.krajevi) {
        glBegin(GL_POINTS);
        glVertex3f(a.x, a.y, 0);
        glVertex3f(b.x, b.y, 0);
        glEnd();
    }
}

// The window's own pixels at its corner, blended: where the raster is transparent the background
// (and what was drawn before) shows.
void crtajRaster(const Element& e) {
    const Raster& r = *e.raster;
    if (r.sirina <= 0 || r.visina <= 0) return;
    glWindowPos2i(e.x, e.y);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDrawPixels(r.sirina, r.visina, GL_RGBA, GL_UNSIGNED_BYTE, r.pikseli.data());
    glDisable(GL_BLEND);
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
                crtajLomljene(luciKruga(e.krug.x, e.krug.y, e.krug.r, s.oblast, s.odstupanje),
                              e.boja, e.debljina, s.piksel);
                break;
            case Element::Vrsta::PRAVA:
                crtajOdsecakPrave(e, s);
                break;
            case Element::Vrsta::LOMLJENE:
                crtajLomljene(e.deljene != nullptr ? *e.deljene : e.lomljene, e.boja, e.debljina,
                              s.piksel);
                break;
            case Element::Vrsta::TRAG:
                postaviBoju(e.boja);
                crta(e.temena, e.debljina, s.piksel);
                break;
            case Element::Vrsta::DUZ:
                crtajDuz(e, s);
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
            case Element::Vrsta::RASTER:
                crtajRaster(e);
                break;
        }
    }
}
