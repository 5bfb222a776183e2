#pragma once

// Feuerbach's theorem proved by inversion, step by step (fojerbah.h): the triangle ABC in hand,
// its incircle and excircles in green, its nine-point circle in purple; then M, D and E on BC,
// the circle about M through D and E in blue, the nine-point circle's image in it in red (a line
// touching the incircle and the excircle opposite A), and the four points of contact.

#include "istrazivac.h"

Istrazivac istrazivacFojerbaha();
constexpr int KORAKA_FOJERBAHA = 5;
