#pragma once

// krug_van_kruga's construction: the blue circle K, centre (8, 8), radius 3, wholly outside
// the circle of inversion, and its red image K'. A circle (M, rho) not through the centre maps
// to (k * M, |k| * rho) with k = R^2 / (|M|^2 - rho^2); here |M|^2 - rho^2 is written in as 119.
void inverzijaKrugaVanKruga();
