#pragma once

#include "primitivi.h"

// The image of a line under inversion in the circle (O, R), shared by the three line programs.
// Appends the line in blue; a line through the centre is its own image and is appended again
// in red; otherwise the image is the red circle through the centre whose diameter runs from
// the centre to the image of the foot of the perpendicular. In the parallel case the
// perpendicular itself is appended in black.
void inverzijaPrave(Prava prava);
