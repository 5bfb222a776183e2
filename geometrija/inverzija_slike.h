#pragma once

// A picture in the plane and its image in a circle of inversion, pixel by pixel: each pixel of
// the window shows the colour the picture has at the inverse of that pixel's point of the plane
// (its centre, through the view's matrices, in double), so that the image is exact wherever the
// view looks, however near O or far out. The picture is a grid of colours laid on the plane by
// its lower left corner and its width.

#include "hvatanje.h"
#include "tacna_inverzija.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using Rgba = std::array<std::uint8_t, 4>;

// Colours in rows: a picture's from the top (as files keep them), a window's from the bottom (as
// GL reads and draws them).
struct Raster {
    int sirina = 0, visina = 0;
    std::vector<Rgba> pikseli;
    Raster() = default;
    Raster(int s, int v, Rgba boja = {0, 0, 0, 255})
        : sirina(s),
          visina(v),
          pikseli(static_cast<std::size_t>(s) * static_cast<std::size_t>(v), boja) {}
    Rgba& u(int x, int y) {
        return pikseli[static_cast<std::size_t>(y) * static_cast<std::size_t>(sirina) +
                       static_cast<std::size_t>(x)];
    }
    const Rgba& u(int x, int y) const {
        return pikseli[static_cast<std::size_t>(y) * static_cast<std::size_t>(sirina) +
                       static_cast<std::size_t>(x)];
    }
};

// The picture on the plane: its lower left corner at (x, y), sirina units wide, as high as its
// pixels' ratio makes it.
struct SlikaURavni {
    std::shared_ptr<const Raster> raster;
    double x = 0, y = 0, sirina = 1;
    double visina() const {
        return raster == nullptr || raster->sirina == 0 ? 0
                                                        : sirina * raster->visina / raster->sirina;
    }
};

// What the window shows: the picture as it lies, its image, or the image over the picture, half
// transparent.
enum class PrikazSlike { SLIKA, INVERZNA, OBE };

struct SlojSlike {
    SlikaURavni slika;
    KrugInverzije krug;
    PrikazSlike prikaz = PrikazSlike::INVERZNA;
};

// The picture's colour at the plane point (x, y): the pixel that holds it, each pixel holding its
// lower left corner but not its right and upper edges, the picture its left and upper edges but
// not its right and lower. False outside, and on a transparent pixel.
bool bojaSlike(const SlikaURavni& s, double x, double y, Rgba& boja);

// The window's pixels (rows from the bottom, the viewport's size) for the layer in the view:
// where the point a pixel shows has neither picture nor image, pozadina (a painter that blends
// lets the window's own background show there).
Raster izvrniSliku(const SlojSlike& s, const StanjePogleda& p, Rgba pozadina);

// The pictures built in, by name: "sahovnica", a checkerboard whose rows and columns each have a
// colour of their own, and "polarna", rings and rays about its middle. Null for another name.
std::shared_ptr<const Raster> ugradjenaSlika(const std::string& ime);
constexpr int VELICINA_UGRADJENE = 512;

// The most pixels a picture may have (a photo of 4096 x 4096), so that a file cannot take the
// program's memory.
constexpr long NAJVISE_PIKSELA_SLIKE = 4096L * 4096L;
