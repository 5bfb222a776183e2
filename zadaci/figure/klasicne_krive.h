#pragma once

// The classic curves and their images in the circle of inversion about O, one at a time, each
// drawn as it truly is in the view and its image as the inverse of its points (not as a formula
// of its own); the numbers name the image with its equation in polar form (t the polar angle).
//   1. a parabola with its focus at O, by its vertex V: the image is a cardioid, its cusp at O;
//   2. a rectangular hyperbola about O, by its vertex V: Bernoulli's lemniscate;
//   3. an ellipse or a hyperbola with a focus at O, by its vertex V and the point D where its
//      directrix crosses the axis (e = |OV| / |VD|): a limacon;
//   4. Archimedes' spiral r = a t, by its point H at t = 2 pi: the hyperbolic spiral r = R^2 / (a
//   t);
//   5. the logarithmic spiral r = R e^(b t), by its point K at t = pi / 2: r = R e^(-b t), its
//      mirror image in the x axis.
// Keys 1 to 5 (KRIVA=1..5) choose the curve.

#include "istrazivac.h"

Istrazivac istrazivacKrivih();

// How far out and how near O the spirals are drawn.
constexpr double NAJVECI_POLUPRECNIK_SPIRALE = 1e6;
constexpr double NAJMANJI_POLUPRECNIK_SPIRALE = 1e-6;
// The eccentricity's range, and the spirals' parameters'.
constexpr double NAJMANJI_EKSCENTRICITET = 0.05, NAJVECI_EKSCENTRICITET = 10;
constexpr double NAJMANJE_A = 0.01, NAJVECE_B = 1;
