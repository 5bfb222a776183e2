#pragma once

// Where lines and circles meet, in double precision, as a compass and a straightedge find it:
// the constructions' steps are computed this way, and not from the formula they prove.

#include "primitivi.h"
#include "tacna_inverzija.h"

// The line through a and b.
TacnaPrava pravaKrozTacke(TacnaTacka a, TacnaTacka b);
// The line through t perpendicular to the direction (ux, uy).
TacnaPrava normala(TacnaTacka t, double ux, double uy);

// The point where two lines meet; false for parallel ones.
bool presekPravih(const TacnaPrava& a, const TacnaPrava& b, TacnaTacka& x);
// Where a line meets a circle: how many points (0, 1 or 2), along the line's direction.
int presekPraveIKruga(const TacnaPrava& p, const TacanKrug& k, TacnaTacka x[2]);
// Where two circles meet: how many points (0, 1 or 2), the first to the left of the line from
// the first centre to the second; none for circles with one centre.
int presekKrugova(const TacanKrug& a, const TacanKrug& b, TacnaTacka x[2]);

double rastojanje(TacnaTacka a, TacnaTacka b);
