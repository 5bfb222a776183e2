#pragma once

// The Peaucellier-Lipkin linkage. Bars of length L from O to A and to B, a rhombus A P B Q of
// side s; L^2 - s^2 = R^2 makes OP * OQ = R^2, so Q is P's image. A crank about Z, as long as
// |OZ|, keeps P on a circle through O, so Q runs along the line that circle maps to.

#include "primitivi.h"

constexpr double DUZINA_KRAKA = 13;
constexpr double STRANICA_ROMBA = 12;
constexpr double DUZINA_RUCICE = 2;   // Z = (0, -2)
constexpr double NAJVECI_UGAO = 120;  // the crank's angle from straight down, either way, degrees
constexpr double BRZINA_RUCICE = 40;  // degrees a second

struct Mehanizam {
    TacnaTacka z, p, a, b, q;
};
// The linkage with the crank at the angle (degrees, held to the reachable range).
Mehanizam mehanizam(double ugao);
// The crank's angle whose end lies nearest the point, held to the range.
double ugaoRucice(Tacka p);
