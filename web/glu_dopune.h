#pragma once

// GLU's perspective and look-at, computed here: the web build's own are broken. Kept under
// names of their own so that the native tests can hold them against the native GLU.

#include <GL/gl.h>

void perspektivaKaoGlu(GLdouble vidnoPolje, GLdouble odnos, GLdouble blizu, GLdouble daleko);
void pogledKaoGlu(GLdouble okoX, GLdouble okoY, GLdouble okoZ, GLdouble ciljX, GLdouble ciljY,
                  GLdouble ciljZ, GLdouble goreX, GLdouble goreY, GLdouble goreZ);
// glGetDoublev for the two matrices, through glGetFloatv (GL keeps them in single precision).
void matricaDvostruko(GLenum koja, GLdouble* vrednosti);
