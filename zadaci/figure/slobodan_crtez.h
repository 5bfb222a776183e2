#pragma once

// What a student draws, and its image: strokes drawn by hand in drawing mode (key d), each
// segment of each stroke inverted exactly (slika_duzi.h) while it is drawn; and one ready
// shape to drag by its handles: a segment AB, a triangle ABC, or a square by its centre S and
// a corner T. The circle of inversion in hand besides.
// Keys: d drawing mode on and off, u undoes the last stroke, x clears the strokes and the shape,
// 1, 2 and 3 put the segment, the triangle or the square (OBLIK=1..3; 0 for none).

#include "istrazivac.h"

Istrazivac istrazivacSlobodnogCrteza();

// The strokes drawn so far, for tests.
const std::vector<std::vector<Tacka>>& poteziCrteza();
