// Decoded by stb_image, Debian's libstb.

#include "citanje_slike.h"

#include "jezik.h"

#include <stb_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The size a PNG's header gives, from the file's start: false for another file.
bool velicinaPng(std::FILE* f, int& w, int& h) {
    unsigned char b[24];
    // These 24 bytes hold the 8-byte signature, the first chunk's length, its name IHDR at 12, the
    // width at 16 and the height at 20.
    if (std::fseek(f, 0, SEEK_SET) != 0 || std::fread(b, 1, sizeof b, f) != sizeof b) return false;
    if (std::memcmp(b, "\x89PNG\r\n\x1a\n", 8) != 0 || std::memcmp(b + 12, "IHDR", 4) != 0)
        return false;
    // PNG numbers are big-endian: the bytes 0, 0, 2, 1 give 513.
    const auto broj = [&](int i) {
        return static_cast<long>(b[i]) << 24 | static_cast<long>(b[i + 1]) << 16 |
               static_cast<long>(b[i + 2]) << 8 | static_cast<long>(b[i + 3]);
    };
    // Each side is checked alone while still a long, so that neither is cut when narrowed to int.
    if (broj(16) > NAJVISE_PIKSELA_SLIKE || broj(20) > NAJVISE_PIKSELA_SLIKE) return false;
    w = static_cast<int>(broj(16));
    h = static_cast<int>(broj(20));
    // True only for too many pixels: a PNG of a permitted size that the decoder refused gives
    // false, and the caller reports it as no picture.
    return static_cast<long>(w) * h > NAJVISE_PIKSELA_SLIKE;
}

}  // namespace

bool procitajSliku(const std::string& putanja, std::shared_ptr<const Raster>& slika,
                   std::string& zasto) {
    std::FILE* f = std::fopen(putanja.c_str(), "rb");
    if (f == nullptr) {
        zasto = oblikuj(prevedi("datoteka %s ne moze da se otvori (%s)"),
                        {putanja, std::strerror(errno)});
        return false;
    }
    int w = 0, h = 0, kanala = 0;
    // The decoder refuses a PNG of very many pixels as it refuses what is no picture; its
    // header says which.
    if (stbi_info_from_file(f, &w, &h, &kanala) == 0 && !velicinaPng(f, w, h)) {
        std::fclose(f);
        zasto = oblikuj(prevedi("%s nije PNG ni JPEG slika"), {putanja});
        return false;
    }
    if (w <= 0 || h <= 0 || static_cast<long>(w) * h > NAJVISE_PIKSELA_SLIKE) {
        std::fclose(f);
        zasto = oblikuj(prevedi("slika %s ima %s x %s piksela, a najvise moze 4096 x 4096"),
                        {putanja, std::to_string(w), std::to_string(h)});
        return false;
    }
    // Decoding starts at the file's beginning: stbi_info_from_file puts the position back, and
    // where velicinaPng moved it, the size check has already returned. The 4 asks for RGBA
    // whatever the file holds; kanala gets the file's own count.
    unsigned char* p = stbi_load_from_file(f, &w, &h, &kanala, 4);
    std::fclose(f);
    if (p == nullptr) {
        zasto = oblikuj(prevedi("%s nije PNG ni JPEG slika"), {putanja});
        return false;
    }
    auto r = std::make_shared<Raster>(w, h);
    // The byte count is the raster's, so it must match the decoder's w x h pixels of four bytes.
    std::memcpy(r->pikseli.data(), p, r->pikseli.size() * sizeof(Rgba));
    stbi_image_free(p);
    // Set only here, so a failure leaves the caller's picture as it was.
    slika = std::move(r);
    return true;
}
