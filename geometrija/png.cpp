/*
 * Wraps a raster's pixels in PNG's layers: rows with filter bytes, a zlib stream of stored blocks,
 * then chunks with a length and a checksum. base64 stands apart and turns any bytes into text.
 * Chunk numbers and the Adler-32 go high byte first, but the stored blocks' lengths go low byte
 * first.
 */
#include "png.h"

#include <array>
#include <cstdint>

namespace {

std::uint32_t crc32(const std::string& s, std::size_t od) {
    // Built on the first call and kept; each entry does eight bit steps at once.
    static const std::array<std::uint32_t, 256> tabela = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFU;
    for (std::size_t i = od; i < s.size(); ++i)
        c = tabela[(c ^ static_cast<std::uint8_t>(s[i])) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFU;
}

void broj32(std::string& s, std::uint32_t v) {
    for (int k = 3; k >= 0; --k) s += static_cast<char>((v >> (8 * k)) & 0xFF);
}

void deo(std::string& png, const char* vrsta, const std::string& podaci) {
    broj32(png, static_cast<std::uint32_t>(podaci.size()));
    // Taken after the length, because the checksum covers the chunk's type and data only.
    const std::size_t od = png.size();
    png += vrsta;
    png += podaci;
    broj32(png, crc32(png, od));
}

}  // namespace

std::string pngSlike(const Raster& r, bool odDna) {
    // The rows, each after its filter byte (none).
    std::string redovi;
    redovi.reserve(static_cast<std::size_t>(r.visina) *
                   (4 * static_cast<std::size_t>(r.sirina) + 1));
    for (int j = 0; j < r.visina; ++j) {
        redovi += '\0';
        const int y = odDna ? r.visina - 1 - j : j;
        for (int i = 0; i < r.sirina; ++i)
            for (const std::uint8_t b : r.u(i, y)) redovi += static_cast<char>(b);
    }
    // zlib: stored blocks of at most 65535 bytes, and the Adler-32 of what they hold.
    std::string z = "\x78\x01";
    std::uint32_t a = 1, b = 0;
    for (const char c : redovi) {
        // Reduced at every byte, so neither sum can overflow.
        a = (a + static_cast<std::uint8_t>(c)) % 65521;
        b = (b + a) % 65521;
    }
    std::size_t i = 0;
    // Runs at least once, so that even no data gets a final block. 70000 bytes make two: 65535,
    // then 4465 marked as last.
    do {
        const std::size_t n = std::min<std::size_t>(65535, redovi.size() - i);
        const bool zadnji = i + n == redovi.size();
        z += static_cast<char>(zadnji ? 1 : 0);
        z += static_cast<char>(n & 0xFF);
        z += static_cast<char>(n >> 8);
        // The length's complement follows it, as the format requires.
        z += static_cast<char>(~n & 0xFF);
        z += static_cast<char>((~n >> 8) & 0xFF);
        z.append(redovi, i, n);
        i += n;
    } while (i < redovi.size());
    broj32(z, (b << 16) | a);
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string glava;
    broj32(glava, static_cast<std::uint32_t>(r.sirina));
    broj32(glava, static_cast<std::uint32_t>(r.visina));
    // The explicit 5 is needed: the zero bytes would otherwise end the string early.
    glava += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, plain
    deo(png, "IHDR", glava);
    deo(png, "IDAT", z);
    deo(png, "IEND", "");
    return png;
}

std::string base64(const std::string& bajtovi) {
    static const char ZNACI[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string s;
    s.reserve((bajtovi.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bajtovi.size(); i += 3) {
        // Bytes past the end read as 0, and '=' marks their places: "M" gives "TQ==".
        const auto bajt = [&](std::size_t k) -> std::uint32_t {
            return k < bajtovi.size() ? static_cast<std::uint8_t>(bajtovi[k]) : 0U;
        };
        const std::uint32_t v = bajt(i) << 16 | bajt(i + 1) << 8 | bajt(i + 2);
        s += ZNACI[(v >> 18) & 63];
        s += ZNACI[(v >> 12) & 63];
        s += i + 1 < bajtovi.size() ? ZNACI[(v >> 6) & 63] : '=';
        s += i + 2 < bajtovi.size() ? ZNACI[v & 63] : '=';
    }
    return s;
}
