#pragma once

// The suite's groups of programs, in the order the site's index shows them: the key a
// program's description names (--opis), and the group's title (in Serbian, for the catalogue).

#include "jezik.h"

#include <cstddef>

struct GrupaPrograma {
    const char* kljuc;
    const char* naslov;
};

constexpr GrupaPrograma GRUPE[] = {
    {"slucaj", zaPrevod("Slučajevi")}, {"istrazivanje", zaPrevod("Istraživanja")},
    {"primena", zaPrevod("Primene")},  {"konstrukcija", zaPrevod("Konstrukcije")},
    {"vezba", zaPrevod("Vežbe")},      {"dalje", zaPrevod("Dalje od jedne inverzije")},
};

constexpr const char* SLUCAJ = GRUPE[0].kljuc;
constexpr const char* ISTRAZIVANJE = GRUPE[1].kljuc;
constexpr const char* PRIMENA = GRUPE[2].kljuc;
constexpr const char* KONSTRUKCIJA = GRUPE[3].kljuc;
constexpr const char* VEZBA = GRUPE[4].kljuc;
constexpr const char* DALJE = GRUPE[5].kljuc;
