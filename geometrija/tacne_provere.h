#pragma once

// Whether handles lie exactly so, not only within TOLERANCIJA: each handle's coordinate is a
// float, a whole number times a power of two, so a polynomial of them is decided exactly in
// whole numbers of any size. The words that a tolerance chooses ("on a circle", "touching",
// "equilateral") are exact only where these say so.

#include "primitivi.h"

// A, B, C and D on one circle, or all four on one line.
bool tacnoNaKrugu(const Tacka& a, const Tacka& b, const Tacka& c, const Tacka& d);
// A, B, C and D on one line.
bool tacnoNaPravoj(const Tacka& a, const Tacka& b, const Tacka& c, const Tacka& d);
// The two points one.
inline bool tacnoIste(const Tacka& a, const Tacka& b) { return a.x == b.x && a.y == b.y; }
// |AB| = |CD|.
bool tacnoJednakeDuzi(const Tacka& a, const Tacka& b, const Tacka& c, const Tacka& d);
// The circle about O1 through R1 and the one about O2 through R2 touch (from outside or inside,
// their centres apart), or are the same circle.
bool tacnoSeDodiruju(const Tacka& o1, const Tacka& r1, const Tacka& o2, const Tacka& r2);
// The line through P1 and Q1 and the one through P2 and Q2 parallel (or one line).
bool tacnoParalelne(const Tacka& p1, const Tacka& q1, const Tacka& p2, const Tacka& q2);

// The same for the numbers of a figure, each a double: (x, y) on the circle about (cx, cy) of
// radius r.
bool tacnoNaKruznici(double x, double y, double cx, double cy, double r);
// The circle about (cx, cy) of radius cr and the one about (kx, ky) of radius kr: the first
// through the second's centre, the two at right angles, or touching (or one circle).
enum class OdnosKrugova { KROZ_CENTAR, ORTOGONALNI, DODIRUJU };
bool tacnoKrugoviTako(double cx, double cy, double cr, double kx, double ky, double kr,
                      OdnosKrugova odnos);
// The line through (px, py) along (ux, uy), of any length, exactly r from (kx, ky) (0: through
// it).
bool tacnoPravaOdCentra(double px, double py, double ux, double uy, double kx, double ky, double r);
