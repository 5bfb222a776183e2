#pragma once

// The geometric constructions, the chief header of the library's part that computes and draws
// nothing: the case programs' two (below), and the exact geometry of the programs with handles,
// in double precision, for any circle of inversion.

#include "apolonijevi_krugovi.h"  // the circles tangent to three
#include "inverzna_tacka.h"       // the inverse of a point with compass and straightedge
#include "mehanizam.h"            // the Peaucellier-Lipkin linkage
#include "mreza_pravih.h"         // a grid of lines and its images
#include "papusov_lanac.h"        // Pappus's chain in the arbelos
#include "polarne_krive.h"        // the classic curves and the image of any curve
#include "primitivi.h"
#include "ptolomej.h"             // Ptolemy's inequality and its equality
#include "slika_duzi.h"           // the image of a segment
#include "slike_konstrukcijom.h"  // a line's and a circle's image with compass and straightedge
#include "stajnerov_lanac.h"      // Steiner's chain
#include "tacna_inverzija.h"      // a point, a line and a circle inverted, exactly
#include "tacni_preseci.h"        // where lines and circles meet

// The case programs' constructions. Intermediates are formed in double precision and rounded to
// single precision once, when stored.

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
