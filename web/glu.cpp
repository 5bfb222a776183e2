// The web toolchain's gluLookAt multiplies nothing onto the matrix (its arguments reach its
// matrix helper in the wrong order) and its gluPerspective replaces the current matrix instead
// of multiplying onto it. These follow the GLU that the native build uses, step for step, so
// that both builds hand GL the same matrices.

#include "glu_dopune.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

void perspektivaKaoGlu(GLdouble vidnoPolje, GLdouble odnos, GLdouble blizu, GLdouble daleko) {
    const double ugao = vidnoPolje / 2 * M_PI / 180;
    const double dubina = daleko - blizu;
    const double sinus = std::sin(ugao);
    // A degenerate frustum multiplies nothing: the matrix stays as it was.
    if (dubina == 0 || sinus == 0 || odnos == 0) return;
    const double kot = std::cos(ugao) / sinus;
    GLdouble m[16] = {};
    m[0] = kot / odnos;
    m[5] = kot;
    m[10] = -(daleko + blizu) / dubina;
    m[11] = -1;
    m[14] = -2 * blizu * daleko / dubina;
    glMultMatrixd(m);
}

namespace {

void normalizuj(float v[3]) {
    const float r = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (r == 0) return;
    for (int i = 0; i < 3; ++i) v[i] /= r;
}

void vektorski(const float a[3], const float b[3], float c[3]) {
    c[0] = a[1] * b[2] - a[2] * b[1];
    c[1] = a[2] * b[0] - a[0] * b[2];
    c[2] = a[0] * b[1] - a[1] * b[0];
}

}  // namespace

void pogledKaoGlu(GLdouble okoX, GLdouble okoY, GLdouble okoZ, GLdouble ciljX, GLdouble ciljY,
                  GLdouble ciljZ, GLdouble goreX, GLdouble goreY, GLdouble goreZ) {
    // Single precision throughout, as GLU computes it.
    float napred[3] = {static_cast<float>(ciljX - okoX), static_cast<float>(ciljY - okoY),
                       static_cast<float>(ciljZ - okoZ)};
    float gore[3] = {static_cast<float>(goreX), static_cast<float>(goreY),
                     static_cast<float>(goreZ)};
    normalizuj(napred);
    float strana[3];
    vektorski(napred, gore, strana);
    normalizuj(strana);
    vektorski(strana, napred, gore);
    GLfloat m[16] = {};
    for (int i = 0; i < 3; ++i) {
        m[4 * i] = strana[i];
        m[4 * i + 1] = gore[i];
        m[4 * i + 2] = -napred[i];
    }
    m[15] = 1;
    glMultMatrixf(m);
    glTranslated(-okoX, -okoY, -okoZ);
}
