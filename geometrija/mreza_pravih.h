#pragma once

// The grid of lines x = M.x + k s and y = M.y + k s, k = -6 ... 6, and their images in a circle
// of inversion: circles through its centre, which cross at right angles where their lines did.

#include "tacna_inverzija.h"

#include <vector>

constexpr int POLA_MREZE = 6;
constexpr double NAJMANJI_RAZMAK = 0.2;
constexpr double NAJVECI_RAZMAK = 3;

struct LinijaMreze {
    TacnaPrava prava;
    SlikaKrive slika;  // a circle through O, or the line itself where it passes through O
    bool uspravna;     // x = const
    int k;
};
std::vector<LinijaMreze> mreza(Tacka pomak, double razmak, const KrugInverzije& k);
