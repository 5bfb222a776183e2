#pragma once

// Curves drawn where they are, at any size: what of a circle, a line, an arc or any curve lies in
// a region of the plane, as polylines whose chords stray from the true curve by at most a given
// distance however large it is, computed in double precision (a circle's vertices rounded to
// single precision once). Nothing here draws: the painters do (slikar_gl.h, slikar_svg.h).

#include "primitivi.h"

#include <vector>

// An axis-parallel rectangle of the plane z = 0.
struct Oblast {
    double minX, minY, maxX, maxY;
};

Oblast unija(const Oblast& a, const Oblast& b);
inline bool isteOblasti(const Oblast& a, const Oblast& b) {
    return a.minX == b.minX && a.minY == b.minY && a.maxX == b.maxX && a.maxY == b.maxY;
}

// The arcs of the circle with centre (cx, cy) and radius |r| that lie in the region, each a
// polyline whose chords stray at most odstupanje from the circle. A circle wholly inside is
// one polyline whose last point is its first.
std::vector<std::vector<Tacka>> luciKruga(double cx, double cy, double r, const Oblast& oblast,
                                          double odstupanje);

// The same arcs as angles: each from od, raspon long, counterclockwise; a circle wholly inside
// is one arc of 2 pi.
struct LukKruga {
    double od, raspon;
};
std::vector<LukKruga> lukoviUOblasti(double cx, double cy, double r, const Oblast& oblast);

// The part of the line through (x, y) with direction (ux, uy) inside the region, from a to b
// along the direction; false when the line misses it or has no direction.
bool odsecakPrave(double x, double y, double ux, double uy, const Oblast& oblast, Tacka& a,
                  Tacka& b);
// The same in double precision, unrounded.
bool odsecakPrave(double x, double y, double ux, double uy, const Oblast& oblast, double& ax,
                  double& ay, double& bx, double& by);

using Lomljene = std::vector<std::vector<TacnaTacka>>;

// The parts of the arc of the circle (cx, cy, |r|) from the angle od, raspon long
// counterclockwise, that lie in the region, each a polyline whose chords stray at most
// odstupanje from the circle.
Lomljene luciLuka(double cx, double cy, double r, double od, double raspon, const Oblast& oblast,
                  double odstupanje);

// The curve for t from od to dokle as polylines inside the region whose chords stray at most
// odstupanje from it: the parameter is halved until each chord's middle lies that near the
// curve's, from steps no longer than korak; a part wholly on one side outside the region, or at
// infinity, breaks the line. Never more than a fixed number of vertices in all.
Lomljene uzorciKrive(const TackaKrive& kriva, double od, double dokle, double korak,
                     const Oblast& oblast, double odstupanje);
