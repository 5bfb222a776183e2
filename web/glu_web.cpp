// In the web build these definitions take the place of the toolchain's broken or missing ones.

#include "glu_dopune.h"

#include <GL/glu.h>

extern "C" {

void gluPerspective(GLdouble vidnoPolje, GLdouble odnos, GLdouble blizu, GLdouble daleko) {
    perspektivaKaoGlu(vidnoPolje, odnos, blizu, daleko);
}

void gluLookAt(GLdouble okoX, GLdouble okoY, GLdouble okoZ, GLdouble ciljX, GLdouble ciljY,
               GLdouble ciljZ, GLdouble goreX, GLdouble goreY, GLdouble goreZ) {
    pogledKaoGlu(okoX, okoY, okoZ, ciljX, ciljY, ciljZ, goreX, goreY, goreZ);
}

}  // extern "C"
