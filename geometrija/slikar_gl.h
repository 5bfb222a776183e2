#pragma once

// The GL painter: a picture walked once (slikanje.h) drawn element by element in immediate
// mode, under the current matrices, each in its colour. Nothing here clears or swaps.

#include "slikanje.h"

void naslikajGL(const Slika& s);
