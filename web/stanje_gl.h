#pragma once

// What the page's GL keeps between calls: the two matrix stacks, the viewport, the current
// colour and point size, where pixels go and whether they blend, and the frame's drawing not yet
// handed to WebGL.

#include "matrice.h"
#include "nacrt.h"

#include <GL/gl.h>

#include <vector>

// The GL entry points are weak: a test build that records the calls defines its own.
#define ULAZ_GL extern "C" __attribute__((weak))

struct StanjeGL {
    std::vector<MatricaGL> modelview{jedinicnaMatrica()}, projekcija{jedinicnaMatrica()};
    GLenum mod = GL_MODELVIEW;
    GLint viewport[4] = {0, 0, 0, 0};
    std::array<float, 4> boja{1, 1, 1, 1};
    float velicinaTacke = 1;
    std::array<float, 4> bojaBrisanja{0, 0, 0, 0};
    bool mesanje = false;              // GL_BLEND
    GLint polozajPiksela[2] = {0, 0};  // glWindowPos2i's
    Nacrt nacrt;
    // The product of the projection and the modelview, while neither has changed.
    MatricaGL sastav = jedinicnaMatrica();
    bool sastavVazi = false;

    std::vector<MatricaGL>& stek() { return mod == GL_PROJECTION ? projekcija : modelview; }
    MatricaGL& tekuca() { return stek().back(); }
};

StanjeGL& stanjeGL();
// Hands the frame's drawing to WebGL: before anything that changes what is drawn to, and at a
// flush.
void predajNacrt();
