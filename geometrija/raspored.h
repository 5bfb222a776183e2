#pragma once

// Where a figure's words go in the window, worked out from the figure and the view before
// anything is drawn: the numbers on a panel in the top-left corner, broken between words to fit
// the window's width, and every name beside its point where it covers no other name, no handle
// and not the numbers (or round the point, then farther out). The GL frame and the SVG draw them
// where this says.

#include "crtez.h"
#include "hvatanje.h"

#include <string>
#include <vector>

// A rectangle of window pixels, GL's way up.
struct Pravougaonik {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// A word as it is drawn: from its baseline's left end, in window pixels, its letters' height
// and colour, and what it is: a line of the numbers, or the name of a handle, a point or a
// circle of the figure (the indeks-th).
struct Natpis {
    enum class Uloga { BROJEVI, IME_RUCKE, IME_TACKE, IME_KRUGA };
    int x = 0, y = 0, visina = 0;
    std::string tekst;
    float boja[3] = {0, 0, 0};
    Uloga uloga = Uloga::BROJEVI;
    std::size_t indeks = 0;
    Boja kod = CRNA;  // the palette's code it is drawn in, or BEZ_BOJE for boja itself
};

// What the words and the handles cover, in window pixels: each name, each handle, and the
// numbers' panel (none where there is no panel); and the words themselves, the numbers' lines
// first, then the names in the order they were placed (the handles', the points', the circles').
struct RasporedCrteza {
    int sirina = 0, visina = 0;
    std::vector<Pravougaonik> imena, rucke;
    Pravougaonik brojevi;
    std::vector<Natpis> natpisi;
};

// What the place the figure is drawn in decides: whether the numbers stand in the picture (on a
// narrow page they stand below it), the handles' colour, the buffer's pixels to one of the
// screen's measure, the letters' scale, and whether it is for paper.
struct Okolnosti {
    bool brojeviUCrtezu = true;
    float bojaRucke[3] = {1, 0, 1};
    double gustina = 1;
    int razmeraSlova = 1;
    // For paper (svg.h): a case program's scene too takes the roles' lines (crte.h).
    bool zaPapir = false;
};

constexpr float VELICINA_RUCKE = 8;
constexpr float VELICINA_OZNAKE = 14;  // the black ring of the selected handle
constexpr int IVICA_OPISA = 8;

RasporedCrteza rasporedi(const Crtez& c, const StanjePogleda& p, const Okolnosti& o);

// Where a point's name starts: its baseline's left end, in window pixels, beside where the point
// is drawn; false, and no name, for a point drawn outside the viewport.
bool polozajImena(const StanjePogleda& p, PolozajUProzoru tacka, int& x, int& y, int razmeraSlova);

// The same as JSON: {"sirina": W, "visina": H, "imena": [[x0, y0, x1, y1], ...], "rucke": [...],
// "brojevi": [x0, y0, x1, y1]}.
std::string uJson(const RasporedCrteza& r);
