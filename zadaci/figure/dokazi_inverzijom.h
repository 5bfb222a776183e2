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
#include "ptolomej.h"

constexpr double POLUPRECNIK_PTOLOMEJA = 5;  // k, the radius of the inversion about A
Istrazivac dokazPtolomeja();
Istrazivac problemApolonija();
