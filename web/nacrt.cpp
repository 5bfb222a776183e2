/*
 * Turns the vertices of a GL primitive, as they come, into plain points, segments and triangles.
 * The calls run pocni, dodaj for each vertex, zavrsi; dodaj holds back the few earlier vertices
 * its primitive still needs and passes finished pieces to uzmi, which appends them to the current
 * run. isprazni may come between any two vertices, because it leaves the held ones alone.
 */
#include "nacrt.h"

#include <GL/gl.h>

void Nacrt::pocni(unsigned oblik) {
    oblik_ = oblik;
    broj_ = 0;
}

void Nacrt::uzmi(std::int32_t vrsta, const TemeNacrta& t) {
    // A run is extended while the kind stays the same, even across primitives, so many small
    // triangles make one draw.
    if (potezi_.empty() || potezi_.back().vrsta != vrsta)
        potezi_.push_back({vrsta, static_cast<std::int32_t>(temena_.size()), 0});
    temena_.push_back(t);
    ++potezi_.back().broj;
}

void Nacrt::trougao(const TemeNacrta& a, const TemeNacrta& b, const TemeNacrta& c) {
    uzmi(GL_TRIANGLES, a);
    uzmi(GL_TRIANGLES, b);
    uzmi(GL_TRIANGLES, c);
}

void Nacrt::dodaj(const TemeNacrta& t) {
    const std::size_t i = broj_++;
    if (i == 0) prvo_ = t;
    switch (oblik_) {
        case GL_POINTS:
            uzmi(GL_POINTS, t);
            break;
        case GL_LINES:
            // A segment is stored when its second vertex arrives; a lone last vertex draws
            // nothing.
            if (i % 2 == 1) {
                uzmi(GL_LINES, a_);
                uzmi(GL_LINES, t);
            }
            a_ = t;
            break;
        case GL_LINE_STRIP:
        case GL_LINE_LOOP:
            if (i > 0) {
                uzmi(GL_LINES, a_);
                uzmi(GL_LINES, t);
            }
            a_ = t;
            break;
        case GL_TRIANGLES:
            if (i % 3 == 2) trougao(a_, b_, t);
            a_ = i % 3 == 0 ? t : a_;
            b_ = i % 3 == 1 ? t : b_;
            break;
        case GL_TRIANGLE_STRIP:
            // Every other triangle turned back, so that all keep the strip's winding.
            if (i >= 2) {
                // Vertices 0 to 3 give (0, 1, 2) and then (2, 1, 3).
                if (i % 2 == 0)
                    trougao(a_, b_, t);
                else
                    trougao(b_, a_, t);
            }
            a_ = i == 0 ? t : b_;
            b_ = t;
            break;
        case GL_TRIANGLE_FAN:
        case GL_POLYGON:
            if (i >= 2) trougao(prvo_, b_, t);
            b_ = t;
            break;
        case GL_QUADS:
            if (i % 4 == 3) {
                // Split along the diagonal from the first vertex, (0, 1, 2) and (0, 2, 3), so four
                // vertices are stored as six.
                trougao(a_, b_, c_);
                trougao(a_, c_, t);
            }
            a_ = i % 4 == 0 ? t : a_;
            b_ = i % 4 == 1 ? t : b_;
            c_ = i % 4 == 2 ? t : c_;
            break;
        default:
            break;
    }
}

void Nacrt::zavrsi() {
    // The closing segment, from the last vertex back to the first; a single vertex has none.
    if (oblik_ == GL_LINE_LOOP && broj_ > 1) {
        uzmi(GL_LINES, a_);
        uzmi(GL_LINES, prvo_);
    }
    oblik_ = 0;
    broj_ = 0;
}

void Nacrt::isprazni() {
    temena_.clear();
    potezi_.clear();
}
