/*
 * Draws Pappus's arbelos, its chain of circles and their images in red, all rebuilt by
 * papusovLanac from the x of the single handle C. The caption then checks the theorem numerically,
 * while pomeranjePapusa keeps C on AB and away from both ends.
 */
#include "primene.h"

#include "scena.h"

#include <algorithm>
#include <string>

namespace {

std::string tacka(const Tacka& t) { return tackaZaIspis(t.x, t.y); }

// --- Pappus. C, held to AB.

void gradnjaPapusa(const Istrazivac& program, const KrugInverzije&, Crtez& c) {
    const std::vector<Tacka>& r = program.rucke;
    const Arbelos a = papusovLanac(r[0].x, R);
    c.krugovi.push_back({a.u, BOJA_PREDMETA, "U"});
    c.krugovi.push_back({a.v, BOJA_PREDMETA, "V"});
    c.krugovi.push_back({a.w, BOJA_PREDMETA, "W"});
    for (const TacanKrug& k : a.lanac) c.krugovi.push_back({k, BOJA_PREDMETA});
    // The images of U and V are vertical lines, given by a point on the x axis and the direction
    // (0, 1).
    c.prave.push_back({{a.slikaU, 0, 0, 1}, CRVENA});
    c.prave.push_back({{a.slikaV, 0, 0, 1}, CRVENA});
    for (const TacanKrug& k : a.slike) c.krugovi.push_back({k, CRVENA});
    c.tacke.push_back({Tacka(DUZINA_ARBELOSA, 0), CRNA, "B"});
    c.opis = oblikuj(prevedi("C%s: visina centra n-tog kruga lanca kroz njegov precnik ="),
                     {tacka(r[0])});
    // Height over diameter: a centre at height 6 with radius 1.5 gives 6 / 3 = 2.
    for (std::size_t n = 0; n < a.lanac.size(); ++n)
        c.opis += (n == 0 ? " " : ", ") + brojZaIspis(a.lanac[n].y / (2 * a.lanac[n].r));
}

void pomeranjePapusa(Istrazivac& program, int, Tacka t) {
    std::vector<Tacka>& r = program.rucke;
    r[0] = Tacka(
        jednostruko(std::clamp(double(t.x), NAJBLIZE_KRAJU, DUZINA_ARBELOSA - NAJBLIZE_KRAJU)), 0);
}

}  // namespace

Istrazivac primenaPapusa() {
    Istrazivac i{{Tacka(6, 0)}, {"C"}, gradnjaPapusa};
    i.pomeranje = pomeranjePapusa;
    i.imeCentra = "A";  // the arbelos's own name for O, as the statement says
    i.opsezi = {prevedi("lezi na duzi AB, y = 0, x od 0.5 do 9.5")};
    return i;
}
