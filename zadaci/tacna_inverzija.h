#pragma once

// The explorers' own inversion of a line and of a circle, for any position their handles can
// reach. Computed in double precision from the handles' single-precision coordinates and never
// rounded, so that the image can be drawn where it truly is; each special case is decided by
// one distance against one stated tolerance, TOLERANCIJA * R. The case programs keep the
// constructions of inverzija_prave.h and inverzija_kruga.h.

#include "primitivi.h"

constexpr double TOLERANCIJA = 1e-5;

// A circle, and a line through a point with a unit direction.
struct TacanKrug {
    double x, y, r;
};
struct TacnaPrava {
    double x, y, ux, uy;
};

enum class VrstaSlike { NEMA, PRAVA, KRUG };

struct SlikaKrive {
    VrstaSlike vrsta = VrstaSlike::NEMA;
    TacanKrug krug{};
    TacnaPrava prava{};
};

// The line through p and q; false when they lie within TOLERANCIJA * r of each other.
bool pravaKroz(Tacka p, Tacka q, double r, TacnaPrava& prava);

// Distance of the centre of inversion (the origin) from the line, and from the circle.
double rastojanjeOdCentra(const TacnaPrava& prava);
double rastojanjeOdCentra(const TacanKrug& krug);

// A line within TOLERANCIJA * r of the centre passes through it and is its own image; any other
// maps to the circle through the centre whose diameter runs to the image of the foot of the
// perpendicular from the centre.
SlikaKrive slikaPrave(const TacnaPrava& prava, double r);

// A circle within TOLERANCIJA * r of the centre passes through it and maps to the line through
// the image of its point farthest from the centre, perpendicular to the line of centres; any
// other maps to the circle with centre k M and radius |k| rho, k = r^2 / (|M|^2 - rho^2).
// A radius within the tolerance of 0 is no circle: no image.
SlikaKrive slikaKruga(const TacanKrug& krug, double r);
