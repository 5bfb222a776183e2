// Decoded by stb_image, Debian's libstb.

#include "citanje_slike.h"

#include "jezik.h"

#include <stb_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

bool procitajSliku(const std::string& putanja, std::shared_ptr<const Raster>& slika,
                   std::string& zasto) {
    std::FILE* f = std::fopen(putanja.c_str(), "rb");
    if (f == nullptr) {
        zasto = oblikuj(prevedi("datoteka %s ne moze da se otvori (%s)"),
                        {putanja, std::strerror(errno)});
        return false;
    }
    int w = 0, h = 0, kanala = 0;
    if (stbi_info_from_file(f, &w, &h, &kanala) == 0) {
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
    unsigned char* p = stbi_load_from_file(f, &w, &h, &kanala, 4);
    std::fclose(f);
    if (p == nullptr) {
        zasto = oblikuj(prevedi("%s nije PNG ni JPEG slika"), {putanja});
        return false;
    }
    auto r = std::make_shared<Raster>(w, h);
    std::memcpy(r->pikseli.data(), p, r->pikseli.size() * sizeof(Rgba));
    stbi_image_free(p);
    slika = std::move(r);
    return true;
}
