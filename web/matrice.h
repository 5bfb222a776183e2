#pragma once

// The fixed-function matrices as the page keeps them: single precision, column by column, each
// operation in the order and the roundings of the native GL, so that both builds draw from the
// same values.

#include <array>

using MatricaGL = std::array<float, 16>;

MatricaGL jedinicnaMatrica();
// a * b, each element summed left to right in single precision.
MatricaGL proizvod(const MatricaGL& a, const MatricaGL& b);
// m times the translation, the scaling or the rotation (about the axis, in degrees).
void pomeriMatricu(MatricaGL& m, float x, float y, float z);
void razmeriMatricu(MatricaGL& m, float x, float y, float z);
void okreniMatricu(MatricaGL& m, float stepeni, float x, float y, float z);
void pomnoziOrtogonalnom(MatricaGL& m, float levo, float desno, float dole, float gore, float blizu,
                         float daleko);
// m * (x, y, z, 1).
std::array<float, 4> preslikajTeme(const MatricaGL& m, float x, float y, float z);
