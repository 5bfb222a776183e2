#pragma once

// The classic uses of inversion, each a figure with handles in the frame of istrazivac.h: a grid
// whose lines turn into circles through O that still cross at right angles; the
// Peaucellier-Lipkin linkage, which turns a crank's circle into a straight line; Pappus's chain
// in the arbelos; and Steiner's chain, which closes from every start. The grid's circle of
// inversion is in hand; the other three's is the suite's, centre O, radius R. The constructions
// are free functions in double precision.

#include "istrazivac.h"
#include "tacna_inverzija.h"

#include <vector>

struct Tacka2 {
    double x, y;
};

// --- The grid: the lines x = M.x + k s and y = M.y + k s, k = -6 ... 6, and their images.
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

// --- The linkage. Bars of length L from O to A and to B, a rhombus A P B Q of side s; L^2 - s^2
// = R^2 makes OP * OQ = R^2, so Q is P's image. A crank about Z, as long as |OZ|, keeps P on a
// circle through O, so Q runs along the line that circle maps to.
constexpr double DUZINA_KRAKA = 13;
constexpr double STRANICA_ROMBA = 12;
constexpr double DUZINA_RUCICE = 2;   // Z = (0, -2)
constexpr double NAJVECI_UGAO = 120;  // the crank's angle from straight down, either way, degrees
constexpr double BRZINA_RUCICE = 40;  // degrees a second

struct Mehanizam {
    Tacka2 z, p, a, b, q;
};
// The linkage with the crank at the angle (degrees, held to the reachable range).
Mehanizam mehanizam(double ugao);
// The crank's angle whose end lies nearest the point, held to the range.
double ugaoRucice(Tacka p);

// --- Pappus's chain. The arbelos on A = O and B = (10, 0): U on AB, V on AC, W on CB, for C on
// AB. Inverted in the circle about A, U and V become the lines x = R^2 / 10 and x = R^2 / c, W
// and the chain equal circles stacked between them; the chain is their image back.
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

// --- Steiner's chain. n circles in the annulus about M = (7, 0) of outer radius 3, each touching
// both boundaries and its neighbours, the first centred at the angle from M; and the same
// inverted: two circles one inside the other, not concentric, and a chain between them.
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
Tacka2 centarPrstena();
double poluprecnikCentaraLanca(int n);

// The four, as the frame runs them, in their start state.
Istrazivac primenaMreze();
Istrazivac primenaMehanizma();
Istrazivac primenaPapusa();
Istrazivac primenaSteinera();
int brojKrugovaSteinera();

// The frame, for a demonstration: as for an explorer, but a figure that moves by itself starts
// still when its positions are given, so that a link shows what it keeps.
int pokreniPrimenu(int argc, char** argv, const char* tekst, const Istrazivac& primena);
