#pragma once

// What the end-to-end tests know of the programs: what each says of itself (PROG --opis),
// collected by the build into programi.json. Its handles, whether its figure moves, the
// arguments that start it still, and its start view's camera.

#include <string>
#include <vector>

struct RuckaPrograma {
    std::string ime;
    double x = 0, y = 0;
};

struct OpisPrograma {
    std::string ime, grupa, tekst;
    std::vector<RuckaPrograma> rucke;
    bool krece = false;
    std::vector<std::string> mirno;  // the arguments that start it still, one each
    double kamera[3] = {0, 0, 0};
};

// The description of the program of that name, from the build's programi.json; a test fails
// loudly where there is none.
const OpisPrograma& opisPrograma(const std::string& ime);
