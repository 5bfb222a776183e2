#pragma once

// Constructions shared by the task programs. Intermediates are formed in double precision
// and rounded to single precision once, when stored.

#include "primitivi.h"

// Relative position of two lines, as returned by presekPravih.
enum PolozajPravih : int {
    PARALELNE = 0,
    SEKU_SE = 1,  // the only code that writes the meeting point
    ISTA_PRAVA = 2,
    MIMOILAZNE = 3,
};

// Classifies p against q; thresholds scale with p's direction, so the order matters.
// presek.x and presek.y are written only for SEKU_SE; otherwise presek is untouched.
int presekPravih(Prava p, Prava q, Tacka& presek);

// Image of t in the circle of radius r about the origin. The origin maps to (NaN, NaN).
Tacka inverzijaTacke(Tacka t, float r);
