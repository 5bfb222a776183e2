#pragma once

// GLU as the page computes it, step for step as the native GLU does (the toolchain's own
// perspective and look-at are broken). Kept under names of their own so that the native tests
// can hold them against the native GLU.

#include <GL/gl.h>

void perspektivaKaoGlu(GLdouble vidnoPolje, GLdouble odnos, GLdouble blizu, GLdouble daleko);
void pogledKaoGlu(GLdouble okoX, GLdouble okoY, GLdouble okoZ, GLdouble ciljX, GLdouble ciljY,
                  GLdouble ciljZ, GLdouble goreX, GLdouble goreY, GLdouble goreZ);
GLint projekcijaKaoGlu(GLdouble x, GLdouble y, GLdouble z, const GLdouble modelview[16],
                       const GLdouble projekcija[16], const GLint viewport[4], GLdouble* prozorX,
                       GLdouble* prozorY, GLdouble* prozorZ);
GLint tackaIzProzoraKaoGlu(GLdouble prozorX, GLdouble prozorY, GLdouble prozorZ,
                           const GLdouble modelview[16], const GLdouble projekcija[16],
                           const GLint viewport[4], GLdouble* x, GLdouble* y, GLdouble* z);
