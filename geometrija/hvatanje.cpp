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

bool presekSaRavni(const double blizu[3], const double daleko[3], Tacka& tacka) {
    const double dz = blizu[2] - daleko[2];
    if (dz == 0) return false;
    const double t = blizu[2] / dz;
    const double x = blizu[0] + t * (daleko[0] - blizu[0]);
    const double y = blizu[1] + t * (daleko[1] - blizu[1]);
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    tacka = Tacka(jednostruko(x), jednostruko(y), 0);
    return true;
}

namespace {

// The plane point under the window position, in double; false as tackaRavniPodKursorom.
bool naRavni(const StanjePogleda& p, PolozajUProzoru k, double& x, double& y) {
    double a[3], b[3];
    if (gluUnProject(k.x, k.y, 0, p.modelview, p.projekcija, p.viewport, &a[0], &a[1], &a[2]) !=
            GL_TRUE ||
        gluUnProject(k.x, k.y, 1, p.modelview, p.projekcija, p.viewport, &b[0], &b[1], &b[2]) !=
            GL_TRUE) {
        return false;
    }
    const double dz = a[2] - b[2];
    if (dz == 0) return false;
    const double t = a[2] / dz;
    if (!(t >= 0 && t <= 1)) return false;
    x = a[0] + t * (b[0] - a[0]);
    y = a[1] + t * (b[1] - a[1]);
    return std::isfinite(x) && std::isfinite(y);
}

}  // namespace

double velicinaPiksela(const StanjePogleda& p) {
    const double x = p.viewport[0] + p.viewport[2] / 2.0, y = p.viewport[1] + p.viewport[3] / 2.0;
    double ax, ay, bx, by;
    if (!naRavni(p, {x, y}, ax, ay) || !naRavni(p, {x + 1, y}, bx, by)) return 0;
    return std::hypot(bx - ax, by - ay);
}

bool tackaRavniPodKursorom(const StanjePogleda& p, PolozajUProzoru kursor, Tacka& tacka) {
    double blizu[3], daleko[3];
    if (gluUnProject(kursor.x, kursor.y, 0, p.modelview, p.projekcija, p.viewport, &blizu[0],
                     &blizu[1], &blizu[2]) != GL_TRUE ||
        gluUnProject(kursor.x, kursor.y, 1, p.modelview, p.projekcija, p.viewport, &daleko[0],
                     &daleko[1], &daleko[2]) != GL_TRUE) {
        return false;
    }
    const double dz = blizu[2] - daleko[2];
    if (dz == 0) return false;
    const double t = blizu[2] / dz;
    if (!(t >= 0 && t <= 1)) return false;
    return presekSaRavni(blizu, daleko, tacka);
}
