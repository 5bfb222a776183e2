#pragma once

// Random numbers of the project's own: from one seed the same numbers in every build and on
// every machine (the standard library's distributions differ between libraries). SplitMix64 on
// 64-bit integers; a fraction from the top 53 bits, exact in double.

#include <cstdint>

struct SlucajniBrojevi {
    std::uint64_t stanje;
};

std::uint64_t sledeci(SlucajniBrojevi& g);
// In [0, 1), and in [od, dokle).
double razlomak(SlucajniBrojevi& g);
double izmedju(SlucajniBrojevi& g, double od, double dokle);
// One of 0 .. n - 1, each as likely (n at least 1).
int jedanOd(SlucajniBrojevi& g, int n);
