#pragma once

// A frame's drawing as the page hands it to WebGL: every vertex in one array, in clip space
// with its colour and point size, and the primitives as runs of points, segments or triangles
// that keep the order they were drawn in (there is no depth test: the order decides what lies
// on top). Strips, loops and quads become the segments and triangles GL would draw.

#include <array>
#include <cstdint>
#include <vector>

struct TemeNacrta {
    std::array<float, 4> polozaj;  // clip coordinates
    std::array<std::uint8_t, 4> boja;
    float velicina;  // of a point, in pixels
};
static_assert(sizeof(TemeNacrta) == 24, "the layout the page's shader reads");

// One draw: GL's primitive (GL_POINTS, GL_LINES or GL_TRIANGLES) over a run of vertices.
struct PotezNacrta {
    std::int32_t vrsta, prvo, broj;
};

class Nacrt {
public:
    // glBegin's primitive, its vertices, glEnd.
    void pocni(unsigned oblik);
    void dodaj(const TemeNacrta& t) { tekuci_.push_back(t); }
    void zavrsi();

    const std::vector<TemeNacrta>& temena() const { return temena_; }
    const std::vector<PotezNacrta>& potezi() const { return potezi_; }
    bool prazan() const { return potezi_.empty(); }
    void isprazni();

private:
    void uzmi(std::int32_t vrsta, std::size_t i);

    unsigned oblik_ = 0;
    std::vector<TemeNacrta> tekuci_, temena_;
    std::vector<PotezNacrta> potezi_;
};
