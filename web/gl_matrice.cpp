// The page's GL: the matrix stacks, the viewport and what a program reads back of them.

#include "stanje_gl.h"

#include <algorithm>

namespace {

// Whoever asks for the current matrix here is about to change it, so the cached product is dropped
// before the reference is given out. Code that only reads should take the stack's back() instead,
// as procitana does, or the next vertex multiplies the matrices again for nothing.
MatricaGL& tekuca() {
    StanjeGL& s = stanjeGL();
    s.sastavVazi = false;
    return s.tekuca();
}

MatricaGL izDvostruke(const GLdouble* m) {
    MatricaGL f;
    for (std::size_t i = 0; i < 16; ++i) f[i] = static_cast<float>(m[i]);
    return f;
}

// The top of the named stack, whatever the current mode; null for any other name, and the readers
// below then leave the caller's array untouched.
const MatricaGL* procitana(GLenum koja) {
    StanjeGL& s = stanjeGL();
    if (koja == GL_MODELVIEW_MATRIX) return &s.modelview.back();
    if (koja == GL_PROJECTION_MATRIX) return &s.projekcija.back();
    return nullptr;
}

}  // namespace

ULAZ_GL void glMatrixMode(GLenum mod) {
    // Other modes are ignored, so the matrix calls go on working on the stack chosen last.
    if (mod == GL_MODELVIEW || mod == GL_PROJECTION) stanjeGL().mod = mod;
}

ULAZ_GL void glLoadIdentity() { tekuca() = jedinicnaMatrica(); }

ULAZ_GL void glLoadMatrixf(const GLfloat* m) { std::copy(m, m + 16, tekuca().begin()); }

ULAZ_GL void glPushMatrix() {
    std::vector<MatricaGL>& s = stanjeGL().stek();
    // The new top equals the old one, so the cached product still holds and is not dropped.
    s.push_back(s.back());
}

ULAZ_GL void glPopMatrix() {
    StanjeGL& s = stanjeGL();
    // The last matrix is never popped: back() is called on the stacks without a check and needs at
    // least one element.
    if (s.stek().size() > 1) s.stek().pop_back();
    s.sastavVazi = false;
}

ULAZ_GL void glMultMatrixf(const GLfloat* m) {
    MatricaGL b;
    std::copy(m, m + 16, b.begin());
    MatricaGL& t = tekuca();
    // The new matrix stands on the right, so it acts on a vertex before those already there.
    // proizvod returns a fresh matrix, which lets t be both operand and target.
    t = proizvod(t, b);
}

ULAZ_GL void glMultMatrixd(const GLdouble* m) {
    MatricaGL& t = tekuca();
    t = proizvod(t, izDvostruke(m));
}

ULAZ_GL void glTranslatef(GLfloat x, GLfloat y, GLfloat z) { pomeriMatricu(tekuca(), x, y, z); }

ULAZ_GL void glTranslated(GLdouble x, GLdouble y, GLdouble z) {
    glTranslatef(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
}

ULAZ_GL void glScalef(GLfloat x, GLfloat y, GLfloat z) { razmeriMatricu(tekuca(), x, y, z); }

ULAZ_GL void glScaled(GLdouble x, GLdouble y, GLdouble z) {
    glScalef(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
}

ULAZ_GL void glRotatef(GLfloat stepeni, GLfloat x, GLfloat y, GLfloat z) {
    okreniMatricu(tekuca(), stepeni, x, y, z);
}

ULAZ_GL void glRotated(GLdouble stepeni, GLdouble x, GLdouble y, GLdouble z) {
    glRotatef(static_cast<float>(stepeni), static_cast<float>(x), static_cast<float>(y),
              static_cast<float>(z));
}

ULAZ_GL void glOrtho(GLdouble levo, GLdouble desno, GLdouble dole, GLdouble gore, GLdouble blizu,
                     GLdouble daleko) {
    pomnoziOrtogonalnom(tekuca(), static_cast<float>(levo), static_cast<float>(desno),
                        static_cast<float>(dole), static_cast<float>(gore),
                        static_cast<float>(blizu), static_cast<float>(daleko));
}

ULAZ_GL void glGetFloatv(GLenum koja, GLfloat* v) {
    if (const MatricaGL* m = procitana(koja)) std::copy(m->begin(), m->end(), v);
}

ULAZ_GL void glGetDoublev(GLenum koja, GLdouble* v) {
    if (const MatricaGL* m = procitana(koja)) std::copy(m->begin(), m->end(), v);
}

ULAZ_GL void glGetIntegerv(GLenum koja, GLint* v) {
    const StanjeGL& s = stanjeGL();
    // The viewport fills four elements of v, the matrix mode just one.
    if (koja == GL_VIEWPORT) std::copy(s.viewport, s.viewport + 4, v);
    if (koja == GL_MATRIX_MODE) *v = static_cast<GLint>(s.mod);
}
