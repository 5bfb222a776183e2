#pragma once

// Where the start view puts a scene point: the eye at (cx, cy, d) looking down -z through a
// 60-degree perspective of the window's aspect, and the GL rows turned into image rows.

#include <cmath>
#include <utility>

struct Pogled {
    float centarX, centarY, udaljenost;
};

struct Piksel {
    int x, y;  // image column and row, rows from the top
};

inline Piksel pikselScene(const Pogled& p, double x, double y, int sirina = 1024,
                          int visina = 700) {
    const double f = 1 / std::tan(30 * M_PI / 180);
    const double odnos = static_cast<float>(static_cast<double>(sirina) / visina);
    const double ndcX = f / odnos * (x - p.centarX) / p.udaljenost;
    const double ndcY = f * (y - p.centarY) / p.udaljenost;
    const double prozorX = (ndcX + 1) * sirina / 2;
    const double prozorY = (ndcY + 1) * visina / 2;
    return {static_cast<int>(std::floor(prozorX)), static_cast<int>(std::floor(visina - prozorY))};
}
