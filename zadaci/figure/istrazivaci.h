#pragma once

// The three explorers: a point, a line through two handles, a circle given by its centre and
// a point of its rim, each with the circle of inversion in hand besides (saKrugomURuci). Each
// builds its object and image with the exact inversion of tacna_inverzija.h, so that the image
// is right at every position a handle can reach.

#include "istrazivac.h"

// The point A, its own handle, and its image A' in red; none while A is at O.
Istrazivac istrazivacTacke(Tacka a);
// The line through P and Q; with P within the tolerance of Q there is no line.
Istrazivac istrazivacPrave(Tacka p, Tacka q);
// The circle about C through T, with C', the image of C, which is not the image's centre.
Istrazivac istrazivacKruga(Tacka c, Tacka t);
