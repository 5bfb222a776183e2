#pragma once

// The Apollonian gasket (apolonijeva_mreza.h): the circles about the handles A, B and C, each
// touching the other two, in purple; the two circles that touch all three, and in every gap the
// circle that fills it, in green, as far down as the view's pixels tell them apart (a view that
// narrows into a gap fills it further). A circle large enough is named by its curvature, in
// units of the circle about the rest (where there is one): from the start (and key c) they are
// -1, 2, 2, 3, 15, and every one an integer.

#include "istrazivac.h"

Istrazivac istrazivacApolonijeveMreze();
