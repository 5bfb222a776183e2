#pragma once

// Two proofs by inversion, step by step (koraci.h):
// - Ptolemy's inequality |AC| |BD| <= |AB| |CD| + |AD| |BC| for four points (handles A, B, C, D),
//   by inverting about A in a circle of radius k: the triangle inequality for B', C', D', each
//   length from the distances, gives it; both sides live in the numbers, written with as many
//   digits as it takes to show them apart where they differ, and equality exactly when A, B, C, D
//   lie on a circle (or a line) in that order, whose image is the line through B', C', D'.
// - The problem of Apollonius (apolonijevi_krugovi.h) for three circles by their centres C1, C2,
//   C3 and points T1, T2, T3 of them: the steps show the reduction for one solution, the last
//   all of them, each in its own shade; the numbers say how many there are.

#include "istrazivac.h"

constexpr double POLUPRECNIK_PTOLOMEJA = 5;  // k, the radius of the inversion about A
// Ptolemy's two sides: |AC| |BD| and |AB| |CD| + |AD| |BC|.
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

Istrazivac dokazPtolomeja();
Istrazivac problemApolonija();
