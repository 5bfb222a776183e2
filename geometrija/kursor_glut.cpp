#include "pregled.h"

// X reports whole pixels only.
PolozajUProzoru tacanPolozajMisa(const StanjePogleda& p, int x, int y) {
    return polozajKursora(p, x, y);
}
