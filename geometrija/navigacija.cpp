#include "navigacija.h"

#include <cmath>
#include <cstdint>

namespace {

float f(double v) { return static_cast<float>(v); }

}  // namespace

Radnja izaberiRadnju(bool levo, bool desno, bool srednje) {
    if (srednje) return Radnja::ZUM;
    if (levo && desno) return Radnja::ZUM;
    if (levo) return Radnja::POMERANJE;
    if (desno) return Radnja::ROTACIJA;
    return Radnja::NISTA;
}

float ugaoRotacije(int dx, int dy, int sirinaViewporta) {
    // 64 bits: a drag far outside the window would overflow dx * dx + dy * dy in 32.
    const std::int64_t kvadrat = std::int64_t{dx} * dx + std::int64_t{dy} * dy;
    const float duzina = f(std::sqrt(static_cast<double>(kvadrat)));
    const float ugao = f(duzina / (static_cast<double>(sirinaViewporta) + 1) * 180);
    return dx > 0 ? -ugao : ugao;
}

float faktorZuma(int dy) { return f(std::exp(static_cast<double>(dy) / 2100)); }

Tacka pomakPomeranja(const double p[3], const Tacka& sidro) {
    return Tacka(f(p[0] - sidro.x), f(p[1] - sidro.y), f(p[2] - sidro.z));
}
