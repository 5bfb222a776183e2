// The web toolchain's gluLookAt multiplies nothing onto the matrix (its arguments reach its
// matrix helper in the wrong order) and its gluPerspective replaces the current matrix instead
// of multiplying onto it. These follow the GLU that the native build uses, step for step, so
// that both builds hand GL the same matrices.

#include "glu_dopune.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

// Builds the projection column by column and multiplies it onto the current matrix. With a field
// of 90 degrees, odnos 2, blizu 1 and daleko 3, kot is 1, m[0] 0.5, m[10] -2 and m[14] -3: a point
// at z = -1 gets depth 2 - 3 = -1 over w = 1, one at z = -3 gets 6 - 3 = 3 over w = 3, so the two
// planes land on -1 and 1.
void perspektivaKaoGlu(GLdouble vidnoPolje, GLdouble odnos, GLdouble blizu, GLdouble daleko) {
    // Half the vertical field, in radians.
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
    // Makes w the distance in front of the eye (-z), by which x, y and depth are later divided.
    m[11] = -1;
    m[14] = -2 * blizu * daleko / dubina;
    glMultMatrixd(m);
}

namespace {

void normalizuj(float v[3]) {
    const float r = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    // A zero vector stays zero instead of turning into NaN.
    if (r == 0) return;
    for (int i = 0; i < 3; ++i) v[i] /= r;
}

// c is written while a and b are still being read, so it must be a different array from both.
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
    // Normalized before the cross products, so that strana and the new gore come out at unit
    // length.
    normalizuj(napred);
    float strana[3];
    vektorski(napred, gore, strana);
    normalizuj(strana);
    // The given up vector need only lean the right way: it is replaced by one square to both
    // others. If it lies along the view, strana is zero and stays so. From (0, 0, 5) towards the
    // origin with up (0, 1, 0), napred is (0, 0, -1), strana (1, 0, 0) and gore (0, 1, 0).
    vektorski(strana, napred, gore);
    GLfloat m[16] = {};
    // The three vectors become the rows of the rotation, hence the step of four in a matrix kept
    // by columns. The view is negated because the eye looks down its negative z axis.
    for (int i = 0; i < 3; ++i) {
        m[4 * i] = strana[i];
        m[4 * i + 1] = gore[i];
        m[4 * i + 2] = -napred[i];
    }
    m[15] = 1;
    glMultMatrixf(m);
    // Multiplied on after the rotation, so it acts on a point first: the eye moves to the origin,
    // then the scene turns about it.
    glTranslated(-okoX, -okoY, -okoZ);
}

namespace {

// in times the matrix, in double precision.
void pomnoziVektor(const GLdouble m[16], const GLdouble u[4], GLdouble izlaz[4]) {
    // Every output element reads all of u, so izlaz must not be the same array; the callers
    // alternate between two.
    for (int i = 0; i < 4; ++i)
        izlaz[i] = u[0] * m[i] + u[1] * m[4 + i] + u[2] * m[8 + i] + u[3] * m[12 + i];
}

// The inverse by cofactors; false for a singular matrix.
bool obrni(const GLdouble m[16], GLdouble izlaz[16]) {
    // The cofactors are gathered apart from izlaz, so the caller may pass one array as both input
    // and output, as tackaIzProzoraKaoGlu does.
    GLdouble inv[16];
    // Each element is a signed 3 x 3 minor, already transposed: inv[4] is the cofactor of m[1],
    // not of m[4]. An index changed here must keep that pairing.
    inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] +
             m[9] * m[7] * m[14] + m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] -
             m[8] * m[7] * m[14] - m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] +
             m[8] * m[7] * m[13] + m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] -
              m[8] * m[6] * m[13] - m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] -
             m[9] * m[3] * m[14] - m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] +
             m[8] * m[3] * m[14] + m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] -
             m[8] * m[3] * m[13] - m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] +
              m[8] * m[2] * m[13] + m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
             m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] -
             m[4] * m[3] * m[14] - m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] +
              m[4] * m[3] * m[13] + m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] -
              m[4] * m[2] * m[13] - m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] -
             m[5] * m[3] * m[10] - m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
             m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
              m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] +
              m[8] * m[1] * m[6] - m[8] * m[2] * m[5];
    // Expanded along m[0] to m[3], whose cofactors are at hand in inv[0], inv[4], inv[8] and
    // inv[12].
    double det = m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
    // Only an exact zero counts as singular, and izlaz is then left unwritten.
    if (det == 0) return false;
    det = 1.0 / det;
    for (int i = 0; i < 16; ++i) izlaz[i] = inv[i] * det;
    return true;
}

}  // namespace

GLint projekcijaKaoGlu(GLdouble x, GLdouble y, GLdouble z, const GLdouble modelview[16],
                       const GLdouble projekcija[16], const GLint viewport[4], GLdouble* prozorX,
                       GLdouble* prozorY, GLdouble* prozorZ) {
    GLdouble u[4] = {x, y, z, 1}, oko[4];
    // To eye space and on to clip space; u serves again as the result once the point has been
    // read.
    pomnoziVektor(modelview, u, oko);
    pomnoziVektor(projekcija, oko, u);
    // Without w there is nothing to divide by, and the outputs keep their old values. A negative w
    // passes, so a point behind the eye also gets a window position.
    if (u[3] == 0) return GL_FALSE;
    // From -1..1 to 0..1, then stretched over the viewport: with {0, 0, 800, 600} a point at the
    // centre of clip space lands on 400, 300 with depth 0.5.
    for (int i = 0; i < 3; ++i) u[i] = u[i] / u[3] * 0.5 + 0.5;
    *prozorX = u[0] * viewport[2] + viewport[0];
    *prozorY = u[1] * viewport[3] + viewport[1];
    *prozorZ = u[2];
    return GL_TRUE;
}

GLint tackaIzProzoraKaoGlu(GLdouble prozorX, GLdouble prozorY, GLdouble prozorZ,
                           const GLdouble modelview[16], const GLdouble projekcija[16],
                           const GLint viewport[4], GLdouble* x, GLdouble* y, GLdouble* z) {
    // The product projection * modelview, as GLU multiplies it (row by row of its arrays).
    GLdouble sastav[16];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            sastav[i * 4 + j] = modelview[i * 4] * projekcija[j] +
                                modelview[i * 4 + 1] * projekcija[4 + j] +
                                modelview[i * 4 + 2] * projekcija[8 + j] +
                                modelview[i * 4 + 3] * projekcija[12 + j];
    // One inverse undoes both matrices at once; where it does not exist, x, y and z stay
    // unwritten.
    if (!obrni(sastav, sastav)) return GL_FALSE;
    GLdouble u[4] = {(prozorX - viewport[0]) / viewport[2], (prozorY - viewport[1]) / viewport[3],
                     prozorZ, 1};
    // The reverse of the steps in projekcijaKaoGlu: 400 of 800 pixels gives 0.5 and then 0, the
    // middle of the range.
    for (int i = 0; i < 3; ++i) u[i] = u[i] * 2 - 1;
    GLdouble v[4];
    pomnoziVektor(sastav, u, v);
    // The inverse leaves a w of its own, and a point with w zero lies at infinity.
    if (v[3] == 0) return GL_FALSE;
    *x = v[0] / v[3];
    *y = v[1] / v[3];
    *z = v[2] / v[3];
    return GL_TRUE;
}
