#pragma once

// The command line that gives back what the screen shows ("PROG A=... POGLED=..."), for a
// teacher to copy from the window. In the programs with handles it is printed at once where a
// handle comes to rest or a key moves the figure, and once more after any other input (a pan, a
// zoom, a turn, a pause) that has left the screen changed, when the input has rested; never a
// line per frame. The case programs print it only when asked (the key v), so that their console
// holds their statement alone.

#include <string>

// The program's name, all that the screen shows and its language, as arguments.
std::string naredbaEkrana();

// Printed now, and remembered as the last.
void ispisiNaredbuEkrana();

// The key that asks for it, in every program (a page's Veza does the same).
constexpr unsigned char TASTER_NAREDBE = 'v';
// The case programs' own key: v (or V) prints the command line.
void tasterNaredbe(unsigned char taster, int x, int y);

// The watcher of the window's input (pregled.h's PosmatracUnosa): before the first input it
// remembers the screen as it starts; after each, once no other has come for a moment and no
// button is held, it prints the command line if it differs from the last.
void pratiNaredbu(bool posle);
