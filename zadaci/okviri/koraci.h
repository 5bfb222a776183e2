#pragma once

// The programs that build their figure step by step, in the frame of the programs with handles:
// the program's own number is the step, from 1 to the count, kept in links and given as KORAK=n.
// Keys: n or Right the next step, p or Left the previous one (the arrows move a handle instead
// while one is selected), h or Home the first; the start view stays r. The handles can be
// dragged at every step, and the step is rebuilt from them.

#include "istrazivac.h"

#include <string>

// The program with its steps, the first of broj; the step it is at, and the count.
Istrazivac saKoracima(Istrazivac i, int broj);
int korak(const Istrazivac& i);
int brojKoraka(const Istrazivac& i);
// The same of the program that runs.
int korak();
int brojKoraka();

// What the corner shows first: "korak 3 od 5: " and the step's caption.
std::string natpisKoraka(const Istrazivac& i, const std::string& natpis);
