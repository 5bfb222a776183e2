#pragma once

// The picture of a program with handles, drawn from its figure: the words placed for the view
// (raspored.h), the figure walked once (slikanje.h), and that walk drawn with GL into the window
// or written as SVG. The view is read from GL once for a frame.

#include "raspored.h"
#include "slikanje.h"

#include <string>

// The display callback.
void prikazIstrazivaca();

// The present picture as SVG: the figure from its values in double, the handles, and the words
// where the frame puts them. For a case program, its scene.
std::string svgEkrana();

// What decides the words' places and the handles' look here: the page's density, the numbers
// in the picture or below it, the handles' colour.
Okolnosti okolnostiCrtanja();

// Where the last frame put its words and handles, and the same as JSON (raspored.h).
const RasporedCrteza& rasporedCrteza();
std::string rasporedCrtezaJson();
// Where a point's name starts (raspored.h), at this place's letters' scale.
bool polozajImena(const StanjePogleda& p, PolozajUProzoru tacka, int& x, int& y);
