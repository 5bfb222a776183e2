#pragma once

// The frame of the explorer programs: the object follows its handles under the mouse and its
// image follows the object. A left press within 8 pixels of a handle grabs the nearest one;
// while it is held the handle sits where the ray through the cursor meets the plane z = 0
// (exactly on O within 6 pixels of it) and the scene is rebuilt at every step; the release
// prints one line. Every other press, drag and release navigates as in the case programs.

#include "primitivi.h"

#include <string>
#include <vector>

// Adds the object and its image, built from the handles, to the scene.
using Gradnja = void (*)(const std::vector<Tacka>& rucke);
// The line printed at the release: the object's and the image's numbers, read off the scene.
using Opis = std::string (*)(const std::vector<Tacka>& rucke);

struct Istrazivac {
    std::vector<Tacka> rucke;
    Gradnja gradnja;
    Opis opis;
};

constexpr double HVATANJE_PIKSELA = 8;
constexpr double PRIVLACENJE_CENTRA_PIKSELA = 6;

// R = 5, the statement, and the start scene: the circle of inversion in blue, O and the
// handles in black, then the object and its image. Stops before the viewer, for tests.
void pripremiIstrazivanje(const char* tekst, const Istrazivac& istrazivac);
int pokreniIstrazivanje(int argc, char** argv, const char* tekst, const Istrazivac& istrazivac);

// The handles as they are now, and the one held (-1 when none).
const std::vector<Tacka>& rucke();
// The line the release prints, for the scene as it is now.
std::string opisIstrazivanja();
int uhvacenaRucka();
// Moves a handle and rebuilds the scene, as a drag step does.
void pomeriRucku(int i, Tacka t);

// The mouse callbacks that take the place of klikMisa and pomeranjeMisa.
void klikIstrazivaca(int dugme, int stanje, int x, int y);
void pomeranjeIstrazivaca(int x, int y);

// "4.00", never "-0.00": the numbers of the release line.
std::string dveDecimale(double v);
