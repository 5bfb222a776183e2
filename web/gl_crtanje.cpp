// The page's GL: what a frame draws, collected in clip space and handed to WebGL at a flush (or
// where a part is full) in one buffer, one draw a run (webgl.js).

#include "stanje_gl.h"

#include <algorithm>
#include <cmath>

extern "C" {
void webglNacrtaj(const void* temena, int bajtova, const void* potezi, int brojPoteza);
void webglObrisi(float r, float g, float b, float a, int maska);
void webglPogled(int x, int y, int sirina, int visina);
void webglPiksli(int x, int y, int sirina, int visina, const void* piksli, int mesa);
}

namespace {

std::uint8_t bajt(float c) {
    return static_cast<std::uint8_t>(std::lrint(std::clamp(c, 0.0F, 1.0F) * 255.0F));
}

void teme(float x, float y, float z) {
    StanjeGL& s = stanjeGL();
    // The product of the two stacks' tops is kept between vertices and made again only when a
    // matrix call has cleared sastavVazi.
    if (!s.sastavVazi) {
        s.sastav = proizvod(s.projekcija.back(), s.modelview.back());
        s.sastavVazi = true;
    }
    // Position, colour and point size are settled here, vertex by vertex, so a later change of
    // matrix, colour or size leaves the collected vertices as they are and needs no flush.
    s.nacrt.dodaj({preslikajTeme(s.sastav, x, y, z),
                   {bajt(s.boja[0]), bajt(s.boja[1]), bajt(s.boja[2]), bajt(s.boja[3])},
                   s.velicinaTacke});
    if (s.nacrt.pun()) predajNacrt();
}

}  // namespace

StanjeGL& stanjeGL() {
    static StanjeGL s;
    return s;
}

void predajNacrt() {
    Nacrt& n = stanjeGL().nacrt;
    if (n.prazan()) return;
    // The vectors are emptied and refilled after this call, so the pointers hold good only while
    // it runs.
    webglNacrtaj(n.temena().data(), static_cast<int>(n.temena().size() * sizeof(TemeNacrta)),
                 n.potezi().data(), static_cast<int>(n.potezi().size()));
    n.isprazni();
}

ULAZ_GL void glViewport(GLint x, GLint y, GLsizei sirina, GLsizei visina) {
    // The vertices collected so far were meant for the old viewport and must be drawn before it
    // changes.
    predajNacrt();
    StanjeGL& s = stanjeGL();
    const GLint v[4] = {x, y, sirina, visina};
    std::copy(v, v + 4, s.viewport);
    webglPogled(x, y, sirina, visina);
}

ULAZ_GL void glClearColor(GLfloat r, GLfloat g, GLfloat b, GLfloat a) {
    stanjeGL().bojaBrisanja = {r, g, b, a};
}

ULAZ_GL void glClear(GLbitfield maska) {
    // Earlier vertices go out first; left in the collection, they would be drawn after the clear
    // and show on top of it.
    predajNacrt();
    const std::array<float, 4>& c = stanjeGL().bojaBrisanja;
    webglObrisi(c[0], c[1], c[2], c[3], static_cast<int>(maska));
}

ULAZ_GL void glColor3f(GLfloat r, GLfloat g, GLfloat b) { stanjeGL().boja = {r, g, b, 1}; }

ULAZ_GL void glPointSize(GLfloat velicina) { stanjeGL().velicinaTacke = velicina; }

ULAZ_GL void glBegin(GLenum oblik) { stanjeGL().nacrt.pocni(oblik); }

ULAZ_GL void glEnd() {
    Nacrt& n = stanjeGL().nacrt;
    n.zavrsi();
    // Closing a line loop adds two vertices after the last check in teme, so fullness is tested
    // once more.
    if (n.pun()) predajNacrt();
}

ULAZ_GL void glVertex2f(GLfloat x, GLfloat y) { teme(x, y, 0); }

ULAZ_GL void glVertex3f(GLfloat x, GLfloat y, GLfloat z) { teme(x, y, z); }

ULAZ_GL void glFlush() { predajNacrt(); }

ULAZ_GL void glFinish() { predajNacrt(); }

// The pixels a frame lays at a window position, blended where blending is on (the one blend the
// painter asks for: by the source's alpha).
ULAZ_GL void glEnable(GLenum sta) {
    if (sta == GL_BLEND) stanjeGL().mesanje = true;
}

ULAZ_GL void glDisable(GLenum sta) {
    if (sta == GL_BLEND) stanjeGL().mesanje = false;
}

ULAZ_GL void glBlendFunc(GLenum, GLenum) {}

ULAZ_GL void glWindowPos2i(GLint x, GLint y) {
    stanjeGL().polozajPiksela[0] = x;
    stanjeGL().polozajPiksela[1] = y;
}

ULAZ_GL void glDrawPixels(GLsizei sirina, GLsizei visina, GLenum, GLenum, const void* piksli) {
    // The pixels go to WebGL at once, so whatever was drawn before them must go first to stay
    // underneath.
    predajNacrt();
    const StanjeGL& s = stanjeGL();
    webglPiksli(s.polozajPiksela[0], s.polozajPiksela[1], sirina, visina, piksli, s.mesanje);
}
