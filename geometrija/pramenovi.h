#pragma once

// Pencils of circles, each with the pencil orthogonal to it: every circle of one meets every
// circle of the other at right angles. Given two points a and b:
//   KROZ_TACKE      the circles through a and b (and the line ab), and orthogonal to them the
//                   circles that have a and b as limit points (and the perpendicular bisector);
//   DODIRNI         the circles that touch the line through a towards b at a (and that line),
//                   and those that touch the perpendicular line at a (and it);
//   GRANICNE_TACKE  the circles with the limit points a and b first, those through them second.
// Inverted in the circle about a through b (inverzijaPramena), the circles through a become
// lines through b and the circles about the limit points a and b concentric circles about b:
// the step on which Steiner's porism rests. In the touching pencils both become parallel lines.

#include "primitivi.h"
#include "tacna_inverzija.h"

#include <vector>

enum class VrstaPramena { KROZ_TACKE, DODIRNI, GRANICNE_TACKE };

struct Pramen {
    std::vector<TacanKrug> krugovi;
    std::vector<TacnaPrava> prave;  // the pencil's circles through infinity
};

// Both pencils, each of CLANOVA_PRAMENA circles or so and its lines; nothing where a and b lie
// within TOLERANCIJA of each other (1 a unit of the plane).
void pramenovi(VrstaPramena vrsta, TacnaTacka a, TacnaTacka b, Pramen& prvi, Pramen& drugi);
constexpr int CLANOVA_PRAMENA = 11;

KrugInverzije inverzijaPramena(TacnaTacka a, TacnaTacka b);
