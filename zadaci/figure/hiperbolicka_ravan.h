#pragma once

// The Poincaré disk (poenkareov_disk.h) about O, of radius POLUPRECNIK_DISKA: the tiling {p, q}
// in green, drawn as far out as the view's pixels tell its tiles apart, its tile about the handle
// C in purple (dragging C moves the tiling by the translation that takes O to C); the line
// through A and B, whose circle is drawn in blue, and the point T with its reflection T' in it
// (the inverse in that circle), the tile about C reflected in red. Keys p and q (P=, Q=) step p
// and q through the tilings with (p - 2)(q - 2) > 4.

#include "istrazivac.h"

Istrazivac istrazivacPoenkareovogDiska();
constexpr double POLUPRECNIK_DISKA = 4;
constexpr int NAJVECE_PQ = 12;
