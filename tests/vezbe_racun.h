#pragma once

// The exercises' rounds and scores (vezbe.h) in plain numbers, for the tests that drive the real
// program through X, whose own colour names are not the drawing's.

#include <cstdint>
#include <vector>

struct RundaTacke {
    float ax, ay;      // where A' starts, rounded as the handle is
    double sx, sy;     // the true image A'
    bool slikaJeKrug;  // the image of a line or circle is a circle (not a line)
    double r;          // the circle of inversion's radius
};
std::vector<RundaTacke> rundeZaTest(std::uint64_t seme, int nivo);

// The points of the answer A' = (x, y) in round i with full marks within the share pun of the
// radius, and its error and its share of the radius.
struct OcenaTacke {
    double greska, udeo, poeni;
};
OcenaTacke oceniTacku(std::uint64_t seme, int nivo, int i, float x, float y, double pun);

// A key's step of a handle's coordinate (program_sa_ruckama.h).
float korakTastera(float x, bool saShiftom, int smer);
