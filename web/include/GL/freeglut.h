#pragma once

// The web toolchain has GLUT but not freeglut's header; the programs use only GLUT's calls.
#include <GL/glut.h>
