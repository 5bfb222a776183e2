/*
 * Shows a square grid and its image under inversion, steered by two handles: M places the grid and
 * D sets the spacing. The spacing is not stored but read back as D's x less M's, so pomeranjeMreze
 * must keep D level with M and to its right for gradnjaMreze to get a usable value.
 */
#include "primene.h"

#include <algorithm>
#include <string>

namespace {

std::string tacka(const Tacka& t) { return tackaZaIspis(t.x, t.y); }

void dodajSliku(const SlikaKrive& s, Crtez& c) {
    if (s.vrsta == VrstaSlike::KRUG) c.krugovi.push_back({s.krug, CRVENA});
    if (s.vrsta == VrstaSlike::PRAVA) c.prave.push_back({s.prava, CRVENA});
}

// --- The grid. M and D, D on the horizontal through M, as far right as the spacing.

double razmakMreze(const std::vector<Tacka>& r) { return double(r[1].x) - r[0].x; }

void gradnjaMreze(const Istrazivac& program, const KrugInverzije& k, Crtez& c) {
    const std::vector<Tacka>& r = program.rucke;
    const double s = razmakMreze(r);
    int krugova = 0, pravih = 0;
    for (const LinijaMreze& l : mreza(r[0], s, k)) {
        c.prave.push_back({l.prava, BOJA_PREDMETA});
        dodajSliku(l.slika, c);
        (l.slika.vrsta == VrstaSlike::KRUG ? krugova : pravih) += 1;
    }
    // The start view shows the whole grid.
    for (const int n : {-POLA_MREZE, POLA_MREZE})
        c.uPogledu.emplace_back(jednostruko(r[0].x + n * s), jednostruko(r[0].y + n * s));
    c.opis =
        oblikuj(prevedi("mreza kroz M%s, razmak %s: %s kroz O"),
                {tacka(r[0]), brojZaIspis(s), brojSaImenicom(krugova, "krug", "kruga", "krugova")});
    // Only lines through O stay lines: with M on O, the two grid lines through M are counted here.
    if (pravih > 0)
        c.opis += oblikuj(prevedi(" i %s kroz O (svaka je sama svoja slika)"),
                          {brojSaImenicom(pravih, "prava", "prave", "pravih")});
    c.opis += prevedi("; slike se seku pod pravim uglom");
}

void pomeranjeMreze(Istrazivac& program, int i, Tacka t) {
    std::vector<Tacka>& r = program.rucke;
    if (i == 0) {
        // The spacing is taken before M is overwritten, so D travels along: with spacing 1, moving
        // M to (2, 5) puts D at (3, 5).
        const double s = razmakMreze(r);
        r[0] = t;
        r[1] = Tacka(jednostruko(t.x + s), t.y);
        return;
    }
    // Only the x of the drag counts, and a drag to the left of M gives the smallest spacing.
    const double s = std::clamp(double(t.x) - r[0].x, NAJMANJI_RAZMAK, NAJVECI_RAZMAK);
    r[1] = Tacka(jednostruko(r[0].x + s), r[0].y);
}

}  // namespace

Istrazivac primenaMreze() {
    Istrazivac i{{Tacka(0, 0), Tacka(1, 0)}, {"M", "D"}, gradnjaMreze};
    i.pomeranje = pomeranjeMreze;
    i.opsezi = {"", prevedi("lezi na pravoj kroz M paralelnoj osi x, od 0.2 do 3 desno od M")};
    return saKrugomURuci(i);
}
