#pragma once

// The pencils of circles and their orthogonal pencils (pramenovi.h), by the two points A and B:
// keys 1, 2 and 3 (PRAMEN=1..3) choose the circles through A and B, those touching at A, or
// those with the limit points A and B; i (INVERZIJA=0 or 1) inverts both in the circle about A
// through B, drawn in blue, their images in red: lines through B and circles about B.

#include "istrazivac.h"

Istrazivac istrazivacPramenova();
