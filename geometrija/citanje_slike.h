#pragma once

// A picture from a file, PNG or JPEG, as a raster (rows from the top). On a page there are no
// files: the page hands its pictures over itself.

#include "inverzija_slike.h"

#include <memory>
#include <string>

// A file's most bytes read for a picture.
constexpr long NAJVISE_BAJTOVA_SLIKE = 256L << 20;

// False, and zasto says why in the user's language (in one line, the kind of file named where it
// is known), for a name that is no regular file or cannot be read, a file that is no PNG or
// JPEG, one cut short or damaged, or one of more than NAJVISE_PIKSELA_SLIKE pixels (known from
// its header, before it is decoded).
bool procitajSliku(const std::string& putanja, std::shared_ptr<const Raster>& slika,
                   std::string& zasto);
