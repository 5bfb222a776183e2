#pragma once

// The exercises (vezbe.h) as a program with handles: ten rounds of "here is the circle of
// inversion and an object: place its image". The answer is a handle: the point A', or for a
// line or a circle the image as a circle (its centre S and a point T, key k) or as a line (two
// of its points P and Q, key l), drawn as it is placed. Enter checks it: the true image in red,
// the construction that gives it, the error and the points; Space goes on, and after the tenth
// round shows the set's score and time, then starts a new set. SEME=n gives the same rounds to
// everyone (otherwise each set has a seed of its own, shown in the link); NIVO=1..3 the level.
// Each checked round and each set is reported (okruzenje.h's javiRezultat).

#include "istrazivac.h"

Istrazivac vezbeInverzije();

// The largest seed SEME takes.
constexpr int NAJVECE_SEME = 999999999;
