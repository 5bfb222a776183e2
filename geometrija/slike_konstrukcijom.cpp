/*
 * Follows the drawing steps of each image in order, keeping every point found on the way in the
 * result, so that the steps can be shown and not only the last circle.
 */
#include "slike_konstrukcijom.h"

SlikaPraveKonstrukcijom konstruisiSlikuPrave(const TacnaPrava& p, const KrugInverzije& k) {
    SlikaPraveKonstrukcijom s{};
    const TacnaTacka o{k.x, k.y};
    s.okomita = normala(o, p.ux, p.uy);
    // Perpendicular lines always cross, so the answer is not checked.
    presekPravih(s.okomita, p, s.f);
    s.slikaF = konstruisiInverznu(s.f, k);
    // With O = (0, 0), radius 2 and the line x = 4: F = (4, 0), F' = (1, 0), the image centred at
    // (0.5, 0) with radius 0.5.
    s.slika = {(o.x + s.slikaF.slika.x) / 2, (o.y + s.slikaF.slika.y) / 2,
               rastojanje(o, s.slikaF.slika) / 2};
    s.preseka = presekPraveIKruga(p, {k.x, k.y, k.r}, s.preseci);
    return s;
}

SlikaKrugaKonstrukcijom konstruisiSlikuKruga(const TacanKrug& krug, const KrugInverzije& k) {
    SlikaKrugaKonstrukcijom s{};
    const TacnaTacka o{k.x, k.y}, m{krug.x, krug.y};
    s.oc = rastojanje(o, m) > 0 ? pravaKrozTacke(o, m) : TacnaPrava{o.x, o.y, 1, 0};
    TacnaTacka x[2];
    // A line through the centre always meets the circle twice.
    presekPraveIKruga(s.oc, krug, x);
    s.u = x[0];
    s.v = x[1];
    s.slikaU = konstruisiInverznu(s.u, k);
    s.slikaV = konstruisiInverznu(s.v, k);
    s.imaSlike =
        s.slikaU.polozaj != PolozajTacke::CENTAR && s.slikaV.polozaj != PolozajTacke::CENTAR;
    // Means something only where imaSlike is set.
    s.slika = {(s.slikaU.slika.x + s.slikaV.slika.x) / 2, (s.slikaU.slika.y + s.slikaV.slika.y) / 2,
               rastojanje(s.slikaU.slika, s.slikaV.slika) / 2};
    s.imaSlikuCentra = slikaTacke(m.x, m.y, k, s.slikaCentra.x, s.slikaCentra.y);
    return s;
}
