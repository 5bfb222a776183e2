#pragma once

// The Apollonian gasket: three circles that touch each other, the two circles that touch all
// three (Descartes: k4 = k1 + k2 + k3 +- 2 sqrt(k1 k2 + k2 k3 + k3 k1), the curvature k = 1/r
// taken negative for a circle about the others), and in every gap between three circles that
// touch the circle that touches all three: the inverse of the fourth circle of that gap in the
// circle through the gap's three points of contact, which leaves the three in place. As numbers
// it is k' = 2 (k1 + k2 + k3) - k4, and the same for k times the centre, as complex numbers.
// Where the start's curvatures are integers, so is every other.

#include "krive.h"
#include "primitivi.h"
#include "tacna_inverzija.h"

#include <cstddef>
#include <vector>

// Three circles about a, b and c, each touching the other two from outside: the radius at a is
// (|ab| + |ac| - |bc|) / 2, and so on. False where one would not pass TOLERANCIJA.
bool dodirniKrugovi(TacnaTacka a, TacnaTacka b, TacnaTacka c, TacanKrug k[3]);

struct KrugMreze {
    TacanKrug krug;
    double krivina;  // 1/r, negative for the circle about all the others
    // The three it touches that made it (none for the three given and the two after them).
    static constexpr std::size_t NEMA = static_cast<std::size_t>(-1);
    std::size_t roditelji[3] = {NEMA, NEMA, NEMA};
};

struct ApolonijevaMreza {
    // The three given, the circle in their gap, the circle that touches all three from the other
    // side (unless that is a line), then the rest, larger ones first.
    std::vector<KrugMreze> krugovi;
    bool spoljniJePrava = false;  // the fourth circle is a line, and not drawn
    bool potpuno = true;          // false where najvise cut it short
};
constexpr std::size_t UNUTRASNJI = 3, SPOLJNI = 4;

// The gasket of the three circles (each touching the other two from outside): every circle in a
// bounded gap of radius at least najmanji whose gap reaches into vidljivo, at most najvise.
void apolonijevaMreza(const TacanKrug k[3], double najmanji, const Oblast& vidljivo,
                      std::size_t najvise, ApolonijevaMreza& m);
