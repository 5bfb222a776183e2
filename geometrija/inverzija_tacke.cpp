#include "konstrukcije.h"

Tacka inverzijaTacke(Tacka t, float r) {
    const double x = t.x;
    const double y = t.y;
    const double q = static_cast<double>(r) * r;
    const double d = x * x + y * y;
    // Product first, division last: x * (q / d) would round differently.
    return Tacka(static_cast<float>(x * q / d), static_cast<float>(y * q / d));
}
