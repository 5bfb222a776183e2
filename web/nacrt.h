#pragma once

// A frame's drawing as the page hands it to WebGL: the vertices in one array, in clip space
// with their colour and point size, and the primitives as runs of points, segments or
// triangles that keep the order they were drawn in (there is no depth test: the order decides
// what lies on top). Strips, loops and quads become the segments and triangles GL would draw,
// vertex by vertex, so that a primitive of any length needs no room of its own and the array
// may be handed over and emptied at any vertex (a frame of any size takes no more memory: it is
// handed over in parts of at most NAJVISE_TEMENA).

#include <array>
#include <cstddef>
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
    static constexpr std::size_t NAJVISE_TEMENA = 32768;

    Nacrt() { temena_.reserve(NAJVISE_TEMENA + 8); }

    // glBegin's primitive, its vertices, glEnd.
    void pocni(unsigned oblik);
    void dodaj(const TemeNacrta& t);
    void zavrsi();

    const std::vector<TemeNacrta>& temena() const { return temena_; }
    const std::vector<PotezNacrta>& potezi() const { return potezi_; }
    bool prazan() const { return potezi_.empty(); }
    // Time to hand it over: the part is full.
    bool pun() const { return temena_.size() >= NAJVISE_TEMENA; }
    // Empties the array; a primitive under way goes on.
    void isprazni();

private:
    void uzmi(std::int32_t vrsta, const TemeNacrta& t);
    void trougao(const TemeNacrta& a, const TemeNacrta& b, const TemeNacrta& c);

    unsigned oblik_ = 0;
    std::size_t broj_ = 0;  // vertices of the primitive so far
    // What the primitive keeps of its earlier vertices: its first, and the last ones.
    TemeNacrta prvo_{}, a_{}, b_{}, c_{};
    std::vector<TemeNacrta> temena_;
    std::vector<PotezNacrta> potezi_;
};
