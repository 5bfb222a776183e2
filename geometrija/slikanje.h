#pragma once

// The one walk of a figure: what is drawn, in the order it is drawn, for a view, as a list that
// every painter takes as it stands (slikar_gl.h draws it with GL, slikar_svg.h writes it as SVG),
// so that a new kind of object is taught once and the two drawings cannot drift apart.
//   Crtez c = ...;                                // the figure
//   RasporedCrteza r = rasporedi(c, pogled, o);   // its words placed
//   Slika s = naslikaj(c, r, pogled, o);          // walked once
//   naslikajGL(s);  or  naslikajSvg(s, pogled);
// Arcs and curves are sampled here, where the view shows them, for both painters alike; and in a
// program's figure each role takes its line (crte.h), its dashes cut here too.

#include "crtez.h"
#include "krive.h"
#include "raspored.h"
#include "tekst.h"

#include <memory>
#include <string>
#include <vector>

struct Element {
    enum class Vrsta {
        KRUG,      // krug, sampled by the GL painter where the view shows it
        PRAVA,     // prava, the segment across the region
        LOMLJENE,  // lomljene: arcs and curves as sampled, in double
        TRAG,      // temena: a polyline as given, in single precision
        DUZ,       // duz, in double; with dots at its ends where tacke says so
        TACKA,     // tacka, a square of velicina pixels
        PODLOGA,   // okvir: the numbers' panel
        TEKST,     // tekst from (x, y), in pismo
        BOJA,      // only the colour, as the next words take it
        RASTER,    // raster: the window's pixels from the bottom left, blended over what is there
    };
    // What it is to the picture: part of the figure, a handle (or its ring), the numbers, a name.
    enum class Uloga { CRTEZ, RUCKA, BROJEVI, IME };
    Vrsta vrsta = Vrsta::BOJA;
    Uloga uloga = Uloga::CRTEZ;
    // Its colour: the palette's code, or, where nijansa is set, that shade first (and then the
    // code, BEZ_BOJE to leave it).
    Boja boja = BEZ_BOJE;
    bool nijansa = false;
    float rgb[3] = {0, 0, 0};
    TacanKrug krug{};
    TacnaPrava prava{};
    Lomljene lomljene{};
    std::shared_ptr<const Lomljene> deljene{};  // or these, shared with the figure's strokes
    std::vector<Tacka> temena{};
    double duz[4] = {0, 0, 0, 0};
    bool krajevi = false;
    // A line's width in the view's pixels (its dashes are already cut, as lomljene).
    double debljina = 1;
    Tacka tacka{};
    double velicina = 0;
    Pravougaonik okvir{};
    int x = 0, y = 0, visina = 0;
    std::string tekst{};
    Pismo pismo = Pismo::MALO;
    std::shared_ptr<const Raster> raster{};
};

struct Slika {
    std::vector<Element> elementi;
    // The region the curves are drawn in and how far their chords may stray there.
    Oblast oblast{};
    double odstupanje = 0;
    // What the view shows, and its pixel in units of the plane (0 where it has none).
    Oblast vidljivo{};
    double piksel = 0;
};

// The figure, its words as placed, for the view: the region the curves are drawn in (the
// neighbourhood of O and what the view shows) and their chords' tolerance (a tenth of the view's
// pixel) from oblastCrtanja and odstupanjeCrtanja.
Slika naslikaj(const Crtez& c, const RasporedCrteza& r, const StanjePogleda& p, const Okolnosti& o);

// The figure as the view draws it: the figure itself, or where its zaPogled adds to it for the
// view, a copy with that added, kept in dopunjen. Its words are placed and it is walked as that.
const Crtez& crtezZaPogled(const Crtez& c, const StanjePogleda& p, Crtez& dopunjen);

// The curves are drawn wherever they cross this neighbourhood of O, and wherever the view shows.
constexpr double OKOLINA_CENTRA = 50;
// How far a drawn chord may stray from its curve: a tenth of the view's pixel, or this many
// scene units where the view gives no pixel.
constexpr double DEO_PIKSELA = 0.1;
constexpr double ODSTUPANJE_KRIVE = 1e-4;
Oblast oblastCrtanja(const StanjePogleda& p);
// What the view shows of the plane, or the neighbourhood of O where it shows nothing.
Oblast oblastPogleda(const StanjePogleda& p);
double odstupanjeCrtanja(const StanjePogleda& p);
