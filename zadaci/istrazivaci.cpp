/*
 * Supplies the point, line and circle explorers, each a pair of functions: one builds the object
 * and its image into the global scene, the other puts the result into words. The second finds the
 * image by its red colour, so it must run after the first, on the same handles. When no red object
 * is left, the text says that there is no image.
 */
#include "istrazivaci.h"

#include "inverzija_kruga.h"
#include "inverzija_prave.h"
#include "konstrukcije.h"
#include "scena.h"

#include <cmath>

namespace {

std::string tacka(const Tacka& t) { return "(" + dveDecimale(t.x) + ", " + dveDecimale(t.y) + ")"; }

// An exact comparison, which holds because a drag close to the centre sets the handle to O itself.
bool naCentru(const Tacka& t) { return t.x == 0 && t.y == 0; }

// The red image as the scene holds it: a circle or a line, or nothing.
const Krug* crveniKrug() {
    // The pointer leads into the scene's own list, so it must not be kept past the next rebuild.
    for (const Krug& k : krugovi)
        if (k.boja == CRVENA) return &k;
    return nullptr;
}
const Prava* crvenaPrava() {
    for (const Prava& p : prave)
        if (p.boja == CRVENA) return &p;
    return nullptr;
}

std::string slikaKruga(const Krug& k) {
    return "krug sa centrom " + tacka(k.centar) + " i poluprecnikom " + dveDecimale(k.poluprecnik);
}

void gradnjaTacke(const std::vector<Tacka>& r) {
    if (!naCentru(r[0])) dodajTacku(CRVENA, inverzijaTacke(r[0], R));
}

std::string opisTacke(const std::vector<Tacka>& r) {
    for (const Tacka& t : tacke)
        if (t.boja == CRVENA) return "A" + tacka(r[0]) + " -> A'" + tacka(t);
    if (naCentru(r[0])) return "A" + tacka(r[0]) + " je centar kruga, nema slike";
    return "A" + tacka(r[0]) + " -> nema slike";
}

Prava pravaKroz(const Tacka& p, const Tacka& q) {
    return Prava(p, Tacka(jednostruko(static_cast<double>(q.x) - p.x),
                          jednostruko(static_cast<double>(q.y) - p.y)));
}

void gradnjaPrave(const std::vector<Tacka>& r) {
    // Equal points would give the direction (0, 0). Leaving prave empty is also how opisPrave
    // recognises this case.
    if (r[0].x == r[1].x && r[0].y == r[1].y) return;
    inverzijaPrave(pravaKroz(r[0], r[1]));
}

std::string opisPrave(const std::vector<Tacka>& r) {
    const std::string prava = "prava kroz P" + tacka(r[0]) + " i Q" + tacka(r[1]);
    if (prave.empty())
        return "P" + tacka(r[0]) + " i Q" + tacka(r[1]) + " se poklapaju, nema prave";
    // inverzijaPrave adds a red line just when the line is its own image; its perpendicular is
    // black and is not mistaken for one.
    if (crvenaPrava() != nullptr) return prava + " prolazi kroz centar -> ista ta prava";
    if (const Krug* k = crveniKrug()) return prava + " -> " + slikaKruga(*k);
    return prava + " -> nema slike";
}

float poluprecnik(const Tacka& c, const Tacka& t) {
    const double dx = static_cast<double>(t.x) - c.x;
    const double dy = static_cast<double>(t.y) - c.y;
    return jednostruko(std::sqrt(dx * dx + dy * dy));
}

void gradnjaKruga(const std::vector<Tacka>& r) {
    inverzijaKruga(Krug(r[0], poluprecnik(r[0], r[1])));
}

std::string opisKruga(const std::vector<Tacka>& r) {
    const std::string krug = "krug sa centrom C" + tacka(r[0]) + " kroz T" + tacka(r[1]) +
                             ", poluprecnik " + dveDecimale(poluprecnik(r[0], r[1]));
    // With C at (2, 0), T at (0, 0) and R = 5, the far point (4, 0) maps to (6.25, 0), the point
    // printed for the line.
    if (const Prava* p = crvenaPrava()) {
        return krug + " prolazi kroz centar -> prava kroz " + tacka(p->tacka) + " sa pravcem " +
               tacka(p->pravac);
    }
    if (const Krug* k = crveniKrug()) return krug + " -> " + slikaKruga(*k);
    return krug + " -> nema slike";
}

}  // namespace

// The order of the handles here is what r[0] and r[1] mean in the functions above.
Istrazivac istrazivacTacke(Tacka a) { return {{a}, gradnjaTacke, opisTacke}; }
Istrazivac istrazivacPrave(Tacka p, Tacka q) { return {{p, q}, gradnjaPrave, opisPrave}; }
Istrazivac istrazivacKruga(Tacka c, Tacka t) { return {{c, t}, gradnjaKruga, opisKruga}; }
