#include "konstrukcije.h"

namespace {

constexpr float EPSILON = 0.00001f;

}  // namespace

int presekPravih(Prava p, Prava q, Tacka& presek) {
    const Tacka& a = p.tacka;
    const Tacka& u = p.pravac;
    const Tacka& b = q.tacka;
    const Tacka& v = q.pravac;

    const float dx = jednostruko(static_cast<double>(b.x) - a.x);
    const float dy = jednostruko(static_cast<double>(b.y) - a.y);
    const float dz = jednostruko(static_cast<double>(b.z) - a.z);

    const double ux = u.x, uy = u.y, uz = u.z;
    const double vx = v.x, vy = v.y, vz = v.z;

    const float m =
        jednostruko(dx * (uy * vz - uz * vy) + dy * (uz * vx - ux * vz) + dz * (ux * vy - uy * vx));
    const float lu = jednostruko(ux * ux + uy * uy + uz * uz);
    const float lv = jednostruko(vx * vx + vy * vy + vz * vz);
    const double prag = (static_cast<double>(EPSILON) * lu) * lv;

    // Every test is a strict >, so a not-a-number on either side counts as within tolerance.
    if (static_cast<double>(m) * m > prag) return MIMOILAZNE;

    const float w = jednostruko(ux * vy - uy * vx);
    const float n = jednostruko(dx * vy - dy * vx);

    if (static_cast<double>(w) * w > prag) {
        const float t = jednostruko(static_cast<double>(n) / w);
        presek.x = jednostruko(a.x + t * ux);
        presek.y = jednostruko(a.y + t * uy);
        return SEKU_SE;
    }

    const double ddx = dx, ddy = dy, ddz = dz;
    const float ld = jednostruko(ddx * ddx + ddy * ddy + ddz * ddz);
    // The threshold uses the first line's length although n comes from the second's direction.
    if (static_cast<double>(n) * n > (static_cast<double>(EPSILON) * lu) * ld) return PARALELNE;
    return ISTA_PRAVA;
}
