#pragma once

// The image of a segment, the piece of a drawn stroke, in the explorers' exact inversion: an arc
// of the circle through the centre that is the image of its line, between the images of its
// ends, on the side away from the centre. Where its line passes within TOLERANCIJA * r of the
// centre that circle is as good as a line through it, and the image is drawn point by point
// instead: each the inverse of a point of the segment, out to infinity where the segment
// reaches the centre.

#include "primitivi.h"
#include "tacna_inverzija.h"

#include <vector>

// The arc of k from the angle od, raspon long, counterclockwise.
struct TacanLuk {
    TacanKrug k;
    double od, raspon;
};
struct SlikaDuzi {
    std::vector<TacanLuk> lukovi;
    bool tackuPoTacku = false;  // drawn as tackeSlikeDuzi for t from 0 to 1
};

// Nothing for a segment shorter than the tolerance (a point).
SlikaDuzi slikaDuzi(Tacka a, Tacka b, const KrugInverzije& k);

// The inverse of the segment's point a + t (b - a); none at the centre.
TackaKrive tackeSlikeDuzi(Tacka a, Tacka b, const KrugInverzije& k);
constexpr double KORAK_DUZI = 1.0 / 64;  // of t, before it is halved
