/*
 * Goes both ways between the scene and the window over a view passed in, keeping no state.
 * Forward, gluProject places the handles that najblizaRucka compares; backward, tackaRavniUProzoru
 * inverts the combined matrix and cuts the pixel's ray with z = 0. velicinaPiksela uses its
 * doubles directly, while tackaRavniPodKursorom rounds them for the scene.
 */
#include "hvatanje.h"

#include <GL/glu.h>

#include <cmath>
#include <utility>

// Gauss-Jordan elimination on the matrix with the identity beside it: once the left half has
// become the identity, the right half is the inverse. inv is written at the end, so a failure
// leaves it untouched.
bool inverznaMatrica(const double m[16], double inv[16]) {
    double a[4][8];
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 4; ++k) {
            a[r][k] = m[k * 4 + r];
            a[r][4 + k] = r == k ? 1 : 0;
        }
    for (int k = 0; k < 4; ++k) {
        // The largest entry left in the column becomes the pivot, which limits rounding error and
        // copes with a zero on the diagonal, such as a perspective projection has in its last
        // corner.
        int vodeci = k;
        for (int r = k + 1; r < 4; ++r)
            if (std::fabs(a[r][k]) > std::fabs(a[vodeci][k])) vodeci = r;
        if (a[vodeci][k] == 0) return false;
        std::swap(a[k], a[vodeci]);
        // Copied first, since the loop overwrites a[k][k] while the rest of the row still needs
        // the divisor; f below is copied for the same reason.
        const double d = a[k][k];
        for (double& x : a[k]) x /= d;
        for (int r = 0; r < 4; ++r) {
            if (r == k) continue;
            const double f = a[r][k];
            for (int j = 0; j < 8; ++j) a[r][j] -= f * a[k][j];
        }
    }
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 4; ++k) inv[k * 4 + r] = a[r][4 + k];
    return true;
}

PolozajUProzoru polozajKursora(const StanjePogleda& p, int x, int y) {
    // In a viewport 600 high, row 0 becomes 599 and row 599 becomes 0.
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
        // A handle that cannot be projected is passed over, but the index returned still counts
        // it.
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
    // Heights 2 and -2 give t = 0.5, the midpoint; 10 and 2 give 1.25, past daleko, which is
    // accepted because this is a line and not a segment.
    t = blizu[2] / dz;
    x = blizu[0] + t * (daleko[0] - blizu[0]);
    y = blizu[1] + t * (daleko[1] - blizu[1]);
    return std::isfinite(x) && std::isfinite(y);
}

// m times (x, y, z, 1), m column by column.
void puta(const double m[16], double x, double y, double z, double v[4]) {
    for (int r = 0; r < 4; ++r) v[r] = m[r] * x + m[4 + r] * y + m[8 + r] * z + m[12 + r];
}

}  // namespace

void proizvodPogleda(const StanjePogleda& p, double mvp[16]) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            double z = 0;
            // Projection on the left, so a point passes through the modelview first.
            for (int j = 0; j < 4; ++j) z += p.projekcija[j * 4 + r] * p.modelview[c * 4 + j];
            mvp[c * 4 + r] = z;
        }
}

// The ray through the window position runs from the near plane to the far one in homogeneous
// coordinates, a + s (b - a) at the window depth s, so that a far plane however far (where w is
// all but 0) costs no digits.
bool tackaRavniUProzoru(const StanjePogleda& p, PolozajUProzoru polozaj, double& x, double& y) {
    double mvp[16], inv[16];
    proizvodPogleda(p, mvp);
    if (!(p.viewport[2] > 0 && p.viewport[3] > 0) || !inverznaMatrica(mvp, inv)) return false;
    // From pixels to GL's -1 to 1: with the viewport starting at 0 and 800 wide, x = 200 gives
    // -0.5.
    const double xn = 2 * (polozaj.x - p.viewport[0]) / p.viewport[2] - 1;
    const double yn = 2 * (polozaj.y - p.viewport[1]) / p.viewport[3] - 1;
    double a[4], b[4];
    puta(inv, xn, yn, -1, a);
    puta(inv, xn, yn, 1, b);
    const double dz = b[2] - a[2];
    if (dz == 0) return false;
    // Where the homogeneous z is 0 the real z is 0 too, whatever w is, so the division by w can
    // wait until the end. With a[2] = 3 and b[2] = -1, s = -3 / -4 = 0.75.
    const double s = -a[2] / dz;
    // Outside 0 to 1 the plane is met before the near clipping plane or beyond the far one; NaN
    // fails here as well.
    if (!(s >= 0 && s <= 1)) return false;
    const double w = a[3] + s * (b[3] - a[3]);
    x = (a[0] + s * (b[0] - a[0])) / w;
    y = (a[1] + s * (b[1] - a[1])) / w;
    return std::isfinite(x) && std::isfinite(y);
}

bool presekSaRavni(const double blizu[3], const double daleko[3], Tacka& tacka) {
    double t, x, y;
    if (!presek(blizu, daleko, t, x, y)) return false;
    tacka = Tacka(jednostruko(x), jednostruko(y), 0);
    return true;
}

double velicinaPiksela(const StanjePogleda& p) {
    const double x = p.viewport[0] + p.viewport[2] / 2.0, y = p.viewport[1] + p.viewport[3] / 2.0;
    double ax, ay, bx, by;
    if (!tackaRavniUProzoru(p, {x, y}, ax, ay) || !tackaRavniUProzoru(p, {x + 1, y}, bx, by))
        return 0;
    // The distance between two neighbouring pixels' points, taken before rounding to single, which
    // could merge them in a close zoom.
    return std::hypot(bx - ax, by - ay);
}

bool tackaRavniPodKursorom(const StanjePogleda& p, PolozajUProzoru kursor, Tacka& tacka) {
    double x, y;
    if (!tackaRavniUProzoru(p, kursor, x, y)) return false;
    tacka = Tacka(jednostruko(x), jednostruko(y), 0);
    return true;
}
