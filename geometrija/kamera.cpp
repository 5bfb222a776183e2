#include "pregled.h"
#include "scena.h"

#include <algorithm>
#include <cmath>

float centarX = 0;
float centarY = 0;
float udaljenost = 0;

void postaviKameru() {
    const double minX = minTacka.x, minY = minTacka.y;
    const double maxX = maxTacka.x, maxY = maxTacka.y;
    centarX = static_cast<float>((maxX + minX) * 0.5);
    centarY = static_cast<float>((maxY + minY) * 0.5);
    // |min|, not -min: for a box at positive x this is wider than the box.
    const double w = maxX + std::fabs(minX);
    const double h = maxY + std::fabs(minY);
    udaljenost = static_cast<float>(5 * w > h ? w : h);
}

void uklopiKameru(double odnos) {
    const double visina = double(maxTacka.y) - minTacka.y;
    const double sirina = double(maxTacka.x) - minTacka.x;
    // A figure in one point (all of Ptolemy's four on O) is still seen from somewhere.
    udaljenost = static_cast<float>(std::max({double(udaljenost), visina, sirina / odnos, 1.0}));
}
