#include "nacrt.h"

#include <GL/gl.h>

void Nacrt::pocni(unsigned oblik) {
    oblik_ = oblik;
    tekuci_.clear();
}

void Nacrt::uzmi(std::int32_t vrsta, std::size_t i) {
    if (potezi_.empty() || potezi_.back().vrsta != vrsta)
        potezi_.push_back({vrsta, static_cast<std::int32_t>(temena_.size()), 0});
    temena_.push_back(tekuci_[i]);
    ++potezi_.back().broj;
}

void Nacrt::zavrsi() {
    const std::size_t n = tekuci_.size();
    const auto duz = [&](std::size_t a, std::size_t b) {
        uzmi(GL_LINES, a);
        uzmi(GL_LINES, b);
    };
    const auto trougao = [&](std::size_t a, std::size_t b, std::size_t c) {
        uzmi(GL_TRIANGLES, a);
        uzmi(GL_TRIANGLES, b);
        uzmi(GL_TRIANGLES, c);
    };
    switch (oblik_) {
        case GL_POINTS:
            for (std::size_t i = 0; i < n; ++i) uzmi(GL_POINTS, i);
            break;
        case GL_LINES:
            for (std::size_t i = 0; i + 1 < n; i += 2) duz(i, i + 1);
            break;
        case GL_LINE_STRIP:
        case GL_LINE_LOOP:
            for (std::size_t i = 0; i + 1 < n; ++i) duz(i, i + 1);
            if (oblik_ == GL_LINE_LOOP && n > 1) duz(n - 1, 0);
            break;
        case GL_TRIANGLES:
            for (std::size_t i = 0; i + 2 < n; i += 3) trougao(i, i + 1, i + 2);
            break;
        case GL_TRIANGLE_STRIP:
            // Every other triangle turned back, so that all keep the strip's winding.
            for (std::size_t i = 0; i + 2 < n; ++i)
                if (i % 2 == 0)
                    trougao(i, i + 1, i + 2);
                else
                    trougao(i + 1, i, i + 2);
            break;
        case GL_TRIANGLE_FAN:
        case GL_POLYGON:
            for (std::size_t i = 1; i + 1 < n; ++i) trougao(0, i, i + 1);
            break;
        case GL_QUADS:
            for (std::size_t i = 0; i + 3 < n; i += 4) {
                trougao(i, i + 1, i + 2);
                trougao(i, i + 2, i + 3);
            }
            break;
        default:
            break;
    }
    tekuci_.clear();
}

void Nacrt::isprazni() {
    temena_.clear();
    potezi_.clear();
}
