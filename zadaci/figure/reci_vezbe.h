#pragma once

// What the exercises say: a round's task, and once checked, how near the answer was, why, and
// the rule that gives the image; the set's score, errors and time at its end.

#include "stanje_vezbe.h"

#include <string>

std::string opisRunde(const Vezba& v, const Runda& r);
std::string opisKraja(const Vezba& v);
