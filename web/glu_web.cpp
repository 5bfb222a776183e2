// GLU on the page: these definitions, computed as the native GLU computes them.

#include "glu_dopune.h"

#include <GL/glu.h>

extern "C" {

// Multiplies onto the current matrix, so a program that wants this projection alone loads the
// identity first.
void gluPerspective(GLdouble vidnoPolje, GLdouble odnos, GLdouble blizu, GLdouble daleko) {
    perspektivaKaoGlu(vidnoPolje, odnos, blizu, daleko);
}

// Also multiplied on the right: called before the model's own transforms, it acts on the vertices
// after them.
void gluLookAt(GLdouble okoX, GLdouble okoY, GLdouble okoZ, GLdouble ciljX, GLdouble ciljY,
               GLdouble ciljZ, GLdouble goreX, GLdouble goreY, GLdouble goreZ) {
    pogledKaoGlu(okoX, okoY, okoZ, ciljX, ciljY, ciljZ, goreX, goreY, goreZ);
}

// Works from the matrices and viewport it is given, not from the current GL state.
GLint gluProject(GLdouble x, GLdouble y, GLdouble z, const GLdouble modelview[16],
                 const GLdouble projekcija[16], const GLint viewport[4], GLdouble* prozorX,
                 GLdouble* prozorY, GLdouble* prozorZ) {
    return projekcijaKaoGlu(x, y, z, modelview, projekcija, viewport, prozorX, prozorY, prozorZ);
}

// Depth 0 gives the point on the near plane and 1 the one on the far plane, so two calls span the
// ray under a pixel.
GLint gluUnProject(GLdouble prozorX, GLdouble prozorY, GLdouble prozorZ,
                   const GLdouble modelview[16], const GLdouble projekcija[16],
                   const GLint viewport[4], GLdouble* x, GLdouble* y, GLdouble* z) {
    return tackaIzProzoraKaoGlu(prozorX, prozorY, prozorZ, modelview, projekcija, viewport, x, y,
                                z);
}

}  // extern "C"
