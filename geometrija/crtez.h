#pragma once

// A figure as one value: everything that is drawn, each object with its colour, in double
// precision where it is computed, before any view or painter sees it. The programs with handles
// build one from their handles; a case program's scene becomes one for its SVG. The names'
// places come from raspored.h, the order of drawing from slikanje.h.

#include "inverzija_slike.h"
#include "krive.h"
#include "slika_duzi.h"
#include "tacna_inverzija.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

constexpr Boja BOJA_PREDMETA = 7;  // purple: what is inverted
constexpr Boja BEZ_BOJE = -1;      // no palette colour: the one set stays

struct TackaCrteza {
    Tacka t;
    Boja boja;
    std::string ime;  // drawn beside it, unless empty
};
struct KrugCrteza {
    TacanKrug k;
    Boja boja;
    std::string ime{};             // drawn beside its topmost point, unless empty
    float nijansa[3] = {0, 0, 0};  // its colour when boja is BEZ_BOJE
};
struct PravaCrteza {
    TacnaPrava p;
    Boja boja;
};
struct DuzCrteza {
    double ax, ay, bx, by;
    Boja boja;
};
struct TragCrteza {
    std::vector<Tacka> temena;
    Boja boja;
};
// Pieces of images, drawn where the view shows them: an arc, a curve by its points at a
// parameter, sampled from steps no longer than korak.
struct LukCrteza {
    TacanLuk l;
    Boja boja;
};
struct KrivaCrteza {
    TackaKrive tacka;
    double od, dokle, korak;
    Boja boja;
};
// What the user moves: drawn over everything in the handles' colour, the selected one ringed.
struct RuckaCrteza {
    Tacka t;
    std::string ime;
    bool izabrana = false;
};

// The region and the chords' tolerance a layer's curves were last sampled for, if any.
struct UzorkovanoZa {
    bool ima = false;
    Oblast oblast{};
    double odstupanje = 0;
    bool isto(const Oblast& o, double odst) const {
        return ima && odstupanje == odst && isteOblasti(oblast, o);
    }
};

// Strokes drawn by hand and finished, with their images (arcs, curves where a piece passes O,
// and the points of one-point strokes): built once for a circle of inversion and shared, so that
// a figure rebuilt as a handle moves copies none of it, and the walk samples it once for a view
// (its last sampling is kept with it). Drawn before the figure's own strokes, images and points.
struct SlojPoteza {
    std::vector<TragCrteza> potezi;
    std::vector<LukCrteza> lukovi;
    std::vector<KrivaCrteza> krive;
    std::vector<TackaCrteza> tacke;
    struct Uzorci {
        UzorkovanoZa za;
        std::shared_ptr<const Lomljene> potezi, slike;
    };
    mutable Uzorci uzorci;
};

// What only a view decides and a handle's move leaves as it was (a tiling's sides under a moving
// point): made once for a view and shared, so that a figure rebuilt as a handle moves copies
// none of it; its curves are drawn first of the figure's curves and its segments first of its
// segments, and the walk samples its curves once for a view (its last sampling is kept with it).
struct SlojPogleda {
    std::vector<KrivaCrteza> krive;
    std::vector<DuzCrteza> duzi;
    struct Uzorci {
        UzorkovanoZa za;
        std::vector<std::shared_ptr<const Lomljene>> krive;
    };
    mutable Uzorci uzorci;
};

// The order of drawing: circles and lines, the red images over the rest, then segments, traces,
// points; then the numbers' panel, the handles, and the names.
struct Crtez {
    std::vector<KrugCrteza> krugovi;
    std::vector<PravaCrteza> prave;
    std::vector<LukCrteza> lukovi;
    std::vector<KrivaCrteza> krive;
    std::shared_ptr<const SlojPoteza> sloj;  // none where nothing was drawn by hand
    // A picture and its image, pixel by pixel, under everything else (none for most figures).
    std::shared_ptr<const SlojSlike> slika;
    std::vector<TragCrteza> potezi;  // drawn with the objects, under the images
    std::vector<DuzCrteza> duzi;
    std::vector<TragCrteza> tragovi;
    std::vector<TackaCrteza> tacke;
    std::vector<RuckaCrteza> rucke;
    std::string opis;  // the numbers: drawn in the corner, printed when a handle comes to rest
    // The figure in words for a reader who cannot see it, where the program says it itself (an
    // exercise tells the answer from the image); empty: told from the pieces (opis_crteza.h).
    std::string zaCitaca;
    // Points the start view must show besides the figure's (where a motion will take it).
    std::vector<Tacka> uPogledu;
    // What only a view can decide: circles and arcs as many as its pixels tell apart (a gasket,
    // a tiling), added to a copy of the figure for the region the view shows and its pixel in
    // units of the plane (0 where it has none). See crtezZaPogled (slikanje.h).
    std::function<void(const Oblast& vidljivo, double piksel, Crtez& c)> zaPogled{};
    std::shared_ptr<const SlojPogleda> slojPogleda;  // where zaPogled made one
    // A case program's scene keeps its lists' own order (circles, lines, segments, points):
    // no images drawn over the rest, and each segment with a dot at each end.
    bool redomListi = false;
};

// Whether an object of that colour is an image, drawn over what it is the image of.
inline bool jeSlika(Boja boja) { return boja == CRVENA; }
