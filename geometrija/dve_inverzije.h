#pragma once

// Two inversions, one after the other: in the circle k1, then in k2. What they make together is
// named by how the circles lie: concentric, a dilation about the common centre by (r2/r1)^2 (the
// identity where the circles are the same); crossing, an elliptic map turning the plane about
// the two crossings by twice the angle between the circles; touching, a parabolic map with the
// point of contact its only fixed point; apart (side by side or one in the other), a hyperbolic
// map drawing the plane from one limit point towards the other. Each named map is given by its
// own parameters, found from the circles alone, so that it can be held against the composition.

#include "primitivi.h"
#include "tacna_inverzija.h"

enum class VrstaSlaganja {
    ISTO,
    HOMOTETIJA,
    ELIPTICKO,
    PARABOLICKO,
    HIPERBOLICKO,
    TRANSLACIJA,  // two parallel lines
    ROTACIJA,     // two lines that cross
};

struct Slaganje {
    VrstaSlaganja vrsta = VrstaSlaganja::ISTO;
    // HOMOTETIJA: a the centre. ELIPTICKO: the crossings. PARABOLICKO: a the point of contact.
    // HIPERBOLICKO: the limit points (each the inverse of the other in both circles).
    TacnaTacka a{0, 0}, b{0, 0};
    // HOMOTETIJA: the factor. HIPERBOLICKO: (w - a) / (w - b) = k (z - a) / (z - b).
    double k = 1;
    // ELIPTICKO: (w - a) / (w - b) = e^(i ugao) (z - a) / (z - b), counterclockwise in radians.
    double ugao = 0;
    // PARABOLICKO: 1 / (w - a) = 1 / (z - a) + pomak, as complex numbers. TRANSLACIJA:
    // w = z + pomak. ROTACIJA: w - a = e^(i ugao) (z - a), a the crossing.
    TacnaTacka pomak{0, 0};
};

// How the circles lie decides: centres, radii and the circles' distances within TOLERANCIJA of
// the larger radius are taken as equal (concentric, the same circle, touching).
Slaganje slaganjeInverzija(const KrugInverzije& k1, const KrugInverzije& k2);

// The inverse of z in k1, then in k2: false where one of them has none (z at O1, its image at O2).
bool dveInverzije(const KrugInverzije& k1, const KrugInverzije& k2, TacnaTacka z, TacnaTacka& w);

// The named map applied to z by its own formula: false at a pole (the point sent to infinity).
bool preslikajSlaganjem(const Slaganje& s, TacnaTacka z, TacnaTacka& w);

// Lines are circles through infinity, and the inversion in a line the reflection in it. Two
// reflections, in p1 and then in p2 (each a point and a unit direction): parallel lines a
// translation by twice their distance, from p1 towards p2; lines that cross a turn about the
// crossing by twice the angle from p1 to p2; the same line the identity. Directions within
// TOLERANCIJA of each other are parallel, and a line within TOLERANCIJA of the other the same.
Slaganje slaganjeOdraza(const TacnaPrava& p1, const TacnaPrava& p2);

// The mirror image of z in p1, then in p2.
TacnaTacka dvaOdraza(const TacnaPrava& p1, const TacnaPrava& p2, TacnaTacka z);
