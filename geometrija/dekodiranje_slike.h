#pragma once

// A picture's bytes decoded, PNG or JPEG only: the kind told by its signature before any decoder
// sees it, each decoded by its own library (libpng, libjpeg-turbo) with limits of its own, and a
// stream that is cut short or damaged an error, never a picture filled in. Nothing is printed;
// citanje_slike.h says it in words.

#include "inverzija_slike.h"

#include <cstddef>
#include <memory>

// What a file's first bytes say it is.
enum class VrstaDatoteke { PNG, JPEG, GIF, BMP, PNM, HDR, PSD, TIFF, WEBP, NEPOZNATA };
VrstaDatoteke prepoznajVrstu(const unsigned char* bajtovi, std::size_t n);
// Its name as people know it ("GIF", "Radiance HDR"); empty for NEPOZNATA.
const char* imeVrste(VrstaDatoteke v);

struct DekodiranaSlika {
    enum class Ishod {
        SLIKA,        // raster holds it
        DRUGA_VRSTA,  // not PNG or JPEG (vrsta says what, where known)
        PREVELIKA,    // more than NAJVISE_PIKSELA_SLIKE pixels (sirina x visina)
        OSTECENA,     // PNG or JPEG by its signature, but cut short or damaged
    };
    Ishod ishod = Ishod::DRUGA_VRSTA;
    VrstaDatoteke vrsta = VrstaDatoteke::NEPOZNATA;
    long sirina = 0, visina = 0;
    std::shared_ptr<const Raster> raster;  // rows from the top, as the file keeps them
};

// The largest progressive JPEG's number of scans taken: more only make a decoder spin.
constexpr int NAJVISE_SKENOVA_JPEG = 500;
// What one decoder may allocate beside the picture itself.
constexpr long NAJVISE_MEMORIJE_DEKODERA = 256L << 20;

DekodiranaSlika dekodirajSliku(const unsigned char* bajtovi, std::size_t n);
