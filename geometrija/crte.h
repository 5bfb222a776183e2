#pragma once

// The line each role of a program's figure is drawn with, so that the roles are told apart
// without their colours (in grey print, or by a student who cannot tell red from orange), and
// the dashes of a broken line: cut where the view shows them, each a polyline in double, anchored
// on the object (a circle at its angle 0, a line at its point, a polyline at its first vertex),
// so that a pan leaves them where they were.

#include "krive.h"

// In pixels of the view: how wide, and the dashes' length and the gaps' (0: unbroken).
struct Crta {
    double debljina = 1;
    double puno = 0, prazno = 0;
};

// The circle of inversion (blue) dashed, the object (purple) a plain line, its image (red) twice
// as wide, the construction's lines (orange) dotted; any other colour a plain line.
Crta crtaUloge(Boja boja);

// The dashes, puno long every period, in the units of the plane.
Lomljene crticeKruga(double cx, double cy, double r, double puno, double period,
                     const Oblast& vidljivo, double odstupanje);
Lomljene crticePrave(double x, double y, double ux, double uy, double puno, double period,
                     const Oblast& vidljivo);
Lomljene crticeDuzi(double ax, double ay, double bx, double by, double puno, double period,
                    const Oblast& vidljivo);
Lomljene crticeLomljenih(const Lomljene& luci, double puno, double period, const Oblast& vidljivo);
