#include "crtanje.h"

#include <GL/gl.h>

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
