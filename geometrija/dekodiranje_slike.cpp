/*
 * Tells a picture's kind from its signature and decodes PNG and JPEG into a Raster of 8-bit RGBA.
 * dekodirajSliku picks the decoder; each runs a header step, which reports the size and sets the
 * output format, then a row step, which fills a Raster allocated between the two. Library errors
 * longjmp into whichever step is running, while dekodirajPng and dekodirajJpeg own the objects and
 * free the library's structures. There the result starts as OSTECENA and becomes SLIKA only after
 * the stream has been read to its end.
 */
#include "dekodiranje_slike.h"

// libpng's own header by its folder: png.h is also the suite's PNG writer.
#include <libpng16/png.h>
// jpeglib.h wants size_t and FILE declared before it.
#include <jpeglib.h>
#include <cstdio>

#include <csetjmp>
#include <cstring>
#include <vector>

namespace {

bool pocinje(const unsigned char* b, std::size_t n, const char* znaci, std::size_t duzina,
             std::size_t od = 0) {
    return n >= od + duzina && std::memcmp(b + od, znaci, duzina) == 0;
}

bool velikaPremaNajvise(unsigned long long w, unsigned long long h) {
    // Sides read from a header fit in 32 bits, so the product cannot overflow: (2^32 - 1)^2 is
    // below 2^64.
    return w * h > static_cast<unsigned long long>(NAJVISE_PIKSELA_SLIKE);
}

// PNG, through libpng. Its errors jump back to the setjmp of the function that made the call, so
// these functions hold nothing that needs a destructor; the caller owns the picture.

struct Png {
    png_structp png = nullptr;
    png_infop info = nullptr;
    const unsigned char* bajtovi = nullptr;
    std::size_t n = 0, procitano = 0;
    int prolaza = 1;
};

void citajPng(png_structp png, png_bytep kuda, png_size_t koliko) {
    Png& p = *static_cast<Png*>(png_get_io_ptr(png));
    // procitano never passes n, so the subtraction cannot wrap. png_error does not return here:
    // greskaPng jumps out before the copy.
    if (p.n - p.procitano < koliko) png_error(png, "cut short");
    std::memcpy(kuda, p.bajtovi + p.procitano, koliko);
    p.procitano += koliko;
}

[[noreturn]] void greskaPng(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void upozorenjePng(png_structp, png_const_charp) {}

// The header, and the transformations that turn any PNG into 8-bit RGBA rows.
bool zaglavljePng(Png& p, long& w, long& h) {
    // Set again in redoviPng, because a jump into a function that has already returned is
    // undefined.
    if (setjmp(png_jmpbuf(p.png))) return false;
    png_set_read_fn(p.png, &p, citajPng);
    png_set_user_limits(p.png, static_cast<png_uint_32>(NAJVISE_PIKSELA_SLIKE),
                        static_cast<png_uint_32>(NAJVISE_PIKSELA_SLIKE));
    png_set_chunk_malloc_max(p.png, static_cast<png_alloc_size_t>(NAJVISE_MEMORIJE_DEKODERA));
    png_set_chunk_cache_max(p.png, 1000);
    png_read_info(p.png, p.info);
    const int vrsta = png_get_color_type(p.png, p.info);
    // Expanding turns palettes and low-bit gray into 8-bit samples and a tRNS chunk into alpha;
    // the filler below then adds an alpha of 255 only where there is none. png_read_update_info
    // must follow these calls, or the row size checked at the end would not reflect them.
    png_set_expand(p.png);
    png_set_strip_16(p.png);
    if (vrsta == PNG_COLOR_TYPE_GRAY || vrsta == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(p.png);
    png_set_filler(p.png, 0xff, PNG_FILLER_AFTER);
    p.prolaza = png_set_interlace_handling(p.png);
    png_read_update_info(p.png, p.info);
    w = static_cast<long>(png_get_image_width(p.png, p.info));
    h = static_cast<long>(png_get_image_height(p.png, p.info));
    // redoviPng lets libpng write straight into the Raster, so a row must be exactly 4 bytes a
    // pixel: 400 for a width of 100.
    return png_get_rowbytes(p.png, p.info) == static_cast<png_size_t>(w) * 4;
}

bool redoviPng(Png& p, Raster& r) {
    if (setjmp(png_jmpbuf(p.png))) return false;
    // An interlaced picture takes 7 passes over the same rows, each adding pixels to what the
    // earlier ones left; any other takes one.
    for (int prolaz = 0; prolaz < p.prolaza; ++prolaz)
        for (int y = 0; y < r.visina; ++y)
            png_read_row(p.png, reinterpret_cast<png_bytep>(r.u(0, y).data()), nullptr);
    // Reads on to the closing chunk, so a file cut short after its last row still fails.
    png_read_end(p.png, nullptr);
    return true;
}

DekodiranaSlika dekodirajPng(const unsigned char* b, std::size_t n) {
    DekodiranaSlika d;
    d.vrsta = VrstaDatoteke::PNG;
    d.ishod = DekodiranaSlika::Ishod::OSTECENA;
    // Its size from the first chunk, which must be the header, before a decoder sees it.
    if (!pocinje(b, n, "IHDR", 4, 12) || n < 24) return d;
    // Big-endian, as PNG stores numbers: the bytes 0, 0, 1, 44 give 300. After 8 bytes of
    // signature, 4 of length and 4 of "IHDR", the width is at 16 and the height at 20, hence the
    // 24 bytes required above.
    const auto broj = [&](std::size_t i) {
        return static_cast<unsigned long long>(b[i]) << 24 |
               static_cast<unsigned long long>(b[i + 1]) << 16 |
               static_cast<unsigned long long>(b[i + 2]) << 8 | b[i + 3];
    };
    if (velikaPremaNajvise(broj(16), broj(20))) {
        d.ishod = DekodiranaSlika::Ishod::PREVELIKA;
        d.sirina = static_cast<long>(broj(16));
        d.visina = static_cast<long>(broj(20));
        return d;
    }
    Png p;
    p.bajtovi = b;
    p.n = n;
    p.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, greskaPng, upozorenjePng);
    if (p.png == nullptr) return d;
    p.info = png_create_info_struct(p.png);
    long w = 0, h = 0;
    if (p.info != nullptr && zaglavljePng(p, w, h) && w > 0 && h > 0) {
        auto r =
            std::make_shared<Raster>(static_cast<int>(w), static_cast<int>(h), Rgba{0, 0, 0, 255});
        if (redoviPng(p, *r)) {
            d.ishod = DekodiranaSlika::Ishod::SLIKA;
            d.sirina = w;
            d.visina = h;
            d.raster = std::move(r);
        }
    }
    // Reached whether decoding succeeded or failed; info may still be null here.
    png_destroy_read_struct(&p.png, &p.info, nullptr);
    return d;
}

// JPEG, through libjpeg-turbo, the same way: a warning (a stream cut short, damaged data) is an
// error too, and so is a progressive file of more scans than any picture needs.

struct Jpeg {
    jpeg_decompress_struct info{};
    jpeg_error_mgr greske{};
    jpeg_progress_mgr napredak{};
    std::jmp_buf skok{};
};

[[noreturn]] void skociJpeg(j_common_ptr c) {
    std::longjmp(static_cast<Jpeg*>(c->client_data)->skok, 1);
}
void porukaJpeg(j_common_ptr c, int nivo) {
    // libjpeg passes -1 for a warning and 0 or more for trace messages, which are ignored.
    if (nivo < 0) skociJpeg(c);
}
void bezIspisaJpeg(j_common_ptr) {}
void napredakJpeg(j_common_ptr c) {
    // The library calls this while it works through the scans, so a file is abandoned at scan 501
    // instead of being read to its end.
    if (reinterpret_cast<j_decompress_ptr>(c)->input_scan_number > NAJVISE_SKENOVA_JPEG)
        skociJpeg(c);
}

bool zaglavljeJpeg(Jpeg& j, const unsigned char* b, std::size_t n, long& w, long& h) {
    if (setjmp(j.skok)) return false;
    // This clears the structure except for err and client_data. The caller must therefore set
    // those two beforehand, since an error in here already needs them, and the memory limit and
    // progress hook can only be set afterwards.
    jpeg_create_decompress(&j.info);
    j.info.mem->max_memory_to_use = NAJVISE_MEMORIJE_DEKODERA;
    j.info.progress = &j.napredak;
    jpeg_mem_src(&j.info, b, static_cast<unsigned long>(n));
    jpeg_read_header(&j.info, TRUE);
    w = static_cast<long>(j.info.image_width);
    h = static_cast<long>(j.info.image_height);
    // CMYK (as Adobe writes it, inverted) is turned to RGB here; the rest the library turns.
    const bool cmyk = j.info.jpeg_color_space == JCS_CMYK || j.info.jpeg_color_space == JCS_YCCK;
    // Must follow jpeg_read_header, which fills in a default output space. The library turns YCCK
    // into CMYK, but neither of them into RGB.
    j.info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
    return true;
}

bool redoviJpeg(Jpeg& j, Raster& r, unsigned char* red) {
    if (setjmp(j.skok)) return false;
    jpeg_start_decompress(&j.info);
    // Checked before the first row is written: the Raster and red were sized from the header at 4
    // bytes a pixel.
    if (j.info.output_width != static_cast<JDIMENSION>(r.sirina) ||
        j.info.output_height != static_cast<JDIMENSION>(r.visina) || j.info.output_components != 4)
        return false;
    const bool invertovan = j.info.saw_Adobe_marker != 0;
    while (j.info.output_scanline < j.info.output_height) {
        const int y = static_cast<int>(j.info.output_scanline);
        JSAMPROW redovi[1] = {j.info.out_color_space == JCS_CMYK ? red : r.u(0, y).data()};
        jpeg_read_scanlines(&j.info, redovi, 1);
        if (j.info.out_color_space != JCS_CMYK) continue;
        for (int x = 0; x < r.sirina; ++x) {
            const unsigned char* c = red + 4 * static_cast<std::size_t>(x);
            const auto kanal = [&](int i) {
                // With an Adobe marker 255 means no ink, otherwise 0 does, so both are brought to
                // 255 as full light. Adding 127 rounds to nearest: v = 200 and k = 150 give 30127
                // / 255 = 118, where plain division would give 117.
                const unsigned v = invertovan ? c[i] : 255u - c[i];
                const unsigned k = invertovan ? c[3] : 255u - c[3];
                return static_cast<std::uint8_t>((v * k + 127) / 255);
            };
            r.u(x, y) = {kanal(0), kanal(1), kanal(2), 255};
        }
    }
    // Reads up to the end marker; if that is missing the library warns, and porukaJpeg makes the
    // warning a failure.
    jpeg_finish_decompress(&j.info);
    return true;
}

DekodiranaSlika dekodirajJpeg(const unsigned char* b, std::size_t n) {
    DekodiranaSlika d;
    d.vrsta = VrstaDatoteke::JPEG;
    d.ishod = DekodiranaSlika::Ishod::OSTECENA;
    Jpeg j;
    j.info.client_data = &j;
    j.info.err = jpeg_std_error(&j.greske);
    j.greske.error_exit = skociJpeg;
    j.greske.emit_message = porukaJpeg;
    j.greske.output_message = bezIspisaJpeg;
    j.napredak.progress_monitor = napredakJpeg;
    long w = 0, h = 0;
    // (A header of no pixels is an error of the library's own.)
    if (zaglavljeJpeg(j, b, n, w, h)) {
        // Decided from the header alone, before the Raster or the library's decoding buffers are
        // allocated.
        if (velikaPremaNajvise(static_cast<unsigned long long>(w),
                               static_cast<unsigned long long>(h))) {
            d.ishod = DekodiranaSlika::Ishod::PREVELIKA;
            d.sirina = w;
            d.visina = h;
        } else {
            auto r = std::make_shared<Raster>(static_cast<int>(w), static_cast<int>(h));
            // One CMYK row, owned here because a jump back into redoviJpeg could skip a destructor
            // there.
            std::vector<unsigned char> red(static_cast<std::size_t>(w) * 4);
            if (redoviJpeg(j, *r, red.data())) {
                d.ishod = DekodiranaSlika::Ishod::SLIKA;
                d.sirina = w;
                d.visina = h;
                d.raster = std::move(r);
            }
        }
    }
    jpeg_destroy_decompress(&j.info);
    return d;
}

}  // namespace

VrstaDatoteke prepoznajVrstu(const unsigned char* b, std::size_t n) {
    if (pocinje(b, n, "\x89PNG\r\n\x1a\n", 8)) return VrstaDatoteke::PNG;
    if (pocinje(b, n, "\xff\xd8\xff", 3)) return VrstaDatoteke::JPEG;
    if (pocinje(b, n, "GIF87a", 6) || pocinje(b, n, "GIF89a", 6)) return VrstaDatoteke::GIF;
    if (pocinje(b, n, "BM", 2)) return VrstaDatoteke::BMP;
    if (pocinje(b, n, "#?", 2)) return VrstaDatoteke::HDR;
    if (pocinje(b, n, "8BPS", 4)) return VrstaDatoteke::PSD;
    // These signatures contain a zero byte, which is why pocinje takes a length and compares with
    // memcmp.
    if (pocinje(b, n, "II*\0", 4) || pocinje(b, n, "MM\0*", 4)) return VrstaDatoteke::TIFF;
    // RIFF also holds other formats, such as WAV, so the name after the 4-byte size must match
    // too.
    if (pocinje(b, n, "RIFF", 4) && pocinje(b, n, "WEBP", 4, 8)) return VrstaDatoteke::WEBP;
    // strchr also finds the terminating zero of its string, so a zero byte has to be excluded
    // separately.
    if (n >= 3 && b[0] == 'P' && std::strchr("1234567Ff", b[1]) != nullptr && b[1] != '\0' &&
        std::strchr(" \t\r\n", b[2]) != nullptr && b[2] != '\0')
        return VrstaDatoteke::PNM;
    return VrstaDatoteke::NEPOZNATA;
}

const char* imeVrste(VrstaDatoteke v) {
    switch (v) {
        case VrstaDatoteke::PNG:
            return "PNG";
        case VrstaDatoteke::JPEG:
            return "JPEG";
        case VrstaDatoteke::GIF:
            return "GIF";
        case VrstaDatoteke::BMP:
            return "BMP";
        case VrstaDatoteke::PNM:
            return "PNM (PBM, PGM, PPM)";
        case VrstaDatoteke::HDR:
            return "Radiance HDR";
        case VrstaDatoteke::PSD:
            return "Photoshop PSD";
        case VrstaDatoteke::TIFF:
            return "TIFF";
        case VrstaDatoteke::WEBP:
            return "WebP";
        case VrstaDatoteke::NEPOZNATA:
            break;
    }
    return "";
}

DekodiranaSlika dekodirajSliku(const unsigned char* bajtovi, std::size_t n) {
    const VrstaDatoteke v = prepoznajVrstu(bajtovi, n);
    if (v == VrstaDatoteke::PNG) return dekodirajPng(bajtovi, n);
    if (v == VrstaDatoteke::JPEG) return dekodirajJpeg(bajtovi, n);
    // ishod keeps its default, DRUGA_VRSTA, with no raster and a size of 0 x 0.
    DekodiranaSlika d;
    d.vrsta = v;
    return d;
}
