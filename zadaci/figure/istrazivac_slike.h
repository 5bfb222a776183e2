#pragma once

// A picture inverted: the circle of inversion in hand, a picture laid on the plane by its lower
// left corner U and its lower right corner V (U moves it, V sets its width, its height follows
// the picture), and the picture's image pixel by pixel (inverzija_slike.h). Keys 1, 2 and 3 show
// the picture, its image, or the image over the picture; k and p choose the checkerboard or the
// polar grid (which comes centred on O). SLIKA=sahovnica, polarna or, natively, a PNG or JPEG
// file; PRIKAZ=1, 2 or 3.

#include "inverzija_slike.h"
#include "istrazivac.h"

Istrazivac istrazivacSlike();

// The picture handed over by the page (the device's own file or its camera): it replaces the
// one shown, keeps its place and width, and is not kept in links. False for a program that shows
// no picture, and for an empty one.
bool postaviSlikuStrane(Istrazivac& program, std::shared_ptr<const Raster> slika);

// How narrow the picture may get.
constexpr double NAJMANJA_SIRINA_SLIKE = 0.1;
