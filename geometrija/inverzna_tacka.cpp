/*
 * Finds the inverse of a point by intersecting lines and circles, keeping the construction's
 * intermediate points. The distance from the centre picks the case, and both constructions end on
 * the line OA.
 */
#include "inverzna_tacka.h"

#include <cmath>

InverznaTacka konstruisiInverznu(TacnaTacka a, const KrugInverzije& k) {
    InverznaTacka c{PolozajTacke::CENTAR, a};
    const TacnaTacka o{k.x, k.y};
    const double d = rastojanje(o, a), r = std::fabs(k.r);
    const double granica = TOLERANCIJA * r;
    // slika stays (0, 0) here, so polozaj must be checked first.
    if (d <= granica) return c;
    if (std::fabs(d - r) <= granica) {
        c.polozaj = PolozajTacke::NA_KRUGU;
        c.slika = a;
        return c;
    }
    const TacnaPrava oa = pravaKrozTacke(o, a);
    const TacanKrug krug{k.x, k.y, r};
    TacnaTacka x[2];
    // With r = 2, d = 1 the tangent at T meets OA at 4 = r^2 / d from O; with d = 4 the chord
    // meets it at 1.
    if (d < r) {
        c.polozaj = PolozajTacke::UNUTRA;
        presekPraveIKruga(normala(a, oa.ux, oa.uy), krug, x);
        c.t1 = x[0];
        c.t2 = x[1];
        // The tangent at T is perpendicular to OT.
        presekPravih(normala(c.t1, c.t1.x - o.x, c.t1.y - o.y), oa, c.slika);
    } else {
        c.polozaj = PolozajTacke::SPOLJA;
        c.m = {(o.x + a.x) / 2, (o.y + a.y) / 2};
        presekKrugova(krug, {c.m.x, c.m.y, d / 2}, x);
        c.t1 = x[0];
        c.t2 = x[1];
        presekPravih(pravaKrozTacke(c.t1, c.t2), oa, c.slika);
    }
    return c;
}
