/*
 * Holds the ten palette colours and measures a colour's contrast with the background from their
 * relative luminances, which potamniDo uses to decide how far to darken.
 */
#include "crtanje.h"

#include <GL/gl.h>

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

}  // namespace

// Lighter over darker, so never below 1; the 0.05 keeps the divisor above zero.
double kontrastSPozadinom(const float rgb[3]) {
    const double a = svetlina(rgb) + 0.05, b = svetlina(BOJA_POZADINE) + 0.05;
    return a > b ? a / b : b / a;
}

void potamniDo(float rgb[3], double kontrast) {
    // Each step scales the original, so rounding does not pile up; the last reaches black,
    // whatever the contrast.
    const float izvorna[3] = {rgb[0], rgb[1], rgb[2]};
    for (int korak = 19; korak >= 0 && kontrastSPozadinom(rgb) < kontrast; --korak)
        // On a step of 1/255, so that a window and an SVG write the same byte.
        for (int i = 0; i < 3; ++i)
            rgb[i] = jednostruko(std::round(double(izvorna[i]) * korak / 20.0 * 255) / 255);
}
