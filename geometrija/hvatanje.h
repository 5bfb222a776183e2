#pragma once

// Taking a point of the scene in hand with the mouse: where a scene point is drawn, which
// handle lies under the cursor, and where the ray through the cursor meets the scene plane
// z = 0. Maths over a copy of the view (both matrices and the viewport), apart from GL's state
// and GLUT, so that it can be checked without a window.

#include "primitivi.h"

#include <vector>

struct StanjePogleda {
    double modelview[16];
    double projekcija[16];
    int viewport[4];
};

// A position in GL window coordinates: pixels from the left and from the bottom.
struct PolozajUProzoru {
    double x, y;
};

// The inverse of a 4 x 4 matrix, column by column as GL keeps it, by elimination in double;
// false if it has none.
bool inverznaMatrica(const double m[16], double inv[16]);

// Where GLUT's pixel (x, y), counted from the top, lies in GL window coordinates.
PolozajUProzoru polozajKursora(const StanjePogleda& p, int x, int y);

// Where the scene point t is drawn; false when it cannot be projected.
bool gdeSeCrta(const StanjePogleda& p, const Tacka& t, PolozajUProzoru& polozaj);

double rastojanje(PolozajUProzoru a, PolozajUProzoru b);

// The handle drawn nearest the cursor and at most granica pixels from it, or -1.
int najblizaRucka(const StanjePogleda& p, const std::vector<Tacka>& rucke, PolozajUProzoru kursor,
                  double granica);

// Where the line through the points blizu and daleko meets the plane z = 0, rounded to single
// precision with z = 0. False, and tacka untouched, when the line runs parallel to the plane.
bool presekSaRavni(const double blizu[3], const double daleko[3], Tacka& tacka);

// How long one pixel of the window's middle is on the plane z = 0, in scene units, computed in
// double; 0 where no point of the plane is drawn there.
double velicinaPiksela(const StanjePogleda& p);

// P · MV, column by column as GL keeps them, in double.
void proizvodPogleda(const StanjePogleda& p, double mvp[16]);

// The point of the plane z = 0 drawn at the window position, in double: false where the plane
// meets the ray through it outside the two clipping planes, where nothing is drawn.
bool tackaRavniUProzoru(const StanjePogleda& p, PolozajUProzoru polozaj, double& x, double& y);

// The point of the plane z = 0 under the cursor: the ray from depth 0 to depth 1 through it.
// False when the plane meets that ray outside the two clipping planes, where nothing is drawn.
bool tackaRavniPodKursorom(const StanjePogleda& p, PolozajUProzoru kursor, Tacka& tacka);
