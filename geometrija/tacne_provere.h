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
