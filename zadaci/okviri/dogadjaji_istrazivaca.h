#pragma once

// The events of a program with handles, as GLUT and a page's fingers deliver them, turned into
// the commands of stanje_istrazivaca.h, or handed on to the viewer's own navigation.
//
// Mouse: a left press within 8 pixels of a handle grabs the nearest one; while the left button
// is held the handle sits where the ray through the cursor, kept inside the window, meets the
// plane z = 0 (exactly on O or on another handle within 6 pixels of it) and the figure is rebuilt;
// its release prints the numbers. Other buttons do nothing to a grab. Every other press, drag and
// release navigates as in the case programs, but for the zoom, which acts about the window's middle
// and keeps the picture between the clipping planes; the cursor changes over a handle. Where the
// program draws by hand, a left drag that takes no handle draws a stroke.
// Keys (tasteri_istrazivaca.h): r or Home, the start view; Tab and Shift+Tab select the next and
// the previous handle (after the last, none); the arrows move the selected one to the next
// multiple of 0.1 in x or y, with Shift of 1, and print the numbers; Esc lets it go; s writes the
// picture as SVG; Space stops and starts a figure that moves by itself; then the program's own.

#include "hvatanje.h"

// The callbacks that take the place of the viewer's.
void klikIstrazivaca(int dugme, int stanje, int x, int y);
void pomeranjeIstrazivaca(int x, int y);
void pasivnoIstrazivaca(int x, int y);
void tasterIstrazivaca(unsigned char taster, int x, int y);
void specijalniIstrazivaca(int taster, int x, int y);
// What the two do, with the state of Shift given.
void pritisniTaster(unsigned char taster, bool shift);
void pritisniSpecijalni(int taster, bool shift);

// The handle drawn nearest the position and at most granica pixels from it, now held; -1 if none.
int uhvatiRucku(PolozajUProzoru polozaj, double granica);
// The held handle to the plane point under the position, kept inside the window.
void pomeriUhvacenu(PolozajUProzoru polozaj);
// Lets go of the held handle and prints the numbers.
void pustiRucku();

// What a finger does to the handles (dodir.h), set when the run starts.
void postaviPrste();
// The clock's first step asked for, where the figure moves and the main loop runs.
void pokreniSat();
