#pragma once

// A view as the viewer reads it from GL, built from its parts instead: the 1024 x 700 window,
// the camera at (cx, cy, d) of the modelview and the reshape's perspective, with navigation n
// multiplied onto the projection as the mouse steps do.

#include "hvatanje.h"
#include "matrica.h"

#include <algorithm>
#include <cmath>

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

// The limits are seen in the start view of a camera 10 from the plane and ten times nearer (a
// zoom by S = 10 / 19 shows the picture S / (2S - 1) = 10 times as large); the drawing must keep
// within half of each view's pixel.
struct PogledGranice {
    StanjePogleda stanje;
    double polaPiksela;
};
inline const PogledGranice POGLEDI_GRANICE[] = {
    {pocetniPogled(0, 0, 10), 10 * std::tan(M_PI / 6) / 700},
    {pocetniPogled(0, 0, 10, zumOkoKamere(0, 0, 10, 10.0 / 19)), std::tan(M_PI / 6) / 700},
};
