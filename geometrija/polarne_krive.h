#pragma once

// The classic curves in polar form about O (t the polar angle), each as its points at t, and the
// image of any curve given so: the inverse of each of its points.

#include "tacna_inverzija.h"

// A conic with a focus at O, its axis at the angle fi: r = l / (1 + e cos(t - fi)); e = 1 a
// parabola.
TackaKrive konikaOkoZize(double l, double e, double fi);
// A rectangular hyperbola about O, its vertex at distance a on the angle fi:
// r^2 = a^2 / cos(2 (t - fi)).
TackaKrive jednakostranaHiperbola(double a, double fi);
// Archimedes' spiral r = a t.
TackaKrive arhimedovaSpirala(double a);
// The logarithmic spiral r = r0 e^(b t).
TackaKrive logaritamskaSpirala(double r0, double b);

// The inverse of each point of the curve; none where it has none, or at the centre.
TackaKrive slikaKrive(TackaKrive kriva, const KrugInverzije& k);

// D, where the directrix of a conic with its vertex at V and a focus at O crosses the axis
// beyond V, for the eccentricity e: |OV| / |VD| = e. Rounded once.
Tacka direktrisa(const Tacka& v, double e);
