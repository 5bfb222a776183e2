#pragma once

// Text in the window: a line of ASCII in one of freeglut's bitmap fonts, placed in GL window
// coordinates (pixels from the bottom left of the viewport) whatever the matrices are, and
// drawn in a palette colour.

#include "primitivi.h"

#include <string>

enum class Pismo {
    MALO,   // Helvetica 12: the numbers
    VELIKO  // Helvetica 18: the names of points
};

int sirinaTeksta(const std::string& tekst, Pismo pismo);
int visinaPisma(Pismo pismo);  // from one line's baseline to the next

// The text from (x, y), the left end of its baseline, rightwards.
void crtajTekst(int x, int y, const std::string& tekst, Boja boja, Pismo pismo);

// The rectangle of window pixels from (x0, y0) to (x1, y1), filled in the current colour: a
// panel for text to stand on. The matrices are left as they were found.
void crtajPodlogu(int x0, int y0, int x1, int y1);

// From here to vratiKoordinate, window pixels as the coordinates: one unit a pixel, the origin
// at the viewport's corner. Both matrices are kept; what it gives, vratiKoordinate takes back.
int koordinatePiksela();
void vratiKoordinate(int matrica);
