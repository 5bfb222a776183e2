#include "mehanizam.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double STEPEN = M_PI / 180;

}  // namespace

Mehanizam mehanizam(double ugao) {
    const double u = std::clamp(ugao, -NAJVECI_UGAO, NAJVECI_UGAO) * STEPEN;
    Mehanizam m{};
    m.z = {0, -DUZINA_RUCICE};
    m.p = {DUZINA_RUCICE * std::sin(u), -DUZINA_RUCICE - DUZINA_RUCICE * std::cos(u)};
    const double op = std::hypot(m.p.x, m.p.y);
    const double ux = m.p.x / op, uy = m.p.y / op;
    // Q on the ray OP at R^2 / |OP|: L^2 - s^2 = 25 holds it there, A and B on the rhombus.
    const double oq = (DUZINA_KRAKA * DUZINA_KRAKA - STRANICA_ROMBA * STRANICA_ROMBA) / op;
    m.q = {oq * ux, oq * uy};
    const double sredina = (op + oq) / 2;
    const double h = std::sqrt((DUZINA_KRAKA - sredina) * (DUZINA_KRAKA + sredina));
    m.a = {sredina * ux - h * uy, sredina * uy + h * ux};
    m.b = {sredina * ux + h * uy, sredina * uy - h * ux};
    return m;
}

double ugaoRucice(Tacka p) {
    const double u = std::atan2(double(p.x), -(double(p.y) + DUZINA_RUCICE)) / STEPEN;
    return std::clamp(u, -NAJVECI_UGAO, NAJVECI_UGAO);
}
