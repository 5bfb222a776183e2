#pragma once

// What the exercises say: a round's task, and once checked, how near the answer was, why, and
// the rule that gives the image; the set's score, errors and time at its end.

#include "stanje_vezbe.h"

#include <string>

// The answer o as it stands: where it is, or that it has not left its start.
std::string opisOdgovora(const Vezba& v, const Odgovor& o);
std::string opisRunde(const Vezba& v, const Runda& r, const Odgovor& o);
// The round for a reader who cannot see it: the circle, the object, "your answer" and, once
// checked, "the image", each with its numbers.
std::string reciZaCitaca(const Vezba& v, const Runda& r, const Odgovor& o);
std::string opisKraja(const Vezba& v);
