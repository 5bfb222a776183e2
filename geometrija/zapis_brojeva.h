#pragma once

// How arguments and links write and read numbers.

#include <string>

// A single-precision number as the shortest decimal that reads back as the same value, plain
// where that is no longer ("10", not "1e+01").
std::string kratakZapis(float v);

// Whether the text is a plain decimal: a sign, digits with at most one point among or after
// them, an exponent; nothing else (no hex, no spaces, no "inf").
bool obicanDecimalni(const std::string& tekst);

// A plain decimal's value, rounded once to the nearest double as strtod rounds it (ties to
// even, to infinity past the largest), in whole-number and double arithmetic only.
double vrednostDecimalnog(const std::string& tekst);
