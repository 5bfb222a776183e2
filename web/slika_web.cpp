// The picture the page hands over (a file of the device, its camera): the page writes its pixels
// where the module asks, then hands them over; they replace the picture of the program that
// runs, where it shows one.

#include "istrazivac_slike.h"
#include "stanje_istrazivaca.h"

#include <GL/freeglut.h>
#include <emscripten.h>

namespace {

std::shared_ptr<Raster> sledeca;

}  // namespace

extern "C" {

// Room for a picture of that size, RGBA from the top row; null for a size no picture may have.
EMSCRIPTEN_KEEPALIVE std::uint8_t* mestoZaSlikuStranica(int sirina, int visina) {
    sledeca.reset();
    if (sirina <= 0 || visina <= 0 || static_cast<long>(sirina) * visina > NAJVISE_PIKSELA_SLIKE)
        return nullptr;
    sledeca = std::make_shared<Raster>(sirina, visina);
    return sledeca->pikseli.front().data();
}

// 1 when the program took it.
EMSCRIPTEN_KEEPALIVE int predajSlikuStranica() {
    if (sledeca == nullptr) return 0;
    StanjeIstrazivaca& s = tekuceStanje();
    const bool uzeta = postaviSlikuStrane(s.program, std::move(sledeca));
    sledeca.reset();
    if (!uzeta) return 0;
    sagradi(s);
    glutPostRedisplay();
    return 1;
}
}
