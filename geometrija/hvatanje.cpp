#include "hvatanje.h"

#include <GL/glu.h>

#include <cmath>

PolozajUProzoru polozajKursora(const StanjePogleda& p, int x, int y) {
    return {static_cast<double>(x), static_cast<double>(p.viewport[3] - y - 1)};
}

bool gdeSeCrta(const StanjePogleda& p, const Tacka& t, PolozajUProzoru& polozaj) {
    double z;
    return gluProject(t.x, t.y, t.z, p.modelview, p.projekcija, p.viewport, &polozaj.x, &polozaj.y,
                      &z) == GL_TRUE &&
           std::isfinite(polozaj.x) && std::isfinite(polozaj.y);
}

double rastojanje(PolozajUProzoru a, PolozajUProzoru b) { return std::hypot(a.x - b.x, a.y - b.y); }

int najblizaRucka(const StanjePogleda& p, const std::vector<Tacka>& rucke, PolozajUProzoru kursor,
                  double granica) {
    int najbliza = -1;
    double najmanje = 0;
    for (std::size_t i = 0; i < rucke.size(); ++i) {
        PolozajUProzoru r;
        if (!gdeSeCrta(p, rucke[i], r)) continue;
        const double d = rastojanje(r, kursor);
        // At the same distance the first handle keeps it.
        if (d <= granica && (najbliza < 0 || d < najmanje)) {
            najbliza = static_cast<int>(i);
            najmanje = d;
        }
    }
    return najbliza;
}

namespace {

// Where the line through blizu and daleko meets the plane z = 0, in double, and t, how far along
// from blizu towards daleko.
bool presek(const double blizu[3], const double daleko[3], double& t, double& x, double& y) {
    const double dz = blizu[2] - daleko[2];
    if (dz == 0) return false;
    t = blizu[2] / dz;
    x = blizu[0] + t * (daleko[0] - blizu[0]);
    y = blizu[1] + t * (daleko[1] - blizu[1]);
    return std::isfinite(x) && std::isfinite(y);
}

// The plane point under the window position, between the clipping planes, in double.
bool naRavni(const StanjePogleda& p, PolozajUProzoru k, double& x, double& y) {
    double a[3], b[3], t;
    return gluUnProject(k.x, k.y, 0, p.modelview, p.projekcija, p.viewport, &a[0], &a[1], &a[2]) ==
               GL_TRUE &&
           gluUnProject(k.x, k.y, 1, p.modelview, p.projekcija, p.viewport, &b[0], &b[1], &b[2]) ==
               GL_TRUE &&
           presek(a, b, t, x, y) && t >= 0 && t <= 1;
}

}  // namespace

bool presekSaRavni(const double blizu[3], const double daleko[3], Tacka& tacka) {
    double t, x, y;
    if (!presek(blizu, daleko, t, x, y)) return false;
    tacka = Tacka(jednostruko(x), jednostruko(y), 0);
    return true;
}

double velicinaPiksela(const StanjePogleda& p) {
    const double x = p.viewport[0] + p.viewport[2] / 2.0, y = p.viewport[1] + p.viewport[3] / 2.0;
    double ax, ay, bx, by;
    if (!naRavni(p, {x, y}, ax, ay) || !naRavni(p, {x + 1, y}, bx, by)) return 0;
    return std::hypot(bx - ax, by - ay);
}

bool tackaRavniPodKursorom(const StanjePogleda& p, PolozajUProzoru kursor, Tacka& tacka) {
    double x, y;
    if (!naRavni(p, kursor, x, y)) return false;
    tacka = Tacka(jednostruko(x), jednostruko(y), 0);
    return true;
}
