// The pictures the picture reader's tests read and the fuzzer starts from, written at build time
// into the folder named: PNG and JPEG of every kind the suite takes (by libpng and libjpeg, the
// libraries it reads them with), the same cut short or damaged, and files of the kinds it does not
// take, each as its signature and a little more. Most are 8 x 6, red 32 a column, green 40 a row,
// blue 64: every pixel its own.
//   napravi_slike FOLDER

#include <libpng16/png.h>
// jpeglib.h wants size_t and FILE declared before it.
#include <jpeglib.h>
#include <cstdio>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Bajtovi = std::vector<unsigned char>;

constexpr int SIRINA = 8, VISINA = 6;

unsigned char kanal(int x, int y, int k) {
    const int v[3] = {32 * x, 40 * y, 64};
    return static_cast<unsigned char>(v[k]);
}

std::string folder;

void upisi(const std::string& ime, const Bajtovi& b) {
    std::ofstream(folder + "/" + ime, std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

Bajtovi procitaj(const std::string& ime) {
    std::ifstream f(folder + "/" + ime, std::ios::binary);
    return Bajtovi(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

void dodaj(Bajtovi& b, const std::string& s) { b.insert(b.end(), s.begin(), s.end()); }

// A PNG of rows of bytes, as libpng writes it.
void png(const std::string& ime, int w, int h, int dubina, int vrsta, bool isprepleten,
         const std::vector<Bajtovi>& redovi, const std::vector<png_color>& paleta = {},
         const std::vector<png_byte>& providnost = {}) {
    std::FILE* f = std::fopen((folder + "/" + ime).c_str(), "wb");
    png_structp p = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(p);
    png_init_io(p, f);
    png_set_IHDR(p, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), dubina, vrsta,
                 isprepleten ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!paleta.empty()) png_set_PLTE(p, info, paleta.data(), static_cast<int>(paleta.size()));
    if (!providnost.empty())
        png_set_tRNS(p, info, providnost.data(), static_cast<int>(providnost.size()), nullptr);
    png_write_info(p, info);
    std::vector<png_bytep> pokazivaci;
    pokazivaci.reserve(redovi.size());
    for (const Bajtovi& r : redovi) pokazivaci.push_back(const_cast<png_bytep>(r.data()));
    png_write_image(p, pokazivaci.data());
    png_write_end(p, nullptr);
    png_destroy_write_struct(&p, &info);
    std::fclose(f);
}

// A JPEG of quality 100 and no subsampling, in RGB or (Adobe's inverted) CMYK, baseline or
// progressive.
void jpeg(const std::string& ime, bool cmyk, bool progresivna) {
    std::FILE* f = std::fopen((folder + "/" + ime).c_str(), "wb");
    jpeg_compress_struct c{};
    jpeg_error_mgr greske{};
    c.err = jpeg_std_error(&greske);
    jpeg_create_compress(&c);
    jpeg_stdio_dest(&c, f);
    c.image_width = SIRINA;
    c.image_height = VISINA;
    c.input_components = cmyk ? 4 : 3;
    c.in_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 100, TRUE);
    for (int i = 0; i < c.num_components; ++i)
        c.comp_info[i].h_samp_factor = c.comp_info[i].v_samp_factor = 1;
    if (progresivna) jpeg_simple_progression(&c);
    jpeg_start_compress(&c, TRUE);
    Bajtovi red;
    for (int y = 0; y < VISINA; ++y) {
        red.clear();
        // Inverted CMYK with no black: its first three the colour itself.
        for (int x = 0; x < SIRINA; ++x) {
            for (int k = 0; k < 3; ++k) red.push_back(kanal(x, y, k));
            if (cmyk) red.push_back(255);
        }
        JSAMPROW r[1] = {red.data()};
        jpeg_write_scanlines(&c, r, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::fclose(f);
}

// A NetPBM of 16 bits a sample, grey (P5) or colour (P6).
void pnm16(const std::string& ime, bool boja) {
    Bajtovi b;
    dodaj(b, std::string(boja ? "P6" : "P5") + "\n8 6\n65535\n");
    for (int y = 0; y < VISINA; ++y)
        for (int x = 0; x < SIRINA; ++x)
            for (int k = 0; k < (boja ? 3 : 1); ++k) {
                b.push_back(kanal(x, y, k));
                b.push_back(0);
            }
    upisi(ime, b);
}

void le(Bajtovi& b, std::uint32_t v, int bajtova) {
    for (int i = 0; i < bajtova; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

// A 24-bit BMP whose height is negative: its rows from the top.
void bmpOdozgo(const std::string& ime) {
    const std::uint32_t red = SIRINA * 3, podaci = red * VISINA;
    Bajtovi b;
    dodaj(b, "BM");
    le(b, 54 + podaci, 4);
    le(b, 0, 4);
    le(b, 54, 4);
    le(b, 40, 4);
    le(b, SIRINA, 4);
    le(b, static_cast<std::uint32_t>(-VISINA), 4);
    le(b, 1, 2);
    le(b, 24, 2);
    for (int i = 0; i < 6; ++i) le(b, 0, 4);
    for (int y = 0; y < VISINA; ++y)
        for (int x = 0; x < SIRINA; ++x)
            for (int k = 2; k >= 0; --k) b.push_back(kanal(x, y, k));
    upisi(ime, b);
}

// A 32-bit uncompressed TGA, which has no signature.
void tga(const std::string& ime) {
    Bajtovi b = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    le(b, SIRINA, 2);
    le(b, VISINA, 2);
    b.push_back(32);
    b.push_back(8);
    for (int y = 0; y < VISINA; ++y)
        for (int x = 0; x < SIRINA; ++x) {
            for (int k = 2; k >= 0; --k) b.push_back(kanal(x, y, k));
            b.push_back(255);
        }
    upisi(ime, b);
}

// The start of a file of another kind: its signature and a header, what a decoder of all kinds
// would go on to read.
void pocetak(const std::string& ime, const std::string& zaglavlje, std::size_t jos) {
    Bajtovi b;
    dodaj(b, zaglavlje);
    for (std::size_t i = 0; i < jos; ++i) b.push_back(static_cast<unsigned char>(i * 37));
    upisi(ime, b);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: napravi_slike FOLDER\n";
        return 2;
    }
    folder = argv[1];
    std::vector<Bajtovi> rgba;
    for (int y = 0; y < VISINA; ++y) {
        rgba.emplace_back();
        for (int x = 0; x < SIRINA; ++x) {
            for (int k = 0; k < 3; ++k) rgba.back().push_back(kanal(x, y, k));
            rgba.back().push_back(255);
        }
    }
    png("ispravna.png", SIRINA, VISINA, 8, PNG_COLOR_TYPE_RGBA, false, rgba);
    png("isprepletena.png", SIRINA, VISINA, 8, PNG_COLOR_TYPE_RGBA, true, rgba);
    // One grey of 16 bits; a palette of a clear red and a blue, the blue at (1, 1).
    png("siva16.png", SIRINA, VISINA, 16, PNG_COLOR_TYPE_GRAY, false,
        std::vector<Bajtovi>(VISINA, Bajtovi(2 * std::size_t{SIRINA}, 0x6e)));
    std::vector<Bajtovi> indeksi(4, Bajtovi(4, 0));
    indeksi[1][1] = 1;
    png("paleta.png", 4, 4, 8, PNG_COLOR_TYPE_PALETTE, false, indeksi, {{255, 0, 0}, {0, 0, 255}},
        {0, 255});
    jpeg("ispravna.jpg", false, false);
    jpeg("progresivna.jpg", false, true);
    jpeg("cmyk.jpg", true, false);

    // Cut short, damaged, and a header of 20000 x 20000 with nothing worth decoding behind it.
    Bajtovi b = procitaj("ispravna.png");
    upisi("skracena.png", Bajtovi(b.begin(), b.end() - 20));
    Bajtovi ostecena = b;
    const std::string idat = "IDAT";
    std::search(ostecena.begin(), ostecena.end(), idat.begin(), idat.end())[6] ^=
        0xff;  // not its CRC
    upisi("ostecena.png", ostecena);
    for (const std::size_t i : {std::size_t{16}, std::size_t{20}}) {
        b[i] = b[i + 1] = 0;
        b[i + 2] = 20000 >> 8;
        b[i + 3] = 20000 & 0xff;
    }
    upisi("ogromna.png", b);
    b = procitaj("ispravna.jpg");
    upisi("skracena.jpg", Bajtovi(b.begin(), b.begin() + static_cast<long>(b.size() / 2)));
    const unsigned char sken[] = {0xff, 0xda};
    auto i = std::search(b.begin(), b.end(), sken, sken + 2) + 20;
    for (int k = 0; k < 10 && i + 1 < b.end(); ++k, i += 2) {
        i[0] = 0xff;
        i[1] = 0;
    }
    upisi("ostecena.jpg", b);

    // What the suite does not take.
    pnm16("mala16.ppm", true);
    pnm16("mala16.pgm", false);
    bmpOdozgo("odozgo.bmp");
    tga("slika.tga");
    pocetak("slika.gif", std::string("GIF89a\x08\0\x06\0", 10), 40);
    pocetak("slika.tiff", std::string("II*\0\x08\0\0\0", 8), 60);
    pocetak("slika.psd",
            std::string("8BPS\0\x01\0\0\0\0\0\0\0\x04\0\0\0\x06\0\0\0\x08\0\x08\0\x03", 26), 60);
    // A Radiance HDR cut short in its first scanline.
    pocetak("skracena.hdr", "#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 6 +X 8\n", 20);
    return 0;
}
