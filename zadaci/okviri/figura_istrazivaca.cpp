/*
 * Turns the program's state into a drawable figure and feeds that figure's extent to the camera's
 * box. sagradiCrtez returns a new figure without storing it in the state. obuhvatiCrtez reads the
 * one in s.crtez, so that must be built and stored first.
 */
#include "figura_istrazivaca.h"

#include "jezik.h"
#include "scena.h"

#include <algorithm>

Crtez sagradiCrtez(const StanjeIstrazivaca& s) {
    const Istrazivac& p = s.program;
    Crtez c;
    // With the circle in hand the last two handles define it: O = (1, 0) and R = (4, 4) give r =
    // hypot(3, 4) = 5.
    const KrugInverzije k = krugInverzije(p, p.rucke);
    if (p.saKrugomInverzije) c.krugovi.push_back({{k.x, k.y, k.r}, PLAVA});
    // In hand, the centre is the handle O.
    if (!p.krugURuci && p.saKrugomInverzije) c.tacke.push_back({O, CRNA, p.imeCentra});
    p.gradnja(p, k, c);
    if (p.krugURuci && (k.x != 0 || k.y != 0 || k.r != R))
        c.opis += oblikuj(prevedi("; krug inverzije O%s, r = %s"),
                          {tackaZaIspis(k.x, k.y), brojZaIspis(k.r)});
    // A degenerate position leaves no point that is not a number.
    c.tacke.erase(std::remove_if(c.tacke.begin(), c.tacke.end(),
                                 [](const TackaCrteza& t) { return !konacna(t.t); }),
                  c.tacke.end());
    postaviRucke(s, c);
    return c;
}

void postaviRucke(const StanjeIstrazivaca& s, Crtez& c) {
    // Emptied first, so a repeated call on the same figure doesn't double the handles.
    c.rucke.clear();
    // Hidden handles are skipped, so an index into c.rucke may differ from the program's; izabrana
    // = -1 marks none.
    for (std::size_t i = 0; i < s.program.rucke.size(); ++i)
        if (ruckaUCrtezu(s.program.rucke[i]))
            c.rucke.push_back(
                {s.program.rucke[i], s.program.imena[i], static_cast<int>(i) == s.izabrana});
}

void obuhvatiCrtez(const StanjeIstrazivaca& s) {
    for (const KrugCrteza& k : s.crtez.krugovi) {
        // Nor what a figure finds (drawn in shades of its own), as large as it may be.
        if (jeSlika(k.boja) || k.boja == BEZ_BOJE) continue;
        obuhvatiKrug(Krug(Tacka(jednostruko(k.k.x), jednostruko(k.k.y)), jednostruko(k.k.r)));
    }
    for (const TackaCrteza& t : s.crtez.tacke)
        if (!jeSlika(t.boja)) obuhvatiTacku(t.t);
    for (const Tacka& r : s.program.rucke)
        if (ruckaUCrtezu(r)) obuhvatiTacku(r);
    for (const TragCrteza& t : s.crtez.potezi)
        for (const Tacka& v : t.temena) obuhvatiTacku(v);
    if (s.crtez.sloj != nullptr)
        for (const TragCrteza& t : s.crtez.sloj->potezi)
            for (const Tacka& v : t.temena) obuhvatiTacku(v);
    // Lines, arcs and curves aren't measured above; only points listed here bring them into view.
    for (const Tacka& t : s.crtez.uPogledu) obuhvatiTacku(t);
}
