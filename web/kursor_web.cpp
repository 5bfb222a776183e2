// The browser reports the pointer to the fraction of a pixel; the toolchain's GLUT hands the
// program whole pixels. ulaz.js keeps the last exact position, in the canvas's pixels.

#include "pregled.h"

#include <emscripten.h>

#include <cmath>

EM_JS(double, tacanMisX, (), { return Module["tacanMis"] ? Module["tacanMis"][0] : NaN; });
EM_JS(double, tacanMisY, (), { return Module["tacanMis"] ? Module["tacanMis"][1] : NaN; });

PolozajUProzoru tacanPolozajMisa(const StanjePogleda& p, int x, int y) {
    const double tx = tacanMisX(), ty = tacanMisY();
    // Only the same event's position: GLUT's whole pixel lies within one of it.
    if (!(std::fabs(tx - x) < 1 && std::fabs(ty - y) < 1)) return polozajKursora(p, x, y);
    return {tx, p.viewport[3] - ty - 1};
}
