/*
 * Builds and combines 4 x 4 matrices in which element (r, k) sits at k * 4 + r, so the translation
 * occupies elements 12 to 14. Translation and scaling update the matrix in place, touching just
 * the columns they affect, while rotation and the orthogonal projection build a matrix and
 * multiply it on through proizvod. Every change goes on the right, so the one made last acts first
 * on a vertex in preslikajTeme.
 */
#include "matrice.h"

#include <cmath>

namespace {

// Element in row r, column k.
float& e(MatricaGL& m, int r, int k) { return m[static_cast<std::size_t>(k * 4 + r)]; }
float e(const MatricaGL& m, int r, int k) { return m[static_cast<std::size_t>(k * 4 + r)]; }

}  // namespace

MatricaGL jedinicnaMatrica() {
    MatricaGL m{};
    m[0] = m[5] = m[10] = m[15] = 1;
    return m;
}

MatricaGL proizvod(const MatricaGL& a, const MatricaGL& b) {
    // A matrix of its own, so that a caller may assign the result over either operand.
    MatricaGL p;
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 4; ++k)
            e(p, r, k) = e(a, r, 0) * e(b, 0, k) + e(a, r, 1) * e(b, 1, k) +
                         e(a, r, 2) * e(b, 2, k) + e(a, r, 3) * e(b, 3, k);
    return p;
}

void pomeriMatricu(MatricaGL& m, float x, float y, float z) {
    // Only the last column changes: from the identity, a move by (1, 2, 3) leaves 1, 2, 3, 1
    // there.
    for (std::size_t r = 0; r < 4; ++r)
        m[12 + r] = m[r] * x + m[4 + r] * y + m[8 + r] * z + m[12 + r];
}

void razmeriMatricu(MatricaGL& m, float x, float y, float z) {
    // The last column is left alone, so a translation already in the matrix is not scaled.
    for (std::size_t r = 0; r < 4; ++r) {
        m[r] *= x;
        m[4 + r] *= y;
        m[8 + r] *= z;
    }
}

void okreniMatricu(MatricaGL& m, float stepeni, float x, float y, float z) {
    // The angle in radians rounded to single precision, its sine and cosine in single.
    const auto ugao = static_cast<float>(static_cast<double>(stepeni) * M_PI / 180.0);
    const float s = std::sin(ugao);
    const float c = std::cos(ugao);
    MatricaGL o = jedinicnaMatrica();
    // Only the sign of the one nonzero component counts here, so (0, 0, 5) turns as (0, 0, 1)
    // does, with no rounding from a division. By 90 degrees it takes (1, 0, 0) to (0, 1, 0).
    if (x == 0 && y == 0 && z != 0) {
        // About one axis the matrix is written out, as GL writes it.
        e(o, 0, 0) = e(o, 1, 1) = c;
        e(o, 0, 1) = z < 0 ? s : -s;
        e(o, 1, 0) = z < 0 ? -s : s;
    } else if (x == 0 && z == 0 && y != 0) {
        e(o, 0, 0) = e(o, 2, 2) = c;
        e(o, 0, 2) = y < 0 ? -s : s;
        e(o, 2, 0) = y < 0 ? s : -s;
    } else if (y == 0 && z == 0 && x != 0) {
        e(o, 1, 1) = e(o, 2, 2) = c;
        e(o, 1, 2) = x < 0 ? s : -s;
        e(o, 2, 1) = x < 0 ? -s : s;
    } else {
        const float duzina = std::sqrt(x * x + y * y + z * z);
        // An axis of no length, (0, 0, 0) included, gives no direction, and m stays as it was.
        if (duzina <= 1.0e-4F) return;
        x /= duzina;
        y /= duzina;
        z /= duzina;
        const float xx = x * x, yy = y * y, zz = z * z, xy = x * y, yz = y * z, zx = z * x;
        const float xs = x * s, ys = y * s, zs = z * s, jedan = 1.0F - c;
        e(o, 0, 0) = (jedan * xx) + c;
        e(o, 0, 1) = (jedan * xy) - zs;
        e(o, 0, 2) = (jedan * zx) + ys;
        e(o, 1, 0) = (jedan * xy) + zs;
        e(o, 1, 1) = (jedan * yy) + c;
        e(o, 1, 2) = (jedan * yz) - xs;
        e(o, 2, 0) = (jedan * zx) - ys;
        e(o, 2, 1) = (jedan * yz) + xs;
        e(o, 2, 2) = (jedan * zz) + c;
    }
    m = proizvod(m, o);
}

void pomnoziOrtogonalnom(MatricaGL& m, float levo, float desno, float dole, float gore, float blizu,
                         float daleko) {
    // Each pair of bounds must differ, their difference being the divisor. From 0 to 800 the scale
    // is 0.0025 and the shift -1, so x = 0 goes to -1 and x = 800 to 1.
    MatricaGL o = jedinicnaMatrica();
    e(o, 0, 0) = 2.0F / (desno - levo);
    e(o, 0, 3) = -(desno + levo) / (desno - levo);
    e(o, 1, 1) = 2.0F / (gore - dole);
    e(o, 1, 3) = -(gore + dole) / (gore - dole);
    e(o, 2, 2) = -2.0F / (daleko - blizu);
    e(o, 2, 3) = -(daleko + blizu) / (daleko - blizu);
    m = proizvod(m, o);
}

std::array<float, 4> preslikajTeme(const MatricaGL& m, float x, float y, float z) {
    std::array<float, 4> v;
    // The fourth element is kept and nothing is divided by it: the result is in clip space.
    for (std::size_t r = 0; r < 4; ++r) v[r] = m[r] * x + m[4 + r] * y + m[8 + r] * z + m[12 + r];
    return v;
}
