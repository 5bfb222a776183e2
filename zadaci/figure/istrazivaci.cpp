#include "istrazivaci.h"

#include "scena.h"

#include <cmath>

namespace {

std::string tacka(const Tacka& t) { return tackaZaIspis(t.x, t.y); }

std::string slikaKrugaZaIspis(const TacanKrug& k) {
    return "krug sa centrom " + tackaZaIspis(k.x, k.y) + " i poluprecnikom " + brojZaIspis(k.r);
}

// The image of a point, rounded once; false for the centre (within the tolerance) and for an
// image beyond what single precision holds.
bool slika(const Tacka& a, const KrugInverzije& k, Tacka& s) {
    double x, y;
    if (!slikaTacke(a.x, a.y, k, x, y)) return false;
    s = Tacka(jednostruko(x), jednostruko(y));
    return konacna(s);
}

void gradnjaTacke(const Istrazivac& program, const KrugInverzije& k, Crtez& c) {
    const std::vector<Tacka>& r = program.rucke;
    const Tacka& a = r[0];
    // A is O within the tolerance that also decides whether a line or a circle passes through O.
    if (std::hypot(double(a.x) - k.x, double(a.y) - k.y) <= TOLERANCIJA * k.r) {
        c.opis = "A" + tacka(a) + " je centar kruga, nema slike";
        return;
    }
    Tacka s;
    if (!slika(a, k, s)) {
        c.opis = "A" + tacka(a) + " -> A' je predaleko da bi se nacrtala";
        return;
    }
    c.tacke.push_back({s, CRVENA, "A'"});
    c.opis = "A" + tacka(a) + " -> A'" + tacka(s);
}

void gradnjaPrave(const Istrazivac& program, const KrugInverzije& k, Crtez& c) {
    const std::vector<Tacka>& r = program.rucke;
    const std::string pq = "P" + tacka(r[0]) + " i Q" + tacka(r[1]);
    TacnaPrava prava;
    if (!pravaKroz(r[0], r[1], k, prava)) {
        c.opis = pq + " se poklapaju, nema prave";
        return;
    }
    c.prave.push_back({prava, BOJA_PREDMETA});
    const SlikaKrive s = slikaPrave(prava, k);
    if (s.vrsta == VrstaSlike::PRAVA) {
        c.prave.push_back({s.prava, CRVENA});
        c.opis = "prava kroz " + pq + " prolazi kroz centar -> ista ta prava";
    } else {
        c.krugovi.push_back({s.krug, CRVENA});
        c.opis = "prava kroz " + pq + " -> " + slikaKrugaZaIspis(s.krug);
    }
}

void gradnjaKruga(const Istrazivac& program, const KrugInverzije& k, Crtez& c) {
    const std::vector<Tacka>& r = program.rucke;
    const Tacka& m = r[0];
    const Tacka& t = r[1];
    const double rho = std::hypot(static_cast<double>(t.x) - m.x, static_cast<double>(t.y) - m.y);
    const TacanKrug krug{m.x, m.y, rho};
    const SlikaKrive s = slikaKruga(krug, k);
    const std::string opis = "krug sa centrom C" + tacka(m) + " kroz T" + tacka(t);
    if (s.vrsta == VrstaSlike::NEMA) {
        c.opis = "T" + tacka(t) + " je na C" + tacka(m) + ", nema kruga";
        return;
    }
    c.krugovi.push_back({krug, BOJA_PREDMETA});
    const std::string poluprecnik = ", poluprecnik " + brojZaIspis(rho);
    if (s.vrsta == VrstaSlike::PRAVA) {
        c.prave.push_back({s.prava, CRVENA});
        c.opis = opis + poluprecnik + " prolazi kroz centar -> prava kroz " +
                 tackaZaIspis(s.prava.x, s.prava.y) + " sa pravcem " +
                 tackaZaIspis(k.y - static_cast<double>(m.y), m.x - k.x);
        return;
    }
    c.krugovi.push_back({s.krug, CRVENA});
    c.opis = opis + poluprecnik + " -> " + slikaKrugaZaIspis(s.krug);
    // The image of the centre, a point of its own: not the centre of the image.
    Tacka slikaCentra;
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
