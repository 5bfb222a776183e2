#pragma once

// A view as the viewer reads it from GL, built from its parts instead: the 1024 x 700 window,
// the camera at (cx, cy, d) of the modelview and the reshape's perspective, with navigation n
// multiplied onto the projection as the mouse steps do.

#include "hvatanje.h"
#include "matrica.h"

#include <algorithm>

inline StanjePogleda pocetniPogled(double cx, double cy, double d, const Matrica& n = jedinicna()) {
    StanjePogleda p{};
    const Matrica mv = pomeraj(-cx, -cy, -d);
    const Matrica pr = perspektiva(60, static_cast<float>(1024.0 / 700), 1, 1000) * n;
    std::copy(mv.begin(), mv.end(), p.modelview);
    std::copy(pr.begin(), pr.end(), p.projekcija);
    p.viewport[0] = p.viewport[1] = 0;
    p.viewport[2] = 1024;
    p.viewport[3] = 700;
    return p;
}

// A zoom about the camera point, as the middle drag multiplies it.
inline Matrica zumOkoKamere(double cx, double cy, double d, double s) {
    return pomeraj(cx, cy, d) * razmera(s) * pomeraj(-cx, -cy, -d);
}
