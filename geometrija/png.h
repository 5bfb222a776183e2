#pragma once

// A picture as PNG bytes, for the SVG that carries a picture pixel by pixel: 8 bits of red,
// green, blue and alpha, rows from the top, stored without compression (the format's own stored
// blocks), so that it needs no library and both builds write the same bytes.

#include "inverzija_slike.h"

#include <string>

// The PNG of the raster, its rows turned over where they run from the bottom (a window's).
std::string pngSlike(const Raster& r, bool odDna);

// Base64, as a data: address carries bytes.
std::string base64(const std::string& bajtovi);
