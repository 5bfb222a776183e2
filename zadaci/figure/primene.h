#pragma once

// The classic uses of inversion, each a figure with handles in the frame of istrazivac.h: a grid
// whose lines turn into circles through O that still cross at right angles (mreza_pravih.h); the
// Peaucellier-Lipkin linkage, which turns a crank's circle into a straight line (mehanizam.h);
// Pappus's chain in the arbelos (papusov_lanac.h); and Steiner's chain, which closes from every
// start (stajnerov_lanac.h). The grid's circle of inversion is in hand; the other three's is the
// suite's, centre O, radius R.

#include "istrazivac.h"
#include "mehanizam.h"
#include "mreza_pravih.h"
#include "papusov_lanac.h"
#include "stajnerov_lanac.h"

// The four, as the frame runs them, in their start state.
Istrazivac primenaMreze();
Istrazivac primenaMehanizma();
Istrazivac primenaPapusa();
Istrazivac primenaSteinera();
int brojKrugovaSteinera();

// The frame, for a demonstration: as for an explorer, but a figure that moves by itself starts
// still when its positions are given, so that a link shows what it keeps.
int pokreniPrimenu(int argc, char** argv, const char* naslov, const char* tekst,
                   NapraviIstrazivaca napravi);
