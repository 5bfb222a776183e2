/*
 * Small builders each return a whole matrix by value, operator* chains them into one expected
 * transform, and priblizno compares the result with sixteen doubles. Element 4 * column + row
 * holds each entry, and angles are given in degrees.
 */
#pragma once

// Column-major 4x4 matrices in double precision, as GL lays them out, to state what the
// viewer's matrices must be without asking GL to compute them.

#include <gtest/gtest.h>

#include <array>
#include <cmath>

using Matrica = std::array<double, 16>;

inline Matrica jedinicna() {
    Matrica m{};
    m[0] = m[5] = m[10] = m[15] = 1;
    return m;
}

// With column vectors the right factor acts first: pomeraj(1, 0, 0) * razmera(2) takes x = 3 to 7,
// the reverse order to 8.
inline Matrica operator*(const Matrica& a, const Matrica& b) {
    Matrica c{};
    // The sums accumulate in c, so it must start zeroed.
    for (std::size_t kolona = 0; kolona < 4; ++kolona)
        for (std::size_t red = 0; red < 4; ++red)
            for (std::size_t k = 0; k < 4; ++k)
                c[4 * kolona + red] += a[4 * k + red] * b[4 * kolona + k];
    return c;
}

inline Matrica pomeraj(double x, double y, double z) {
    Matrica m = jedinicna();
    m[12] = x;
    m[13] = y;
    m[14] = z;
    return m;
}

inline Matrica razmera(double s) {
    Matrica m = jedinicna();
    m[0] = m[5] = m[10] = s;
    return m;
}

// A positive angle turns x towards y: 90 degrees puts the x axis on y.
inline Matrica rotacijaZ(double stepeni) {
    const double u = stepeni * M_PI / 180;
    Matrica m = jedinicna();
    m[0] = std::cos(u);
    m[1] = std::sin(u);
    m[4] = -std::sin(u);
    m[5] = std::cos(u);
    return m;
}

inline Matrica rotacijaX(double stepeni) {
    const double u = stepeni * M_PI / 180;
    Matrica m = jedinicna();
    m[5] = std::cos(u);
    m[6] = std::sin(u);
    m[9] = -std::sin(u);
    m[10] = std::cos(u);
    return m;
}

inline Matrica perspektiva(double vidnoPolje, double odnos, double blizu, double daleko) {
    const double kot = 1 / std::tan(vidnoPolje / 2 * M_PI / 180);
    // Starts from zeros, not the identity, because m[15] must stay 0 for w to equal -z. With blizu
    // 1 and daleko 3, m[10] is -2 and m[14] is -3, so z = -1 maps to -1 and z = -3 to 1.
    Matrica m{};
    m[0] = kot / odnos;
    m[5] = kot;
    m[10] = -(daleko + blizu) / (daleko - blizu);
    m[11] = -1;
    m[14] = -2 * blizu * daleko / (daleko - blizu);
    return m;
}

// GL keeps matrices in single precision; equal within that.
inline ::testing::AssertionResult priblizno(const Matrica& ocekivana, const double* dobijena) {
    for (std::size_t i = 0; i < 16; ++i) {
        // Absolute up to magnitude 1, relative above it: an expected 50 allows 1e-4, an expected 0
        // allows 2e-6.
        const double dozvola = 2e-6 * std::max(1.0, std::fabs(ocekivana[i]));
        if (std::fabs(ocekivana[i] - dobijena[i]) > dozvola) {
            return ::testing::AssertionFailure()
                   << "element " << i << ": expected " << ocekivana[i] << ", got " << dobijena[i];
        }
    }
    return ::testing::AssertionSuccess();
}
