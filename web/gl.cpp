/*
 * Reads a matrix in single precision through glGetFloatv and widens its sixteen elements to
 * double.
 */
#include "glu_dopune.h"

void matricaDvostruko(GLenum koja, GLdouble* vrednosti) {
    GLfloat f[16];
    glGetFloatv(koja, f);
    for (int i = 0; i < 16; ++i) vrednosti[i] = f[i];
}
