/*
 * Turns the held buttons and a drag step's pixels into an action and its amount, with no state
 * kept between calls.
 */
#include "navigacija.h"

#include <cmath>
#include <cstdint>

Radnja izaberiRadnju(bool levo, bool desno, bool srednje) {
    if (srednje) return Radnja::ZUM;
    // Tested before the single buttons, or holding both would pan.
    if (levo && desno) return Radnja::ZUM;
    if (levo) return Radnja::POMERANJE;
    if (desno) return Radnja::ROTACIJA;
    return Radnja::NISTA;
}

float ugaoRotacije(int dx, int dy, int sirinaViewporta) {
    // 64 bits: a drag far outside the window would overflow dx * dx + dy * dy in 32.
    const std::int64_t kvadrat = std::int64_t{dx} * dx + std::int64_t{dy} * dy;
    const float duzina = jednostruko(std::sqrt(static_cast<double>(kvadrat)));
    // The 1 keeps a zero width from dividing by zero; 100 pixels in a 799-pixel viewport give 22.5
    // degrees.
    const float ugao = jednostruko(duzina / (static_cast<double>(sirinaViewporta) + 1) * 180);
    return dx > 0 ? -ugao : ugao;
}

float faktorZuma(int dy) { return jednostruko(std::exp(static_cast<double>(dy) / 2100)); }

Tacka pomakPomeranja(const double p[3], const Tacka& sidro) {
    return Tacka(jednostruko(p[0] - sidro.x), jednostruko(p[1] - sidro.y),
                 jednostruko(p[2] - sidro.z));
}
