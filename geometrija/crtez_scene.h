#pragma once

// A case program's scene (scena.h) as a figure, for what draws it besides the window's own
// frame (its SVG): the lists in their order, each line as its segment of 100 directions either
// way, each segment with a dot at each end, and nothing that is not a number.

#include "crtez.h"

Crtez crtezScene();
