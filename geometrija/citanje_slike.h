#pragma once

// A picture from a file, PNG or JPEG, as a raster (rows from the top). On a page there are no
// files: the page hands its pictures over itself.

#include "inverzija_slike.h"

#include <memory>
#include <string>

// False, and zasto says why in the user's language, for a file that cannot be read, is not such
// a picture, or has more than NAJVISE_PIKSELA_SLIKE pixels (known from its header, before it is
// decoded).
bool procitajSliku(const std::string& putanja, std::shared_ptr<const Raster>& slika,
                   std::string& zasto);
