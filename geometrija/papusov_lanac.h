#pragma once

// Pappus's chain. The arbelos on A = O and B = (10, 0): U on AB, V on AC, W on CB, for C on
// AB. Inverted in the circle about A, U and V become the lines x = R^2 / 10 and x = R^2 / c, W
// and the chain equal circles stacked between them; the chain is their image back.

#include "tacna_inverzija.h"

#include <vector>

constexpr double DUZINA_ARBELOSA = 10;
constexpr int KRUGOVA_LANCA = 8;
constexpr double NAJBLIZE_KRAJU = 0.5;  // C stays this far inside AB

struct Arbelos {
    TacanKrug u, v, w;
    std::vector<TacanKrug> lanac;  // after W, the n-th touching U, V and the (n-1)-th
    double slikaU, slikaV;         // the lines x = ...
    std::vector<TacanKrug> slike;  // W's image first, then the chain's
};
Arbelos papusovLanac(double c, double r);
