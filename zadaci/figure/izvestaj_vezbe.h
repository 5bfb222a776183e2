#pragma once

// What the exercises report (okruzenje.h's javiRezultat): a line for a script and the page's
// JSON, for a round once it is checked and for the set once it ends.

#include "stanje_vezbe.h"

void javiRundu(const Vezba& v, const Odgovor& o, const Ocena& c);
void javiKraj(const Vezba& v);
