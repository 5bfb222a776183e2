#include "slucajni_brojevi.h"

std::uint64_t sledeci(SlucajniBrojevi& g) {
    std::uint64_t z = (g.stanje += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

double razlomak(SlucajniBrojevi& g) {
    return static_cast<double>(sledeci(g) >> 11) * (1.0 / 9007199254740992.0);
}

double izmedju(SlucajniBrojevi& g, double od, double dokle) {
    return od + (dokle - od) * razlomak(g);
}

int jedanOd(SlucajniBrojevi& g, int n) {
    // Without the bias of a remainder: numbers past the last whole multiple of n drawn again.
    const auto m = static_cast<std::uint64_t>(n);
    const std::uint64_t granica = UINT64_MAX - UINT64_MAX % m;
    std::uint64_t x = sledeci(g);
    while (x >= granica) x = sledeci(g);
    return static_cast<int>(x % m);
}
