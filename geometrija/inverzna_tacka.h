#pragma once

// The inverse of a point with a compass and a straightedge, in four steps, each computed as the
// instruments find it (tacni_preseci.h): 1. the ray from the centre O through A; A inside the
// circle: 2. the perpendicular to OA at A meets the circle at T, 3. the tangent at T, 4. which
// meets the ray at A'; A outside: 2. the circle on the diameter OA, 3. which meets the circle
// of inversion at T1 and T2, the points of the tangents from A, 4. the chord T1T2 meets OA at A'.
// A on the circle (within TOLERANCIJA * r) is its own image; A on O has none.

#include "tacni_preseci.h"

enum class PolozajTacke { CENTAR, UNUTRA, NA_KRUGU, SPOLJA };

struct InverznaTacka {
    PolozajTacke polozaj;
    TacnaTacka a;
    TacnaTacka t1{0, 0}, t2{0, 0};  // where the perpendicular, or the circle on OA, meets it
    TacnaTacka m{0, 0};             // the middle of OA, the centre of the circle on it
    TacnaTacka slika{0, 0};         // A', where the polozaj gives one
};

constexpr int KORAKA_TACKE = 4;

InverznaTacka konstruisiInverznu(TacnaTacka a, const KrugInverzije& k);
