#pragma once

// Feuerbach's theorem and its proof by inversion. A triangle's incircle, its three excircles and
// its nine-point circle (through the sides' midpoints, half the circumcircle's radius); the
// nine-point circle touches the incircle from outside it... inside, and each excircle from
// outside. The proof for the side BC: M its midpoint, D and E the points where the incircle and
// the excircle opposite A touch it, |MD| = |ME| = |b - c| / 2; the circle about M through D and
// E is orthogonal to both circles, so inverted in it each is its own image; the nine-point circle
// passes through M, so its image is a line, which touches both (the second common internal
// tangent, BC reflected in the bisector of A); hence the nine-point circle touches both.

#include "primitivi.h"
#include "tacna_inverzija.h"

struct KrugoviTrougla {
    TacanKrug upisani;
    TacanKrug spolja[3];  // opposite A, B and C
    TacanKrug devetTacaka;
};

// False for three points on a line (twice the area within TOLERANCIJA of the squared longest
// side).
bool krugoviTrougla(TacnaTacka a, TacnaTacka b, TacnaTacka c, KrugoviTrougla& k);

struct DokazFojerbaha {
    TacnaTacka m, d, e;       // BC's midpoint, the incircle's and the excircle's points on it
    KrugInverzije inverzija;  // about M through D and E
    bool imaSliku = false;    // false where b = c (D = E = M: no circle to invert in)
    TacnaPrava slika{};       // the nine-point circle's image
};

// The proof for the side BC (the excircle opposite A).
DokazFojerbaha dokazFojerbaha(TacnaTacka a, TacnaTacka b, TacnaTacka c);

// Where the nine-point circle touches k: on the line of their centres, at its own radius from its
// centre, towards k's. False where the centres are one (an equilateral triangle's incircle is its
// nine-point circle).
bool tackaDodira(const TacanKrug& devet, const TacanKrug& k, TacnaTacka& t);
