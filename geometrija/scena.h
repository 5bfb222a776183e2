#pragma once

// The one scene of the process: four lists, the bounding box the camera is fitted to,
// and the circle of inversion (centre O, radius R).

#include "primitivi.h"

#include <list>

extern std::list<Tacka> tacke;
extern std::list<Prava> prave;  // appended to directly; lines never touch the box
// No case program makes a segment; the list, its drawing and its SVG stay, as the design has
// them (a scene of four lists, each drawn in its turn).
extern std::list<Duz> duzi;
extern std::list<Krug> krugovi;

// The box starts at (1024, 700)..(0, 0), not empty, and grows only by strict comparisons,
// so a not-a-number coordinate never reaches a bound.
extern Tacka minTacka;
extern Tacka maxTacka;

extern const Tacka O;
extern float R;

void dodajTacku(Boja boja, Tacka tacka);
void dodajKrug(Boja boja, Krug krug);

// The box grown by a point or a circle as the two above grow it, without storing anything.
void obuhvatiTacku(const Tacka& tacka);
// The box back at its start values, for a figure that starts anew (an exercise's next round).
void ponistiOkvir();
void obuhvatiKrug(const Krug& krug);

// Puts every global of the scene back to its start value; only tests need it.
void vratiScenuNaPocetak();
