#pragma once

// What a program is, as it says itself with --opis: one line of JSON, for the site, the tests
// and the benchmarks, so that none of them keeps a list of its own. Its name, its group (with
// the group's title and place, grupe.h), its
// statement, its handles (name, start position, range), whether its figure moves by itself, the
// arguments that start it still and the same every time, the start view's camera, and its
// buttons.

#include "primitivi.h"

#include <string>
#include <vector>

struct OpisPrograma {
    std::string ime;
    std::string grupa;   // the key of one of GRUPE (grupe.h)
    std::string naslov;  // a short title, for a page and its card in the index
    std::string tekst;
    std::vector<std::string> imena;
    std::vector<Tacka> rucke;
    std::vector<std::string> opsezi;
    bool krece = false;
    // The arguments that make its start the same at every run (an exercise's seed), where it
    // would differ; with them, and a moving figure's start positions, the still start.
    std::string stalno{};
    float kamera[3] = {0, 0, 0};  // centarX, centarY, udaljenost
    // Its buttons, "key:label|...", and how they stand at the start, "key:state|..." (as the
    // frame reports them to a page): the page has them before the program runs.
    std::string dugmad{}, stanjeDugmadi{};
    bool uklopljenaKamera = false;  // fitted along both axes, as the programs with handles are
};

std::string uJson(const OpisPrograma& opis);

// What --opis does once the start scene is built, quietly: the camera fitted to it, printing
// on again, the line printed. Its status, 0.
int ispisiOpisPrograma(OpisPrograma opis);
