#pragma once

// The explorers' own inversion of a point, a line and a circle, for any position their handles
// can reach, in any circle of inversion. Computed in double precision from the handles'
// single-precision coordinates and never rounded, so that the image can be drawn where it truly
// is; each special case is decided by one distance against one stated tolerance,
// TOLERANCIJA * r. The case programs keep the constructions of inverzija_prave.h and
// inverzija_kruga.h and the suite's circle, O(0, 0) with radius 5.

#include "primitivi.h"

// How near the centre of inversion, as a fraction of its radius, a point counts as the centre
// and a line or a circle as passing through it.
constexpr double TOLERANCIJA = 1e-5;

// A circle, and a line through a point with a unit direction.
struct TacanKrug {
    double x, y, r;
};
struct TacnaPrava {
    double x, y, ux, uy;
};

// The circle of inversion: its centre and radius.
struct KrugInverzije {
    double x = 0, y = 0, r = 5;
};
// The suite's: centre O(0, 0), radius r.
inline KrugInverzije krugOkoO(double r) { return {0, 0, r}; }

enum class VrstaSlike { NEMA, PRAVA, KRUG };

struct SlikaKrive {
    VrstaSlike vrsta = VrstaSlike::NEMA;
    TacanKrug krug{};
    TacnaPrava prava{};
};

// The image of the point: c + r^2 (A - c) / |A - c|^2, false (and no image) for a point within
// TOLERANCIJA * r of the centre.
bool slikaTacke(double x, double y, const KrugInverzije& k, double& sx, double& sy);

// The line through p and q; false when they lie within TOLERANCIJA * r of each other.
bool pravaKroz(Tacka p, Tacka q, const KrugInverzije& k, TacnaPrava& prava);
bool pravaKroz(const TacnaTacka& p, const TacnaTacka& q, const KrugInverzije& k, TacnaPrava& prava);

// Distance of the centre of inversion from the line, and from the circle.
double rastojanjeOdCentra(const TacnaPrava& prava, const KrugInverzije& k);
double rastojanjeOdCentra(const TacanKrug& krug, const KrugInverzije& k);

// A line within TOLERANCIJA * r of the centre passes through it and is its own image; any other
// maps to the circle through the centre whose diameter runs to the image of the foot of the
// perpendicular from the centre.
SlikaKrive slikaPrave(const TacnaPrava& prava, const KrugInverzije& k);

// A circle within TOLERANCIJA * r of the centre passes through it and maps to the line through
// the image of its point farthest from the centre, perpendicular to the line of centres; any
// other maps to the circle with centre c + k (M - c) and radius |k| rho,
// k = r^2 / (|M - c|^2 - rho^2). A radius within the tolerance of 0 is no circle: no image.
SlikaKrive slikaKruga(const TacanKrug& krug, const KrugInverzije& k);

// The inversion in a line (a circle through infinity): the mirror image of z in it.
TacnaTacka odrazUPravoj(const TacnaPrava& p, TacnaTacka z);
