#pragma once

// The program's state turned into its figure, the one value every drawing and every word is made
// from: the circle of inversion in blue and O in black (unless the figure inverts in circles of
// its own), the object and its image as the program builds them, the circle's own numbers where
// it is in hand, and the handles over everything, the selected one marked.

#include "crtez.h"
#include "stanje_istrazivaca.h"

// The figure of the program as it stands, the handles as the state selects them.
Crtez sagradiCrtez(const StanjeIstrazivaca& s);
// The handles alone, after the selection changed.
void postaviRucke(const StanjeIstrazivaca& s, Crtez& c);

// The box the design's camera rule fits, from the start figure: its circles and points but the
// images (an image near a limit is as large as it likes), the handles, the strokes, and what the
// program asks to be in view (where a motion will take it).
void obuhvatiCrtez(const StanjeIstrazivaca& s);
