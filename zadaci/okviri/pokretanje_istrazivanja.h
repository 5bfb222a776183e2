#pragma once

// A program with handles from its command line to its window: NAME=x,y after GLUT's options set
// the start positions (a figure that moves by itself then starts still, to show what was asked
// for), the program's own number NAME=n, KRECE=0 or 1 and POGLED=... what a link keeps; --help
// alone prints what it takes, --opis the program's description (opis_programa.h); a position
// outside its handle's range is refused like any bad argument. Then the state is made, the
// figure built from it, and the viewer runs with the frame's callbacks.

#include "grupe.h"
#include "program_sa_ruckama.h"

#include <string>

// R = 5, the statement (in the language asked for), and the start state and figure. Stops
// before the viewer, for tests.
void pripremiIstrazivanje(const char* tekst, const Istrazivac& istrazivac);
// The program is made once its command line has chosen the language: its texts are in it.
using NapraviIstrazivaca = Istrazivac (*)();
int pokreniIstrazivanje(int argc, char** argv, const char* naslov, const char* tekst,
                        NapraviIstrazivaca napravi, const char* grupa = ISTRAZIVANJE);
