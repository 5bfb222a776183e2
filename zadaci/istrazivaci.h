#pragma once

// The three explorers: a point, a line through two handles, a circle given by its centre and
// a point of its rim. Each builds its object and image with the case programs' constructions.

#include "istrazivac.h"

// The point A, its own handle; its image in red, none while A is at O.
Istrazivac istrazivacTacke(Tacka a);
// The line through P and Q, direction Q - P, in blue; its image by inverzijaPrave. With P on
// Q there is no line: only the handles are drawn.
Istrazivac istrazivacPrave(Tacka p, Tacka q);
// The circle about C through T, in blue; its image by inverzijaKruga.
Istrazivac istrazivacKruga(Tacka c, Tacka t);
