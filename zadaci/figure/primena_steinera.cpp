/*
 * Draws a chain of n circles between two others, in the object's colour, and the inverted images
 * of them all in red. The one handle S counts only by its direction from the centre M: a drag, a
 * step of the animation and a change of n each reduce it to an angle and put it back on the circle
 * of centres, whose radius depends on n. The number n is kept in the program's own state, where
 * the drawing, the keys and the number N all find it.
 */
#include "primene.h"

#include "scena.h"

#include <cmath>
#include <string>

namespace {

constexpr double STEPEN = M_PI / 180;

std::string tacka(const Tacka& t) { return tackaZaIspis(t.x, t.y); }
Tacka uTacku(const TacnaTacka& t) { return Tacka(jednostruko(t.x), jednostruko(t.y)); }

// --- Steiner. S, the first circle's centre, held to the circle of centres; n by + and -.

// What the program keeps beside its handle: how many circles the chain has.
struct Lanac {
    int krugova = 6;
};

int krugova(const Istrazivac& program) { return stanjePrograma<Lanac>(program).krugova; }

// Degrees from M to s, between -180 and 180; the distance is dropped. With M at (7, 0), the point
// (7, 5) gives atan2(5, 0), which is 90.
double ugaoSteinera(const Tacka& s) {
    const TacnaTacka m = centarPrstena();
    return std::atan2(double(s.y) - m.y, double(s.x) - m.x) / STEPEN;
}

// Undoes ugaoSteinera up to single precision. The angle may lie outside -180 to 180, since cosine
// and sine repeat.
Tacka naKruguCentara(int n, double ugao) {
    const TacnaTacka m = centarPrstena();
    const double d = poluprecnikCentaraLanca(n);
    return uTacku({m.x + d * std::cos(ugao * STEPEN), m.y + d * std::sin(ugao * STEPEN)});
}

void gradnjaSteinera(const Istrazivac& program, const KrugInverzije&, Crtez& c) {
    const std::vector<Tacka>& r = program.rucke;
    const int n = krugova(program);
    const SteinerovLanac l = stajnerovLanac(n, ugaoSteinera(r[0]), R);
    c.krugovi.push_back({l.spoljni, BOJA_PREDMETA});
    c.krugovi.push_back({l.unutrasnji, BOJA_PREDMETA});
    for (const TacanKrug& k : l.krugovi) c.krugovi.push_back({k, BOJA_PREDMETA});
    c.krugovi.push_back({l.slikaSpoljnog, CRVENA});
    c.krugovi.push_back({l.slikaUnutrasnjeg, CRVENA});
    for (const TacanKrug& k : l.slike) c.krugovi.push_back({k, CRVENA});
    c.tacke.push_back({uTacku(centarPrstena()), CRNA, "M"});
    // How far the last circle is from touching the first: the chain closes.
    const TacanKrug& a = l.slike.back();
    const TacanKrug& b = l.slike.front();
    // Distance of the centres less the sum of the radii: zero when the circles touch from outside,
    // negative when they overlap.
    const double zazor = std::hypot(a.x - b.x, a.y - b.y) - (a.r + b.r);
    // A gap under 5e-13 in size is rounding noise and is written as 0.
    c.opis = oblikuj(prevedi("%s, prvi u S%s: poslednji dodiruje prvi, razmak %s"),
                     {brojSaImenicom(n, "krug", "kruga", "krugova"), tacka(r[0]),
                      brojZaIspis(std::fabs(zazor) < 5e-13 ? 0 : zazor)});
}

void pomeranjeSteinera(Istrazivac& program, int, Tacka t) {
    program.rucke[0] = naKruguCentara(krugova(program), ugaoSteinera(t));
}

void korakSteinera(Istrazivac& program, double sekundi) {
    std::vector<Tacka>& r = program.rucke;
    // The angle is read back from the handle at each step, so no separate phase is kept;
    // BRZINA_LANCA is added in degrees per second.
    r[0] = naKruguCentara(krugova(program), ugaoSteinera(r[0]) + BRZINA_LANCA * sekundi);
}

// n circles, S kept at its angle on the new circle of centres.
bool postaviKrugoveSteinera(int n, Istrazivac& program) {
    // A refused n leaves both the count and the handle as they were.
    if (n < NAJMANJE_KRUGOVA || n > NAJVISE_KRUGOVA) return false;
    const double u = ugaoSteinera(program.rucke[0]);
    stanjePrograma<Lanac>(program).krugova = n;
    program.rucke[0] = naKruguCentara(n, u);
    return true;
}

bool imaMestaZaJos(const Istrazivac& program) { return krugova(program) < NAJVISE_KRUGOVA; }
bool imaViseOdNajmanje(const Istrazivac& program) { return krugova(program) > NAJMANJE_KRUGOVA; }
// The limits hold even for a key without a condition of its own, such as '=', because
// postaviKrugoveSteinera checks them again.
bool vise(Istrazivac& program) { return postaviKrugoveSteinera(krugova(program) + 1, program); }
bool manje(Istrazivac& program) { return postaviKrugoveSteinera(krugova(program) - 1, program); }

}  // namespace

Istrazivac primenaSteinera() {
    // The program has no state of its own yet, so the count comes from a fresh Lanac; 90 degrees
    // puts S straight above M.
    Istrazivac i{{naKruguCentara(Lanac{}.krugova, 90)}, {"S"}, gradnjaSteinera};
    i.vlastito = Lanac{};
    i.pomeranje = pomeranjeSteinera;
    i.korak = korakSteinera;
    i.tasteri = {{'+', 0, prevedi("Jedan krug više"), vise, nullptr, imaMestaZaJos},
                 {'=', 0, "", vise},
                 {'-', 0, prevedi("Jedan krug manje"), manje, nullptr, imaViseOdNajmanje}};
    i.brojevi = {{"N", krugova, postaviKrugoveSteinera,
                  prevedi("N je broj krugova lanca, ceo broj od 3 do 12")}};
    i.opsezi = {oblikuj(prevedi("lezi na krugu centara lanca oko M(7, 0) poluprecnika %s"),
                        {brojZaIspis(poluprecnikCentaraLanca(Lanac{}.krugova))})};
    return i;
}

int brojKrugovaSteinera() { return krugova(tekuceStanje().program); }
