/*
 * Answers what the exercise asks of a set's state; the rounds follow from seed, set and level
 * alone, so changing one needs napraviRunde again.
 */
#include "stanje_vezbe.h"

#include <cmath>
#include <cstdio>

bool gotovo(const Vezba& v) { return v.runda >= RUNDI_U_SETU; }

int rezultat(const Vezba& v) {
    double zbir = 0;
    for (const Ocena& o : v.ocene) zbir += o.poeni;
    return static_cast<int>(std::lround(zbir));
}

std::string decimalno(double v, int decimala) {
    char t[48];
    std::snprintf(t, sizeof t, "%.*f", decimala, v);
    return t;
}

void napraviRunde(Vezba& v) {
    v.runde = rundeVezbe(semeSeta(static_cast<std::uint64_t>(v.seme), v.set), v.nivo);
}
