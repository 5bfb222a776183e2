#pragma once

// The window: camera fitted to the scene's box, the projection on every resize, and mouse
// navigation. Navigation accumulates on the current matrix, which from the first reshape on
// is the projection; a resize therefore returns to the start view.

#include "hvatanje.h"
#include "navigacija.h"
#include "primitivi.h"

#include <string>

// Camera values, set from the bounding box before the window opens (or from a given view,
// zadat_pogled.h) and only read afterwards; the programs with handles fit them again to the
// window's ratio at each reshape (uklopiKameru).
extern float centarX;
extern float centarY;
extern float udaljenost;

// Navigation state.
extern int misX;
extern int misY;
extern Tacka sidro;  // point under the cursor on the near plane at the last press
extern bool levoPritisnuto;
extern bool desnoPritisnuto;
extern bool srednjePritisnuto;

// What watches the input, for a program that says what the screen shows once it rests: called
// before (false) and after (true) each mouse button, key and special key the window takes.
using PosmatracUnosa = void (*)(bool posle);

using Taster = void (*)(unsigned char taster, int x, int y);

// Opens the window, fits the camera, installs the callbacks and enters GLUT's main loop,
// which does not return: closing the window ends the process. A program's own key (svojTaster,
// may be null) is handed every key after the viewer's.
void pokreniPrikaz(int argc, char** argv, Taster svojTaster = nullptr);

// The clipping planes: the fixed 1 and 1000, or, for a figure of any size, a tenth and ten
// times the camera's distance (at most 1 and at least 1000), so that the plane z = 0 stays
// well between them at every position the camera is fitted to.
enum class Ravni { STALNE, PO_KAMERI };

using Prikaz = void (*)();
using KlikMisa = void (*)(int dugme, int stanje, int x, int y);
using PomeranjeMisa = void (*)(int x, int y);
using SpecijalniTaster = void (*)(int taster, int x, int y);

// The callbacks of a program that draws and answers more than the viewer does.
struct Povratni {
    Prikaz prikaz;  // display only: a frame is drawn when asked for, never at rest
    KlikMisa klik;
    PomeranjeMisa pomeranje;
    PomeranjeMisa pasivno;  // motion with no button held; may be null
    Taster taster;
    SpecijalniTaster specijalni;
    Prikaz pocetak;  // once, as the main loop is entered; may be null
    Ravni ravni = Ravni::STALNE;
    PosmatracUnosa posmatrac = nullptr;
};
// The same with the caller's callbacks in place of the viewer's.
void pokreniPrikaz(int argc, char** argv, const Povratni& povratni);

// The two halves of pokreniPrikaz before the main loop, apart so tests can reach them.
void otvoriProzor(int argc, char** argv);
void podesiPrikaz(Ravni ravni = Ravni::STALNE);

// The window's size at the start, unless GLUT's -geometry gives another.
constexpr int SIRINA_PROZORA = 1024;
constexpr int VISINA_PROZORA = 700;

// centarX, centarY and udaljenost from the box. Viewed from the width unless the height is at
// least five times the width: a deliberate rule, not max(w, h).
void postaviKameru();
// For a figure of any shape (the programs with handles, Ravni::PO_KAMERI): after postaviKameru,
// at least as far as that, and far enough that the box's height and its width fit a window of
// the ratio odnos (width to height) as the rule fits a square box, and never nearer than 1.
// Natively and on a page the
// reshape does it, so r and a resize show all of the start figure at any size.
void uklopiKameru(double odnos);

void promenaVelicine(int sirina, int visina);
void klikMisa(int dugme, int stanje, int x, int y);
void pomeranjeMisa(int x, int y);

// The program's name, as it was started (argv[0] without its folders): "program" before.
std::string imeProgramaPrikaza();

// Keys, beside the mouse: r or Home shows the start view again, as a resize does; s saves the
// picture as SVG (svg.h); f gives the picture the whole screen, or takes it back (for a
// projector: a window's full screen, a page's).
void tasterPregleda(unsigned char taster, int x, int y);
void celiEkranPrikaza();
void specijalniTasterPregleda(int taster, int x, int y);
void vratiPocetniPogled();

// Whether the view is the one a start with no view given shows at this size: the camera as it
// is fitted to the box, and the projection a reshape builds, with no navigation on it.
bool pogledJePocetni();

// The current view: the viewport and both matrices, read fresh from GL.
StanjePogleda procitajPogled();

// Where the pointer of the mouse event at GLUT pixel (x, y) lies in GL window coordinates, to
// the fraction of a pixel where the platform reports one (a browser does; X does not).
PolozajUProzoru tacanPolozajMisa(const StanjePogleda& p, int x, int y);

// The scene point under GLUT pixel (x, y) on the near plane (depth 0), through the current
// matrices and viewport, which it also hands back. False when the matrices cannot be inverted.
bool tackaPodKursorom(int x, int y, double tacka[3], int viewport[4]);
