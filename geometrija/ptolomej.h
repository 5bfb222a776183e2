#pragma once

// Ptolemy's inequality for four points of the plane, |AC| |BD| <= |AB| |CD| + |AD| |BC|, and
// where it is an equality.

#include "tacna_inverzija.h"

// Ptolemy's two sides: |AC| |BD| and |AB| |CD| + |AD| |BC|, in double from the points given.
void straneNejednakosti(const TacnaTacka& a, const TacnaTacka& b, const TacnaTacka& c,
                        const TacnaTacka& d, double& leva, double& desna);
void straneNejednakosti(const Tacka& a, const Tacka& b, const Tacka& c, const Tacka& d,
                        double& leva, double& desna);

// How the four points lie, which decides between equality and the strict inequality. Equality
// holds exactly for points on one circle or one line in the order A, B, C, D, and for two
// neighbours (A and B, B and C, C and D, D and A) in one point. D is on the circle (or the line)
// through A, B and C when it lies within TOLERANCIJA of its radius from it (of the figure's size,
// where that is smaller, and for a line); two points are one within TOLERANCIJA of that size.
// The order: B and D separate A and C, the cross-ratio (A, C; B, D) is negative.
enum class PolozajPtolomeja { OPSTI, NA_KRUGU, NA_PRAVOJ, SUSEDNE_U_TACKI };
PolozajPtolomeja polozajPtolomeja(const Tacka& a, const Tacka& b, const Tacka& c, const Tacka& d);
