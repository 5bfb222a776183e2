#pragma once

// A figure in words, for a reader who cannot see it: the circle of inversion, each named point
// and where it lies (inside, on or outside the circle, an image on its point's ray), each circle
// and line that is an object or an image with its numbers and how it meets the circle of
// inversion, and how many other pieces there are. The numbers are written as the programs write
// theirs, so that the words and the numbers on the screen agree.

#include "crtez.h"
#include "tacna_inverzija.h"

#include <string>

// Without a circle of inversion (a figure that inverts in circles of its own, krug null) the
// points and circles are given by their numbers alone. imeCentra names the centre of inversion.
std::string opisCrteza(const Crtez& c, const KrugInverzije* krug, const std::string& imeCentra);
