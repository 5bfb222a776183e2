#pragma once

// The images of a line and of a circle found with compass and straightedge, every point as the
// instruments find it (tacni_preseci.h, inverzna_tacka.h), not from the formula they prove:
// - a line not through the centre O: the perpendicular from O and its foot F, F' by the point's
//   construction, the circle on the diameter OF', and the line's crossings with the circle of
//   inversion, which lie on both (fixed points);
// - a circle not through O, centre C: the line OC meets it at the ends U and V of a diameter,
//   U' and V' by the point's construction, the circle on the diameter U'V', and C', the image of
//   C, which is not its centre.

#include "inverzna_tacka.h"

struct SlikaPraveKonstrukcijom {
    TacnaPrava okomita;  // from O, perpendicular to the line
    TacnaTacka f;        // its foot
    InverznaTacka slikaF;
    TacanKrug slika;  // on the diameter OF'
    int preseka = 0;  // with the circle of inversion: 0, 1 or 2, along the line's direction
    TacnaTacka preseci[2]{};
};
SlikaPraveKonstrukcijom konstruisiSlikuPrave(const TacnaPrava& p, const KrugInverzije& k);

struct SlikaKrugaKonstrukcijom {
    TacnaPrava oc;  // for C on O, any line through O: the x axis
    TacnaTacka u, v;
    InverznaTacka slikaU, slikaV;
    bool imaSlike;    // U and V both away from O
    TacanKrug slika;  // on the diameter U'V'
    bool imaSlikuCentra;
    TacnaTacka slikaCentra;
};
SlikaKrugaKonstrukcijom konstruisiSlikuKruga(const TacanKrug& krug, const KrugInverzije& k);
