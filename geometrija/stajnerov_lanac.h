#pragma once

// Steiner's chain. n circles in the annulus about M = (7, 0) of outer radius 3, each touching
// both boundaries and its neighbours, the first centred at the angle from M; and the same
// inverted: two circles one inside the other, not concentric, and a chain between them.

#include "tacna_inverzija.h"

#include <vector>

constexpr int NAJMANJE_KRUGOVA = 3;
constexpr int NAJVISE_KRUGOVA = 12;
constexpr double BRZINA_LANCA = 20;  // degrees a second

struct SteinerovLanac {
    TacanKrug spoljni, unutrasnji;
    std::vector<TacanKrug> krugovi;
    TacanKrug slikaSpoljnog, slikaUnutrasnjeg;
    std::vector<TacanKrug> slike;
};
SteinerovLanac stajnerovLanac(int n, double ugao, double r);
TacnaTacka centarPrstena();
double poluprecnikCentaraLanca(int n);
