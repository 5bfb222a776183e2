/*
 * The three builders turn handles and the circle of inversion into a Crtez: the image in CRVENA,
 * the line or circle it comes from in BOJA_PREDMETA, and a text with the numbers. Each passes its
 * handles to slikaTacke, slikaPrave or slikaKruga and branches on the result, returning early with
 * only a text where there is nothing to draw. The public functions at the end tie a builder to its
 * handles, and the builder reads them from program.rucke in that same order.
 */
#include "istrazivaci.h"

#include "jezik.h"
#include "scena.h"

#include <cmath>

namespace {

std::string tacka(const Tacka& t) { return tackaZaIspis(t.x, t.y); }

std::string slikaKrugaZaIspis(const TacanKrug& k) {
    return oblikuj(prevedi("krug sa centrom %s i poluprecnikom %s"),
                   {tackaZaIspis(k.x, k.y), brojZaIspis(k.r)});
}

// The image of a point, rounded once; false for the centre (within the tolerance) and for an
// image beyond what single precision holds.
bool slika(const Tacka& a, const KrugInverzije& k, Tacka& s) {
    double x, y;
    if (!slikaTacke(a.x, a.y, k, x, y)) return false;
    // Narrowing can push a finite double out of single precision's range, so konacna has to test
    // the rounded point and not x and y.
    s = Tacka(jednostruko(x), jednostruko(y));
    return konacna(s);
}

void gradnjaTacke(const Istrazivac& program, const KrugInverzije& k, Crtez& c) {
    const std::vector<Tacka>& r = program.rucke;
    const Tacka& a = r[0];
    // A is O within the tolerance that also decides whether a line or a circle passes through O.
    if (std::hypot(double(a.x) - k.x, double(a.y) - k.y) <= TOLERANCIJA * k.r) {
        c.opis = oblikuj(prevedi("A%s je centar kruga, nema slike"), {tacka(a)});
        return;
    }
    Tacka s;
    // A is already known not to be O here, so a failure means that the image lies too far out, and
    // the text says so.
    if (!slika(a, k, s)) {
        c.opis = oblikuj(prevedi("A%s -> A' je predaleko da bi se nacrtala"), {tacka(a)});
        return;
    }
    c.tacke.push_back({s, CRVENA, "A'"});
    c.opis = "A" + tacka(a) + " -> A'" + tacka(s);
}

void gradnjaPrave(const Istrazivac& program, const KrugInverzije& k, Crtez& c) {
    const std::vector<Tacka>& r = program.rucke;
    const std::string pq = oblikuj(prevedi("P%s i Q%s"), {tacka(r[0]), tacka(r[1])});
    TacnaPrava prava;
    if (!pravaKroz(r[0], r[1], k, prava)) {
        c.opis = oblikuj(prevedi("%s se poklapaju, nema prave"), {pq});
        return;
    }
    c.prave.push_back({prava, BOJA_PREDMETA});
    const SlikaKrive s = slikaPrave(prava, k);
    // A line through the centre is its own image and is drawn a second time in red; another line
    // becomes a circle.
    if (s.vrsta == VrstaSlike::PRAVA) {
        c.prave.push_back({s.prava, CRVENA});
        c.opis = oblikuj(prevedi("prava kroz %s prolazi kroz centar -> ista ta prava"), {pq});
    } else {
        c.krugovi.push_back({s.krug, CRVENA});
        c.opis = oblikuj(prevedi("prava kroz %s -> %s"), {pq, slikaKrugaZaIspis(s.krug)});
    }
}

void gradnjaKruga(const Istrazivac& program, const KrugInverzije& k, Crtez& c) {
    const std::vector<Tacka>& r = program.rucke;
    const Tacka& m = r[0];
    const Tacka& t = r[1];
    // Widening before the subtraction keeps the difference from being rounded to single precision.
    // C(0, 0) and T(3, 4) give rho = 5.
    const double rho = std::hypot(static_cast<double>(t.x) - m.x, static_cast<double>(t.y) - m.y);
    const TacanKrug krug{m.x, m.y, rho};
    const SlikaKrive s = slikaKruga(krug, k);
    const std::string opis = oblikuj(prevedi("krug sa centrom C%s kroz T%s"), {tacka(m), tacka(t)});
    if (s.vrsta == VrstaSlike::NEMA) {
        c.opis = oblikuj(prevedi("T%s je na C%s, nema kruga"), {tacka(t), tacka(m)});
        return;
    }
    c.krugovi.push_back({krug, BOJA_PREDMETA});
    const std::string poluprecnik = brojZaIspis(rho);
    if (s.vrsta == VrstaSlike::PRAVA) {
        c.prave.push_back({s.prava, CRVENA});
        // The second pair is the image line's direction, the vector from O to C turned by a right
        // angle: with O(0, 0) and C(3, 4) it is (-4, 3), and 3 * -4 + 4 * 3 = 0.
        c.opis = oblikuj(prevedi("%s, poluprecnik %s prolazi kroz centar -> prava kroz %s sa "
                                 "pravcem %s"),
                         {opis, poluprecnik, tackaZaIspis(s.prava.x, s.prava.y),
                          tackaZaIspis(k.y - static_cast<double>(m.y), m.x - k.x)});
        return;
    }
    c.krugovi.push_back({s.krug, CRVENA});
    c.opis = oblikuj(prevedi("%s, poluprecnik %s -> %s"),
                     {opis, poluprecnik, slikaKrugaZaIspis(s.krug)});
    // The image of the centre, a point of its own: not the centre of the image.
    Tacka slikaCentra;
    // With C at O, or C' too far out, only this point and its text are left out; the image circle
    // stays.
    if (slika(m, k, slikaCentra)) {
        c.tacke.push_back({slikaCentra, CRVENA, "C'"});
        c.opis += "; C'" + tacka(slikaCentra);
    }
}

}  // namespace

Istrazivac istrazivacTacke(Tacka a) { return saKrugomURuci({{a}, {"A"}, gradnjaTacke}); }
Istrazivac istrazivacPrave(Tacka p, Tacka q) {
    return saKrugomURuci({{p, q}, {"P", "Q"}, gradnjaPrave});
}
Istrazivac istrazivacKruga(Tacka c, Tacka t) {
    return saKrugomURuci({{c, t}, {"C", "T"}, gradnjaKruga});
}
