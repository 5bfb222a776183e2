#pragma once

// The SVG painter: the same walked picture (slikanje.h) as the window's view shows it, every
// element from the figure's own numbers in double (svg.h): a circle wholly in view a <circle>,
// one that crosses the edge the arcs that lie in view, lines cut to the view, points, names and
// numbers as squares and text in the colours drawn.

#include "slikanje.h"
#include "svg.h"

#include <string>

std::string naslikajSvg(const Slika& s, const StanjePogleda& p);
