#pragma once

// An exercise's progress as one text (VEZBA=...), kept in its link, its command line, the page's
// session and an LMS's suspend data, so that a reload, an update, a language switch or a new
// session continues where the student was: the set, the round, the seconds up to the last check,
// the answer's kind and whether it was moved, and each checked round's answer as given
//   SET_RUNDA_SEKUNDE_Od_oD,pun,x,y[,x,y]_...
// (o the kind: t a point, k a circle, p a line; d 1 where it was moved; RUNDA from 1, 11 when
// the set is over). The seed and the level come as SEME and NIVO, before it.

#include "stanje_vezbe.h"

#include <string>

std::string zapisVezbe(const Vezba& v);
// Read into v, whose seed and level are given: its rounds made, its checks scored again. False
// for a text that is no progress of this set (v as it was).
bool procitajZapisVezbe(const std::string& zapis, Vezba& v);
