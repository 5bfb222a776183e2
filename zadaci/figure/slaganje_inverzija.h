#pragma once

// Two inversions composed: the circles k1 (centre O1 through R1) and k2 (O2 through R2) in hand,
// a letter F placed by its lower left corner, its image F' in k1 (orange) and the image F'' of
// that in k2 (red). The numbers name what the two inversions make together, with its parameters
// (dve_inverzije.h): a dilation, an elliptic turn about the crossings, a parabolic map about the
// point of contact, a hyperbolic one with its limit points, or the identity. Key l (PRAVE=1)
// takes the lines through O1 and R1, O2 and R2 for k1 and k2 (circles through infinity): a
// translation by twice their distance (parallel), a turn about the crossing by twice their angle.

#include "dve_inverzije.h"
#include "istrazivac.h"

Istrazivac istrazivacDveInverzije();

// The letter's corners from its lower left corner f, closed (the first again at the end).
std::vector<Tacka> slovoF(Tacka f);
