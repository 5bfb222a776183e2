#include "crtanje.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace {

struct Rgb {
    float r, g, b;
};

constexpr Rgb PALETA[] = {
    {1, 0, 0},        // 0 red
    {0, 1, 0},        // 1 green
    {0, 0, 1},        // 2 blue
    {1, 1, 0},        // 3 yellow
    {1, 0.5f, 0},     // 4 orange
    {1, 0, 1},        // 5 magenta
    {0, 1, 1},        // 6 cyan
    {0.5f, 0, 0.5f},  // 7 purple
    {1, 1, 1},        // 8 white
    {0, 0, 0},        // 9 black
};

}  // namespace

void postaviBoju(Boja boja) {
    // An index outside the table leaves GL's current colour as it was.
    if (boja < 0 || boja > 9) return;
    const Rgb& c = PALETA[boja];
    glColor3f(c.r, c.g, c.b);
}

bool bojaPalete(Boja boja, float rgb[3]) {
    if (boja < 0 || boja > 9) return false;
    const Rgb& c = PALETA[boja];
    rgb[0] = c.r;
    rgb[1] = c.g;
    rgb[2] = c.b;
    return true;
}

namespace {

// Channels are made linear before weighting; the weights sum to 1, so white gives 1.
double svetlina(const float rgb[3]) {
    const auto linearno = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linearno(rgb[0]) + 0.7152 * linearno(rgb[1]) + 0.0722 * linearno(rgb[2]);
}

// A figure asks this of every element, hundreds a frame in the same few colours, and pow is dear
// in the page's module: the last colours asked are remembered, exactly as computed.
struct ZapamcenKontrast {
    float rgb[3] = {-1, -1, -1};
    double kontrast = 0;
};

}  // namespace

double kontrastSPozadinom(const float rgb[3]) {
    static const double pozadina = svetlina(BOJA_POZADINE) + 0.05;
    thread_local ZapamcenKontrast zapamceni[8];
    thread_local unsigned sledeci = 0;
    for (const ZapamcenKontrast& z : zapamceni)
        if (z.rgb[0] == rgb[0] && z.rgb[1] == rgb[1] && z.rgb[2] == rgb[2]) return z.kontrast;
    const double a = svetlina(rgb) + 0.05;
    ZapamcenKontrast& z = zapamceni[sledeci++ % 8];
    std::copy(rgb, rgb + 3, z.rgb);
    z.kontrast = a > pozadina ? a / pozadina : pozadina / a;
    return z.kontrast;
}

void potamniDo(float rgb[3], double kontrast) {
    // Its steps ask for many colours each: the last answers are remembered too.
    struct Zapamceno {
        float od[3] = {-1, -1, -1}, rgb[3] = {0, 0, 0};
        double kontrast = -1;
    };
    thread_local Zapamceno zapamceni[8];
    thread_local unsigned sledeci = 0;
    for (const Zapamceno& z : zapamceni)
        if (z.kontrast == kontrast && std::equal(rgb, rgb + 3, z.od)) {
            std::copy(z.rgb, z.rgb + 3, rgb);
            return;
        }
    const float izvorna[3] = {rgb[0], rgb[1], rgb[2]};
    for (int korak = 19; korak >= 0 && kontrastSPozadinom(rgb) < kontrast; --korak)
        // On a step of 1/255, so that a window and an SVG write the same byte.
        for (int i = 0; i < 3; ++i)
            rgb[i] = jednostruko(std::round(double(izvorna[i]) * korak / 20.0 * 255) / 255);
    Zapamceno& z = zapamceni[sledeci++ % 8];
    std::copy(izvorna, izvorna + 3, z.od);
    std::copy(rgb, rgb + 3, z.rgb);
    z.kontrast = kontrast;
}
