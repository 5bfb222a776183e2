#pragma once

// A real GL context on the X server named by DISPLAY, and what it records in feedback mode.

#include <functional>
#include <vector>

// Fails the current test, loudly, when there is no X server to talk to.
bool imaEkrana();

// A small GLUT window of its own, off to the side of where the programs open theirs,
// created once per process; its context stays current.
void otvoriTestniProzor();

// The viewer's own window (otvoriProzor), opened once per process however many suites use it.
void otvoriProzorPregleda();

// Lets GLUT deliver what is pending (map, expose, redisplay) for a moment.
void obradiDogadjaje(int puta = 10);

// Window coordinates equal to scene coordinates, bit for bit, for |x|, |y| < 1024:
// projection scale 2^-10 and a 2048 x 2048 viewport centred on the window origin.
void tacnoPreslikavanje();

struct Teme {
    float x, y, z;
    float r, g, b, a;
};

struct Primitiv {
    // A bitmap: one glyph, at the raster position; a polygon: a filled panel.
    enum Vrsta { TACKA, LINIJA, BITMAPA, POLIGON } vrsta;
    std::vector<Teme> temena;
};

// What the drawing sends to GL, as feedback records it. Feedback flips y against the window
// height and so loses its low bits; the drawing is therefore recorded twice, the second time
// with x and y swapped by the projection, and each y is taken from the x of that pass.
std::vector<Primitiv> snimi(const std::function<void()>& crtaj);
// One pass only, for a drawing that reads the view and so would draw otherwise under the
// second pass's projection; its y keep feedback's rounding.
std::vector<Primitiv> snimiJednom(const std::function<void()>& crtaj);

// The vertices of the wide lines (strips of triangles) drawn in that colour, those that clipping
// made too: each lies at most half the line's width from the line along its middle, and those
// of its sides exactly that far.
std::vector<Teme> temenaSirokih(const std::vector<Primitiv>& primitivi, float r, float g, float b);
