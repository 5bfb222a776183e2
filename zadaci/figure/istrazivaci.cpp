/*
 * Draws a point, a line or a circle together with its inverse, and puts both into words. Each
 * builder works through the figure twice: from the single precision handles for what is drawn, and
 * from the positions as typed for the numbers in the words. The drawn figure decides the case (no
 * image, line or circle), and the words follow it, so the text does not name another kind than the
 * picture shows. A builder that finds no object or image leaves only a sentence in c.opis and
 * returns early.
 */
#include "istrazivaci.h"

#include "jezik.h"
#include "scena.h"

#include <cmath>

namespace {

std::string tacka(const Tacka& t) { return tackaZaIspis(t.x, t.y); }
std::string tacka(const TacnaTacka& t) { return tackaZaIspis(t.x, t.y); }

std::string slikaKrugaZaIspis(const TacanKrug& k) {
    return oblikuj(prevedi("krug sa centrom %s i poluprecnikom %s"),
                   {tackaZaIspis(k.x, k.y), brojZaIspis(k.r)});
}

// The image of a point, rounded once; false for the centre (within the tolerance) and for an
// image beyond what single precision holds.
bool slika(const Tacka& a, const KrugInverzije& k, Tacka& s) {
    double x, y;
    if (!slikaTacke(a.x, a.y, k, x, y)) return false;
    // s is overwritten before konacna is asked, so after a false it may hold infinities and must
    // not be drawn.
    s = Tacka(jednostruko(x), jednostruko(y));
    return konacna(s);
}

// The numbers come from the positions as typed, while the handles stay there (tacnaRucka); the
// picture from the handles.
void gradnjaTacke(const Istrazivac& program, const KrugInverzije& k, Crtez& c) {
    const std::vector<Tacka>& r = program.rucke;
    const Tacka& a = r[0];
    const TacnaTacka at = tacnaRucka(program, 0);
    // A is O within the tolerance that also decides whether a line or a circle passes through O.
    if (std::hypot(double(a.x) - k.x, double(a.y) - k.y) <= TOLERANCIJA * k.r) {
        c.opis = oblikuj(prevedi("A%s je centar kruga, nema slike"), {tacka(at)});
        return;
    }
    Tacka s;
    if (!slika(a, k, s)) {
        c.opis = oblikuj(prevedi("A%s -> A' je predaleko da bi se nacrtala"), {tacka(at)});
        return;
    }
    c.tacke.push_back({s, CRVENA, "A'"});
    // st holds the drawn image before the call, since the result of slikaTacke is not looked at
    // here. With the circle about (0, 0) and R = 5, A(10, 0) gives A'(2.5, 0).
    TacnaTacka st{s.x, s.y};
    slikaTacke(at.x, at.y, tacanKrugInverzije(program), st.x, st.y);
    c.opis = "A" + tacka(at) + " -> A'" + tacka(st);
}

void gradnjaPrave(const Istrazivac& program, const KrugInverzije& k, Crtez& c) {
    const std::vector<Tacka>& r = program.rucke;
    const std::string pq = oblikuj(prevedi("P%s i Q%s"),
                                   {tacka(tacnaRucka(program, 0)), tacka(tacnaRucka(program, 1))});
    TacnaPrava prava;
    if (!pravaKroz(r[0], r[1], k, prava)) {
        c.opis = oblikuj(prevedi("%s se poklapaju, nema prave"), {pq});
        return;
    }
    c.prave.push_back({prava, BOJA_PREDMETA});
    // The kind is settled here, from the handles. A line at distance 2 from the centre, with R =
    // 5, has an image circle of diameter 25 / 2 = 12.5 through the centre.
    const SlikaKrive s = slikaPrave(prava, k);
    if (s.vrsta == VrstaSlike::PRAVA) {
        c.prave.push_back({s.prava, CRVENA});
        c.opis = oblikuj(prevedi("prava kroz %s prolazi kroz centar -> ista ta prava"), {pq});
    } else {
        c.krugovi.push_back({s.krug, CRVENA});
        const KrugInverzije kt = tacanKrugInverzije(program);
        TacnaPrava tacna = prava;
        pravaKroz(tacnaRucka(program, 0), tacnaRucka(program, 1), kt, tacna);
        const SlikaKrive st = slikaPrave(tacna, kt);
        // Close to the tolerance the typed positions may give a line where the handles gave a
        // circle; the words then take the drawn circle s.krug.
        c.opis = oblikuj(prevedi("prava kroz %s -> %s"),
                         {pq, slikaKrugaZaIspis(st.vrsta == VrstaSlike::KRUG ? st.krug : s.krug)});
    }
}

void gradnjaKruga(const Istrazivac& program, const KrugInverzije& k, Crtez& c) {
    const std::vector<Tacka>& r = program.rucke;
    const Tacka& m = r[0];
    const Tacka& t = r[1];
    const double rho = std::hypot(static_cast<double>(t.x) - m.x, static_cast<double>(t.y) - m.y);
    const TacanKrug krug{m.x, m.y, rho};
    const SlikaKrive s = slikaKruga(krug, k);
    // The same from the positions as typed, for the numbers.
    const TacnaTacka mt = tacnaRucka(program, 0), tt = tacnaRucka(program, 1);
    const KrugInverzije kt = tacanKrugInverzije(program);
    const TacanKrug krugT{mt.x, mt.y, std::hypot(tt.x - mt.x, tt.y - mt.y)};
    SlikaKrive sT = slikaKruga(krugT, kt);
    // The words need the same kind as the drawing, so on a mismatch the whole drawn image replaces
    // the one from the typed positions.
    if (sT.vrsta != s.vrsta) sT = s;
    const std::string opis =
        oblikuj(prevedi("krug sa centrom C%s kroz T%s"), {tacka(mt), tacka(tt)});
    if (s.vrsta == VrstaSlike::NEMA) {
        c.opis = oblikuj(prevedi("T%s je na C%s, nema kruga"), {tacka(t), tacka(m)});
        return;
    }
    c.krugovi.push_back({krug, BOJA_PREDMETA});
    const std::string poluprecnik = brojZaIspis(krugT.r);
    if (s.vrsta == VrstaSlike::PRAVA) {
        c.prave.push_back({s.prava, CRVENA});
        // The image line is perpendicular to the line from the centre of inversion to C, so its
        // direction is that vector turned a quarter: with the centre at (0, 0), C(3, 0) gives (0,
        // 3).
        c.opis = oblikuj(prevedi("%s, poluprecnik %s prolazi kroz centar -> prava kroz %s sa "
                                 "pravcem %s"),
                         {opis, poluprecnik, tackaZaIspis(sT.prava.x, sT.prava.y),
                          tackaZaIspis(kt.y - mt.y, mt.x - kt.x)});
        return;
    }
    c.krugovi.push_back({s.krug, CRVENA});
    c.opis = oblikuj(prevedi("%s, poluprecnik %s -> %s"),
                     {opis, poluprecnik, slikaKrugaZaIspis(sT.krug)});
    // The image of the centre, a point of its own: not the centre of the image.
    Tacka slikaCentra;
    // Where C has no image that can be drawn, the figure and the words stay complete without C'.
    // With R = 5, C(10, 0) and T(12, 0), C' is at x = 2.5, while the image circle runs from 2.083
    // to 3.125 and has its centre at 2.604.
    if (slika(m, k, slikaCentra)) {
        c.tacke.push_back({slikaCentra, CRVENA, "C'"});
        TacnaTacka ct{slikaCentra.x, slikaCentra.y};
        slikaTacke(mt.x, mt.y, kt, ct.x, ct.y);
        c.opis += "; C'" + tacka(ct);
    }
}

}  // namespace

// The builders find their handles by position, r[0] and r[1], so the order in these lists has to
// match them.
Istrazivac istrazivacTacke(Tacka a) { return saKrugomURuci({{a}, {"A"}, gradnjaTacke}); }
Istrazivac istrazivacPrave(Tacka p, Tacka q) {
    return saKrugomURuci({{p, q}, {"P", "Q"}, gradnjaPrave});
}
Istrazivac istrazivacKruga(Tacka c, Tacka t) {
    return saKrugomURuci({{c, t}, {"C", "T"}, gradnjaKruga});
}
