#pragma once

// The picture as SVG, for worksheets and slides: the plane z = 0 as the present view shows it,
// in the view's pixels (y down, as SVG counts), computed in double from the figure itself and
// not from pixels. A circle wholly in view is a <circle>, one that only crosses it the arcs that
// lie in it as <path>s; a line the segment across the view; points squares of their size; text
// as <text> where the window draws it. It is for paper: white, and sized in millimetres.

#include "hvatanje.h"
#include "inverzija_slike.h"
#include "krive.h"
#include "primitivi.h"

#include <string>
#include <vector>

struct Svg {
    StanjePogleda pogled;
    std::string telo;
};

// The view as a sheet takes it: the same region of the plane at PAPIR_SIRINA pixels across (at
// most PAPIR_VISINA down), whatever the screen's size and density, so that names, lines and
// dashes keep one size on paper; MM_PO_PIKSELU puts it within an A4 page's printable area (180
// by 267 mm), a window's 1024 pixels across its width.
constexpr int PAPIR_SIRINA = 1024;
constexpr int PAPIR_VISINA = 1519;
constexpr double MM_PO_PIKSELU = 180.0 / PAPIR_SIRINA;
StanjePogleda pogledZaPapir(const StanjePogleda& p);

// A picture of the view's pixels (its viewBox) on white paper, its size in millimetres.
Svg pocniSvg(const StanjePogleda& p);
std::string zavrsiSvg(const Svg& s);

// "#rrggbb" of a colour given as three fractions.
std::string bojaSvg(const float rgb[3]);

// Figures of the plane, in its coordinates, their lines debljina pixels wide.
void svgKrug(Svg& s, double cx, double cy, double r, const std::string& boja, double debljina = 1);
void svgPrava(Svg& s, double x, double y, double ux, double uy, const std::string& boja,
              double debljina = 1);
void svgDuz(Svg& s, double ax, double ay, double bx, double by, const std::string& boja,
            double debljina = 1);
void svgLomljena(Svg& s, const std::vector<Tacka>& temena, const std::string& boja,
                 double debljina = 1);
// Many pieces (a stroke's arcs, a line's dashes) as one <path>: a piece that starts where the last
// ended goes on from there.
void svgLomljene(Svg& s, const Lomljene& luci, const std::string& boja, double debljina = 1);
// A point drawn as a square of that many pixels.
void svgTacka(Svg& s, double x, double y, double piksela, const std::string& boja);

// In window pixels from the bottom left, as GL counts them: text from its baseline's left end,
// and a filled rectangle.
void svgTekst(Svg& s, int x, int y, const std::string& tekst, int visina, const std::string& boja);
void svgPodloga(Svg& s, int x0, int y0, int x1, int y1, const std::string& boja);
// The view's own pixels (rows from the bottom), as an image over the whole viewBox.
void svgRaster(Svg& s, const Raster& r);

// The case programs' scene (scena.h) as the viewer draws it: circles, the lines as their
// segments of 100 directions either way, segments with their end points, points; the scene made
// a figure (crtez_scene.h) and walked as every figure is (slikar_svg.h), for paper (its roles
// told apart by their lines, as the explorers' windows draw them).
std::string svgScene(const StanjePogleda& p);

// What the key s does with a picture: in a window, writes PROG.svg in the current folder (or
// PROG-2.svg and on, never over one saved before) and prints where; on a page, the page
// downloads it.
void sacuvajSvg(const std::string& svg);
