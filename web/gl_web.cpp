// The toolchain has no glGetDoublev; in a file of its own, so that a program may stand in one
// of its own.

#include "glu_dopune.h"

extern "C" void glGetDoublev(GLenum koja, GLdouble* vrednosti) {
    matricaDvostruko(koja, vrednosti);
}
