#pragma once

// The frame every task program follows: R = 5, the statement, the circle of inversion, the
// case's objects, then the viewer. The pripremi* halves stop before the viewer, for tests.

#include "ispis.h"
#include "jezik.h"
#include "primitivi.h"

using Konstrukcija = void (*)();

#include <string>
#include <vector>

// The command line of a case program: GLUT's options into glut; --help prints what the program
// takes (GOTOVO), --opis asks for its description (OPIS); anything else is refused (natively one
// line and status 2, before any window), as the case programs take no positions.
enum class Nastavak { PRIKAZ, GOTOVO, OPIS };
Nastavak argumentiZadatka(int argc, char** argv, std::vector<char*>& glut);

// The statement is the Serbian text, marked zaPrevod, and printed in the language asked for.
// Line and circle cases: the circle of inversion in blue, O in black, then the construction.
void pripremiZadatak(const char* tekst, Konstrukcija konstrukcija);
int pokreniZadatak(int argc, char** argv, const char* naslov, const char* tekst,
                   Konstrukcija konstrukcija);

// The case's figure in words, for a page's reader: the scene prepared, its point a (none for
// the line and circle cases) named A, and its image A'.
std::string opisSlucaja(const Tacka* a);

// Point cases: A in black and its image in red after the circle of inversion; no point for O.
void pripremiZadatakTacke(const char* tekst, Tacka a);
int pokreniZadatakTacke(int argc, char** argv, const char* naslov, const char* tekst, Tacka a);
