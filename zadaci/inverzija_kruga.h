#pragma once

#include "primitivi.h"

// krug_van_kruga's construction: the blue circle K, centre (8, 8), radius 3, wholly outside
// the circle of inversion, and its red image K'. A circle (M, rho) not through the centre maps
// to (k * M, |k| * rho) with k = R^2 / (|M|^2 - rho^2); here |M|^2 - rho^2 is written in as 119.
void inverzijaKrugaVanKruga();

// The image of any circle k under inversion in the circle (O, R). Appends k in blue. A circle
// through the centre (|M|^2 - rho^2 within 0.00001 rho^2 of 0) maps to the red line through the
// image of its far point 2M, perpendicular to OM; any other to the red circle (k M, |k| rho).
void inverzijaKruga(Krug k);
