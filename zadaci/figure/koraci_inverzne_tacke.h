#pragma once

// The inverse of a point's construction (inverzna_tacka.h) drawn step by step into a figure,
// with the sentence each step says.

#include "inverzna_tacka.h"
#include "istrazivac.h"

#include <string>

constexpr Boja POMOCNA =
    NARANDZASTA;  // orange: what the compass and the straightedge draw on the way

// The steps up to doKoraka drawn into the figure, the points named after ime (A: T, A').
void nacrtajInverznu(const InverznaTacka& c, int doKoraka, const KrugInverzije& k,
                     const std::string& ime, Crtez& crtez);
// What the step draws and why, in a sentence or two.
std::string natpisInverzne(const InverznaTacka& c, int korak, const std::string& ime);
// The same as a clause, for a construction that uses it: "normala u F i tangenta u T".
std::string ukratkoInverzna(const InverznaTacka& c);
