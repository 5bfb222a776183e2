#pragma once

// The problem of Apollonius by inversion: every circle tangent to three given circles. The
// three radii are shrunk by the smallest, r3, each by + or - r3 as the solution touches it from
// outside or inside, so that the third circle becomes a point P and the solution, grown by r3,
// passes through P; inverted about P, the two others become circles and the solution a line
// tangent to both: a common tangent. Each common tangent, inverted back and shrunk by r3 again,
// is a solution where it touches all three; the same for every choice of signs. Up to eight,
// each checked against the three circles.

#include "tacna_inverzija.h"

#include <vector>

// One reduction, for its steps to be drawn: the shrunk circles (a radius 0 is the point P), the
// circle of inversion about P, the two images, the tangent line, and the solution it gives.
struct RedukcijaApolonija {
    TacanKrug smanjeni[2];
    KrugInverzije okoP;
    SlikaKrive slike[2];
    TacnaPrava tangenta;
    TacanKrug krozP;  // the tangent's image, through P
    TacanKrug resenje;
};

// The circles tangent to all three (radii taken as their absolute values), without repeats; the
// first reduction that found one, where there is any.
std::vector<TacanKrug> resenjaApolonija(const TacanKrug krugovi[3],
                                        RedukcijaApolonija* prva = nullptr);

// How far a circle is from touching another, relative to their sizes: 0 for tangent ones.
double odstupanjeOdDodira(const TacanKrug& a, const TacanKrug& b);
