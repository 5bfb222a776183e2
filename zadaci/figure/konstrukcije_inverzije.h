#pragma once

// The constructions of inversion with compass and straightedge, step by step (koraci.h), in the
// suite's circle O(0, 0), r = 5, every step computed as the instruments find it:
// - the inverse of a point A (inverzna_tacka.h), four steps;
// - the image of the line through P and Q: the foot F of the perpendicular from O, F' as the
//   point's construction finds it, the circle on the diameter OF', the crossings with the
//   circle of inversion (fixed points); five steps;
// - the image of the circle about C through T: the line OC meets it at U and V, their images,
//   the circle on the diameter U'V', and C', which is not its centre; five steps.

#include "istrazivac.h"

Istrazivac konstrukcijaTacke(Tacka a);
Istrazivac konstrukcijaPrave(Tacka p, Tacka q);
Istrazivac konstrukcijaKruga(Tacka c, Tacka t);
