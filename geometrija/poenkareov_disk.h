#pragma once

// The Poincaré disk: the inside of a circle as the hyperbolic plane. Its lines are the arcs of
// circles orthogonal to the boundary (and its diameters); the reflection in a line is the
// inversion in its circle; the translation that takes the centre to c is the Möbius map
// z -> (z + c) / (1 + conj(c) z) of the unit disk. A regular tiling {p, q} (p-gons, q at each
// vertex, (p - 2)(q - 2) > 4) is built from its tile about the centre by reflecting tiles in
// their sides, as far out as its tiles are large enough to be told apart.

#include "krive.h"
#include "primitivi.h"
#include "tacna_inverzija.h"

#include <cstddef>
#include <vector>

// The boundary: the disk's centre and radius in the plane.
using Disk = TacanKrug;

// Distance in the hyperbolic plane of two points inside the disk: 2 artanh |z - w| / |1 - conj(z)
// w| in the unit disk's coordinates.
double hiperbolickoRastojanje(const Disk& d, TacnaTacka a, TacnaTacka b);

// A hyperbolic line: the circle orthogonal to the boundary, or a diameter (the line through
// tacka with the unit direction), and where it meets the boundary.
struct HiperbolickaPrava {
    bool precnik = false;
    TacanKrug krug{};
    TacnaPrava prava{};
    TacnaTacka kraj1{}, kraj2{};
};

// The line through a and b: false where they lie within TOLERANCIJA of each other. A circle
// whose radius would pass 1e8 times the disk's is taken as the diameter it all but is.
bool hiperbolickaPrava(const Disk& d, TacnaTacka a, TacnaTacka b, HiperbolickaPrava& p);

// The reflection in the line: the inverse in its circle, or the mirror image in the diameter.
TacnaTacka odrazUPravoj(const HiperbolickaPrava& p, TacnaTacka t);

// The translation that takes the disk's centre to c, applied to t.
TacnaTacka translacijaDiska(const Disk& d, TacnaTacka c, TacnaTacka t);

// Whether {p, q} tiles the hyperbolic plane: (p - 2)(q - 2) > 4, each at least 3.
bool hiperbolickoPoplocavanje(int p, int q);
// The hyperbolic length of its sides: cosh(s / 2) = cos(pi / p) / sin(pi / q); and the distance
// of its vertices from the tile's centre: cosh(r) = cot(pi / p) cot(pi / q).
double stranicaPoplocavanja(int p, int q);
double poluprecnikPloce(int p, int q);

// A side of a tile, between two vertices, on its hyperbolic line.
struct IvicaPloce {
    TacnaTacka a, b;
    HiperbolickaPrava prava;
};
struct Ploca {
    TacnaTacka sredina;
    std::vector<TacnaTacka> temena;  // p of them, in turn
};
struct Poplocavanje {
    std::vector<Ploca> ploce;
    std::vector<IvicaPloce> ivice;  // each side once, those that the view shows
    bool potpuno = true;            // false where najvise cut it short
};

// The tiling {p, q} moved by the translation that takes the centre to c: its tile about c (a
// vertex straight above c where c is the centre), and every tile reached from it through tiles
// at least najmanja across in the plane (the distance from their centre to a vertex, at least
// a millionth of the disk's radius) and beyond which vidljivo shows something; at most najvise
// tiles, nearer ones first. The sides are
// those of the tiles reached, each once, where they cross vidljivo.
void poplocavanje(const Disk& d, int p, int q, TacnaTacka c, double najmanja,
                  const Oblast& vidljivo, std::size_t najvise, Poplocavanje& rezultat);
